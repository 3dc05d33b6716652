// Conversion between Python objects and C++ values.
#pragma once

#include <concepts>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

namespace py = pybind11;

namespace bridge {

/// Specialise this to let a type cross, also inside containers, with either or both of
///     static T load(py::handle);       throws a Python error that says what is wrong
///     static py::object cast(const T&);
/// Types without a specialisation cross as pybind11 has them.
template <class T>
struct Conversion;

template <class T>
concept Converted = requires {
    sizeof(Conversion<T>);
};

[[noreturn]] void throwWrongType(std::string_view what, py::handle value);

/// `value` as a `T`, or a TypeError that names it as `what`. A `bool` is any value's truth.
template <class T>
T as(py::handle value, std::string_view what) {
    if constexpr (std::same_as<T, bool>) {
        return py::bool_(py::reinterpret_borrow<py::object>(value));
    } else {
        if constexpr (std::derived_from<T, py::object>) {
            // pybind11 would convert, and so hand out a copy in place of the host's own object.
            if (!py::isinstance<T>(value)) throwWrongType(what, value);
        }
        try {
            return value.cast<T>();
        } catch (const py::cast_error&) {
            throwWrongType(what, value);
        }
    }
}

template <class T>
py::object toPython(const T& value) {
    if constexpr (std::derived_from<T, py::handle>) {
        return py::reinterpret_borrow<py::object>(value);
    } else {
        return py::cast(value);
    }
}

/// Python's `first, second = value`, with its errors.
std::pair<py::object, py::object> unpackPair(py::handle value);

/// Takes any path-like object and gives a `str`, which is what hosts keep paths in.
template <>
struct Conversion<std::filesystem::path> {
    static std::filesystem::path load(py::handle value);
    static py::object cast(const std::filesystem::path& path);
};

}  // namespace bridge

template <bridge::Converted T>
struct pybind11::detail::type_caster<T> {
    static constexpr auto name = const_name("object");
    template <class U>
    using cast_op_type = movable_cast_op_type<U>;

    bool load(handle source, bool /*convert*/) {
        value.emplace(bridge::Conversion<T>::load(source));
        return true;
    }
    static handle cast(const T& source, return_value_policy, handle /*parent*/) {
        return bridge::Conversion<T>::cast(source).release();
    }
    operator T&() { return *value; }
    operator T&&() && { return std::move(*value); }

    std::optional<T> value;
};
