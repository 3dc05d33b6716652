// Reading a long column of Python objects at the speed of memory.
#pragma once

#include <pybind11/numpy.h>

#include "bridge/convert.h"

namespace bridge {

/// A one-dimensional NumPy array of objects, in place. Its cells are borrowed.
class ObjectColumn {
public:
    ObjectColumn() = default;
    ObjectColumn(py::array array, std::string_view what)
        : array_(std::move(array)),
          cells_(static_cast<const char*>(array_.data())),
          size_(static_cast<std::size_t>(array_.shape(0))),
          stride_(array_.strides(0)) {
        if (array_.dtype().kind() != 'O') {
            throw py::type_error(std::string(what) + " must be an array of objects");
        }
    }

    std::size_t size() const { return size_; }

    py::handle operator[](std::size_t row) const {
        const char* cell = cells_ + static_cast<py::ssize_t>(row) * stride_;
        PyObject* value = *reinterpret_cast<PyObject* const*>(cell);
        return value != nullptr ? value : Py_None;
    }

    /// The cell in UTF-8, without a copy. Empty if it holds no text.
    std::string_view textAt(std::size_t row) const {
        PyObject* cell = (*this)[row].ptr();
        if (!PyUnicode_Check(cell)) return {};
        py::ssize_t length = 0;
        const char* text = PyUnicode_AsUTF8AndSize(cell, &length);
        if (text == nullptr) throw py::error_already_set();
        return {text, static_cast<std::size_t>(length)};
    }

private:
    py::array array_;
    const char* cells_ = nullptr;
    std::size_t size_ = 0;
    py::ssize_t stride_ = 0;
};

}  // namespace bridge
