// The host's card table: a NumPy array of objects, seven to a row.
#pragma once

#include <span>

#include "bridge/object_column.h"
#include "lumeni/hashing/python_hashes.h"
#include "lumeni/libraries.h"

namespace lumeni {

/// Art hash, card name, edition, and four fields that only the host reads.
struct HashRow : View {
    using View::View;
    static constexpr py::ssize_t kFields = 7;

    PackedHash artHash() const { return item<PackedHash>(0, "a row's art hash"); }
    /// The same as the very object that the host put there.
    py::object storedArtHash() const { return item<py::object>(0, "a row's art hash"); }
    std::string name() const { return item<std::string>(1, "a row's card name"); }
    std::string edition() const { return item<std::string>(2, "a row's edition"); }

    /// The game that this row stands for, if it stands for a game and not for a card.
    std::optional<std::string> gameCode() const;
    HashRow copy() const { return call<HashRow>("copy"); }
    py::list fields() const { return py::tuple(object()); }
};

class CardTable : public View {
public:
    using View::View;

    Attribute<py::tuple> shape{*this, "shape"};

    HashRow row(std::size_t index) const { return item<HashRow>(index, "a row"); }

    /// The first column as it is now, packed for scanning. Valid until the next call on any table.
    std::span<const PackedHash> artHashes() const;

    bridge::ObjectColumn names() const { return column(1); }

    /// A copy with one more row at its end.
    CardTable withRow(const py::tuple& fields) const;

private:
    bridge::ObjectColumn column(int index) const;
};

}  // namespace lumeni
