#include "lumeni/hashing/python_hashes.h"

#include <algorithm>

#include "bridge/console.h"
#include "bridge/integers.h"

namespace lumeni {

py::object packPhash(const HashBits& bits) {
    return bridge::packBits(bits.elements);
}

py::object strToMpz(const py::object& value) {
    try {
        return bridge::toMpz(bridge::toInteger(value));
    } catch (const py::error_already_set& error) {
        if (!error.matches(PyExc_ValueError)) throw;
        bridge::print("error converting to mpz:", value);
        return bridge::toMpz(py::int_(0));
    }
}

}  // namespace lumeni

namespace bridge {

lumeni::HashBits Conversion<lumeni::HashBits>::load(py::handle value) {
    const ArrayOf<bool> array = numbers(value, "a hash");
    return {std::vector<bool>(array.data(), array.data() + array.size())};
}

py::object Conversion<lumeni::HashBits>::cast(const lumeni::HashBits& bits) {
    ArrayOf<bool> array(std::ssize(bits.elements));
    std::ranges::copy(bits.elements, array.mutable_data());
    return array;
}

lumeni::PackedHash Conversion<lumeni::PackedHash>::load(py::handle value) {
    const auto [low, high] = toWords(value, "a packed hash");
    return {low, high};
}

py::object Conversion<lumeni::PackedHash>::cast(lumeni::PackedHash hash) {
    return toMpz(Words{hash.low, hash.high});
}

}  // namespace bridge
