#include "lumeni/editions/network.h"

#include <algorithm>
#include <stdexcept>

namespace lumeni {
namespace {

template <class Function>
void transformEach(cv::Mat1d& values, Function function) {
    std::transform(values.begin(), values.end(), values.begin(), function);
}

void applySoftmax(cv::Mat1d& row) {
    const double largest = *std::max_element(row.begin(), row.end());
    transformEach(row, [&](double value) { return std::exp(value - largest); });
    row /= cv::sum(row)[0];
}

void activate(cv::Mat1d& row, Activation activation) {
    switch (activation) {
        case Activation::kIdentity:
            return;
        case Activation::kLogistic:
            return transformEach(row, [](double value) { return 1 / (1 + std::exp(-value)); });
        case Activation::kTanh:
            return transformEach(row, [](double value) { return std::tanh(value); });
        case Activation::kRelu:
            return transformEach(row, [](double value) { return std::max(value, 0.0); });
        case Activation::kSoftmax:
            return applySoftmax(row);
    }
}

}  // namespace

Activation activationNamed(std::string_view name) {
    if (name == "identity") return Activation::kIdentity;
    if (name == "logistic") return Activation::kLogistic;
    if (name == "tanh") return Activation::kTanh;
    if (name == "relu") return Activation::kRelu;
    if (name == "softmax") return Activation::kSoftmax;
    throw std::invalid_argument("unknown activation: " + std::string(name));
}

Network::Network(std::vector<Layer> layers, int inputs, int classes) : layers_(std::move(layers)) {
    int width = inputs;
    for (const Layer& layer : layers_) {
        if (layer.weights.rows != width || layer.biases.size() != cv::Size(layer.weights.cols, 1)) {
            throw std::invalid_argument("a layer of the network does not fit its input");
        }
        width = layer.weights.cols;
    }
    if (layers_.empty() || classes != std::max(width, 2)) {
        throw std::invalid_argument("the network's outputs do not fit its classes");
    }
}

cv::Mat1d Network::logProbabilities(const cv::Mat& features) const {
    if (features.cols != layers_.front().weights.rows || features.channels() != 1) {
        throw std::invalid_argument("the features do not fit the network");
    }
    cv::Mat1d result;
    for (int sample = 0; sample < features.rows; ++sample) {
        cv::Mat1d row = features.row(sample);
        for (const Layer& layer : layers_) {
            row = cv::Mat(row * layer.weights + layer.biases);
            activate(row, layer.activation);
        }
        // Two classes share one output: the probability of the second.
        if (row.cols == 1) row = cv::Mat1d({1, 2}, {1 - row(0), row(0)});
        transformEach(row, [](double probability) { return std::log(probability); });
        result.push_back(row);
    }
    return result;
}

}  // namespace lumeni
