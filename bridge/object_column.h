// Reading a long column of Python objects at the speed of memory.
#pragma once

#include <atomic>
#include <span>

#include <opencv2/core/utility.hpp>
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

private:
    py::array array_;
    const char* cells_ = nullptr;
    std::size_t size_ = 0;
    py::ssize_t stride_ = 0;
};

/// A cell in UTF-8, without a copy. Empty if it holds no text.
inline std::string_view textOf(py::handle cell) {
    if (!PyUnicode_Check(cell.ptr())) return {};
    py::ssize_t length = 0;
    const char* text = PyUnicode_AsUTF8AndSize(cell.ptr(), &length);
    if (text == nullptr) throw py::error_already_set();
    return {text, static_cast<std::size_t>(length)};
}

/// A packed value for each cell of the column that was last looked at.
///
/// The host may change a table at any time and tells us nothing, so each use compares every cell
/// with the object that its value was made from. `pack` must depend only on what cannot change in
/// an object; holding on to the objects keeps their addresses from being used again.
template <class T, T (*pack)(py::handle)>
class PackedColumn {
public:
    /// Valid until the next call.
    static std::span<const T> of(const ObjectColumn& column) {
        static auto& self = *new PackedColumn;  // never destroyed: the interpreter goes first
        self.sources_.resize(column.size());
        self.values_.resize(column.size());
        if (self.isCurrent(column)) return self.values_;
        for (std::size_t row = 0; row < column.size(); ++row) {
            if (column[row].is(self.sources_[row])) continue;
            self.values_[row] = pack(column[row]);
            self.sources_[row] = py::reinterpret_borrow<py::object>(column[row]);
        }
        return self.values_;
    }

private:
    /// Bound by memory, which several cores fetch faster. They only compare addresses, and our
    /// hold on the interpreter lock keeps those still.
    bool isCurrent(const ObjectColumn& column) const {
        constexpr double kRowsPerStripe = 16384;
        std::atomic<bool> current = true;
        const auto compare = [&](const cv::Range& stripe) {
            auto row = static_cast<std::size_t>(stripe.start);
            const auto end = static_cast<std::size_t>(stripe.end);
            while (row < end && column[row].is(sources_[row])) ++row;
            if (row < end) current = false;
        };
        const int rows = cv::saturate_cast<int>(column.size());
        cv::parallel_for_({0, rows}, compare, rows / kRowsPerStripe);
        return current;
    }

    std::vector<py::object> sources_;
    std::vector<T> values_;
};

}  // namespace bridge
