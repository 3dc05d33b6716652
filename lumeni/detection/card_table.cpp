#include "lumeni/detection/card_table.h"

namespace lumeni {
namespace {

constexpr std::string_view kGameRowEdition = "_GAMES_";

}  // namespace

std::optional<std::string> HashRow::gameCode() const {
    if (edition() != kGameRowEdition) return std::nullopt;
    std::string code = name();
    std::erase(code, '_');
    return code;
}

std::span<const PackedHash> CardTable::artHashes() const {
    return bridge::PackedColumn<PackedHash, bridge::Conversion<PackedHash>::load>::of(column(0));
}

bridge::ObjectColumn CardTable::column(int index) const {
    if (py::len(object()) == 0) return {};
    const auto table = bridge::as<py::array>(object(), "hashList");
    if (table.ndim() != 2 || table.shape(1) != HashRow::kFields) {
        throw py::value_error("hashList must have seven columns");
    }
    return {py::object(table[py::make_tuple(py::ellipsis(), index)]), "hashList"};
}

CardTable CardTable::withRow(const py::tuple& fields) const {
    const NumPy np = Libraries().np();
    const py::array added = np.array(py::make_tuple(fields), py::str("object"));
    return CardTable(py::len(object()) == 0 ? added : np.appendRows(object(), added));
}

}  // namespace lumeni
