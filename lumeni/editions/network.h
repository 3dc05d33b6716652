// A trained multilayer perceptron that classifies, evaluated as scikit-learn evaluates it.
#pragma once

#include <string_view>
#include <vector>

#include <opencv2/core.hpp>

namespace lumeni {

enum class Activation { kIdentity, kLogistic, kTanh, kRelu, kSoftmax };

/// By scikit-learn's name for it. Throws `std::invalid_argument` for an unknown one.
Activation activationNamed(std::string_view name);

struct Layer {
    cv::Mat1d weights;  ///< inputs by outputs
    cv::Mat1d biases;   ///< one row
    Activation activation;
};

class Network {
public:
    /// Throws `std::invalid_argument` unless the layers lead from so many inputs to so many
    /// classes.
    Network(std::vector<Layer> layers, int inputs, int classes);

    /// For each row of features, the natural logarithm of each class's probability.
    cv::Mat1d logProbabilities(const cv::Mat& features) const;

private:
    std::vector<Layer> layers_;
};

}  // namespace lumeni
