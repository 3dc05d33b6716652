#include "bridge/convert.h"

namespace bridge {

namespace fs = std::filesystem;

void throwWrongType(std::string_view what, py::handle value) {
    throw py::type_error(std::string(what) + " cannot be this " + Py_TYPE(value.ptr())->tp_name);
}

std::pair<py::object, py::object> unpackPair(py::handle value) {
    const py::tuple items(py::reinterpret_borrow<py::object>(value));
    if (items.size() != 2) {
        throw py::value_error("expected 2 values, got " + std::to_string(items.size()));
    }
    return {items[0], items[1]};
}

fs::path Conversion<fs::path>::load(py::handle value) {
    PyObject* encoded = nullptr;
    if (PyUnicode_FSConverter(value.ptr(), &encoded) == 0) throw py::error_already_set();
    return std::string(py::reinterpret_steal<py::bytes>(encoded));
}

py::object Conversion<fs::path>::cast(const fs::path& path) {
    PyObject* text = PyUnicode_DecodeFSDefault(path.string().c_str());
    if (text == nullptr) throw py::error_already_set();
    return py::reinterpret_steal<py::object>(text);
}

}  // namespace bridge
