#include "bridge/integers.h"

#include "bridge/errors.h"

namespace bridge {
namespace {

constexpr int kWordBits = 64;

bool isImmutableInteger(py::handle value) {
    // By name, since gmpy2 is not needed until a value of its own turns up.
    const std::string_view type = Py_TYPE(value.ptr())->tp_name;
    return PyLong_Check(value.ptr()) || type == "mpz" || type == "gmpy2.mpz" ||
           py::isinstance(value, py::module_::import("numpy").attr("integer"));
}

}  // namespace

py::int_ toInteger(py::handle value) {
    if (py::isinstance<py::str>(value) && value.contains("_")) {
        raise(PyExc_ValueError, "not a decimal integer: " + std::string(py::repr(value)));
    }
    PyObject* integer = PyNumber_Long(value.ptr());
    if (integer == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::int_>(integer);
}

Words toWords(py::handle value, std::string_view what) {
    if (!isImmutableInteger(value)) throwWrongType(what, value);
    const py::int_ integer = toInteger(value);
    const Words words{PyLong_AsUnsignedLongLongMask(integer.ptr()),
                      PyLong_AsUnsignedLongLong((integer >> py::int_(kWordBits)).ptr())};
    if (PyErr_Occurred() != nullptr) {
        raise(PyExc_ValueError, std::string(what) + " is negative or wider than 128 bits");
    }
    return words;
}

py::object toMpz(const py::int_& value) {
    return py::module_::import("gmpy2").attr("mpz")(value);
}

py::object toMpz(Words words) {
    return toMpz(py::int_((py::int_(words.high) << py::int_(kWordBits)) | py::int_(words.low)));
}

py::object packBits(const std::vector<bool>& bits) {
    const std::vector<int> digits(bits.begin(), bits.end());
    return py::module_::import("gmpy2").attr("pack")(digits, 1);
}

}  // namespace bridge
