#include "lumeni/detection/card_table.h"

namespace lumeni {
namespace {

constexpr std::string_view kGameRowEdition = "_GAMES_";

/// The packed hashes of the table that was last looked at.
///
/// The host may change its table at any time and tells us nothing, so each use compares every
/// cell with the object that its hash was packed from. Those objects cannot change, and holding
/// on to them keeps their addresses from being used again.
class ArtIndex {
public:
    std::span<const PackedHash> refreshedFrom(const bridge::ObjectColumn& column) {
        sources_.resize(column.size());
        hashes_.resize(column.size());
        for (std::size_t row = 0; row < column.size(); ++row) {
            const py::handle cell = column[row];
            if (cell.is(sources_[row])) [[likely]] {
                continue;
            }
            hashes_[row] = bridge::Conversion<PackedHash>::load(cell);
            sources_[row] = py::reinterpret_borrow<py::object>(cell);
        }
        return hashes_;
    }

private:
    std::vector<py::object> sources_;
    std::vector<PackedHash> hashes_;
};

}  // namespace

std::optional<std::string> HashRow::gameCode() const {
    if (edition() != kGameRowEdition) return std::nullopt;
    std::string code = name();
    std::erase(code, '_');
    return code;
}

std::span<const PackedHash> CardTable::artHashes() const {
    static auto& index = *new ArtIndex;  // never destroyed: the interpreter goes first
    return index.refreshedFrom(column(0));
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
