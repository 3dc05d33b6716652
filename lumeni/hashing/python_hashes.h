// Hashes as Python sees them: arrays of booleans, and gmpy2's big integers.
#pragma once

#include "bridge/arrays.h"
#include "lumeni/hashing/hashes.h"

namespace lumeni {

/// An `mpz` with a bit for each element, however many there are.
py::object packPhash(const HashBits& bits);

/// An `mpz` from decimal text or a number. Unreadable text is reported and gives 0.
py::object strToMpz(const py::object& value);

}  // namespace lumeni

namespace bridge {

template <>
struct Conversion<lumeni::HashBits> {
    static lumeni::HashBits load(py::handle value);
    static py::object cast(const lumeni::HashBits& bits);
};

/// Gives an `mpz`. Takes any integer that cannot change, since tables are indexed by identity.
template <>
struct Conversion<lumeni::PackedHash> {
    static lumeni::PackedHash load(py::handle value);
    static py::object cast(lumeni::PackedHash hash);
};

}  // namespace bridge
