#include "lumeni/editions/tables.h"

#include <algorithm>

#include "lumeni/hashing/python_hashes.h"

namespace lumeni {
namespace {

constexpr const char* kEditionName = "EditionName";
constexpr const char* kValues = "Values";

constexpr std::hash<std::string_view> digestOf;

std::size_t digestOfCell(py::handle cell) {
    return digestOf(bridge::textOf(cell));
}

}  // namespace

bridge::ObjectColumn DataFrame::column(const char* name) const {
    return {object()[name].attr("to_numpy")("object"), name};
}

std::vector<SetHash> SetHashes::of(const std::string& name,
                                   const std::vector<EditionCandidate>& candidates) const {
    const bridge::ObjectColumn names = column("cardName");
    const auto digests = bridge::PackedColumn<std::size_t, digestOfCell>::of(names);
    const std::size_t wanted = digestOf(name);
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < names.size(); ++row) {
        if (digests[row] == wanted && bridge::textOf(names[row]) == name) rows.push_back(row);
    }
    if (rows.empty()) return {};

    const bridge::ObjectColumn editions = column("edition");
    const bridge::ObjectColumn hashes = column("dHash");
    const bridge::ObjectColumn borders = column("border");
    std::vector<SetHash> records;
    for (const std::size_t row : rows) {
        const std::string edition(bridge::textOf(editions[row]));
        if (std::ranges::count(candidates, edition, &EditionCandidate::edition) == 0) continue;
        records.push_back({edition, hashes[row].cast<PackedHash>(), py::str(borders[row])});
    }
    return records;
}

SymbolLabels SymbolLabels::create(const py::object& editions) {
    return SymbolLabels(Libraries().pd().dataFrame(
        py::dict(py::arg(kEditionName) = editions, py::arg(kValues) = 0)));
}

void SymbolLabels::setValues(const cv::Mat1d& logProbabilities) const {
    object()[kValues] = bridge::ArrayOf<double>(logProbabilities.cols, logProbabilities[0]);
}

std::vector<SymbolScore> SymbolLabels::scores() const {
    const bridge::ObjectColumn editions = column(kEditionName);
    const bridge::ObjectColumn values = column(kValues);
    std::vector<SymbolScore> scores;
    for (std::size_t row = 0; row < editions.size(); ++row) {
        scores.push_back({py::str(editions[row]), bridge::as<double>(values[row], kValues)});
    }
    return scores;
}

}  // namespace lumeni
