// Python's and gmpy2's big integers.
#pragma once

#include <cstdint>

#include "bridge/convert.h"

namespace bridge {

/// An unsigned integer of 128 bits.
struct Words {
    std::uint64_t low;
    std::uint64_t high;
};

/// Python's `int(value)`: cuts a fraction towards zero, and parses plain decimal text.
py::int_ toInteger(py::handle value);

/// Takes an `int`, an `mpz` or a NumPy integer, none of which can change in place. Anything else,
/// or a value out of range, is an error that names it as `what`.
Words toWords(py::handle value, std::string_view what);

py::object toMpz(const py::int_& value);
py::object toMpz(Words words);

/// The `mpz` whose bit k is element k.
py::object packBits(const std::vector<bool>& bits);

}  // namespace bridge
