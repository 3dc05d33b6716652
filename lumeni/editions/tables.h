// The pandas tables and the classifier that the window holds for telling editions apart.
#pragma once

#include "bridge/object_column.h"
#include "lumeni/editions/ranking.h"
#include "lumeni/libraries.h"

namespace lumeni {

class DataFrame : public View {
public:
    using View::View;

protected:
    /// In place when it holds objects, as columns of text and of big integers do.
    bridge::ObjectColumn column(const char* name) const;
};

/// A row for each stored text-box hash of a printing.
struct SetHashes : DataFrame {
    using DataFrame::DataFrame;
    /// The card's records for the editions of these candidates.
    std::vector<SetHash> of(const std::string& name,
                            const std::vector<EditionCandidate>& candidates) const;
};

/// A row for each of the classifier's editions, with its log-probability for the last card.
struct SymbolLabels : DataFrame {
    using DataFrame::DataFrame;
    static SymbolLabels create(const py::object& editions);

    void setValues(const cv::Mat1d& logProbabilities) const;
    std::vector<SymbolScore> scores() const;
};

struct Classifier : View {
    using View::View;
    Attribute<py::object> classes{*this, "classes_"};
    cv::Mat predict_log_proba(const cv::Mat& features) const {
        return call<cv::Mat>("predict_log_proba", features);
    }
};

}  // namespace lumeni
