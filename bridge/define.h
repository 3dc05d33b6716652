// Defining a module, its functions and its classes, with C++ bodies.
#pragma once

#include <functional>
#include <vector>

#include "bridge/convert.h"

namespace bridge {

/// A C++ function whose parameters and result are converted by their types.
class Body {
public:
    template <class Function>
    Body(Function function) {  // NOLINT(google-explicit-constructor)
        adopt(std::function(std::move(function)));
    }

    /// A real Python function with this `signature`, as in "phash(array, shape=(8, 8))".
    ///
    /// PySide crashes on pybind11's own functions when they are used as slots. A real one also
    /// brings keywords, defaults, the usual errors and `inspect.signature`.
    py::function define(std::string_view signature, py::handle moduleName = py::none()) const;

private:
    using Names = std::vector<std::string>;

    template <class Result, class... Parameters>
    void adopt(std::function<Result(Parameters...)> function) {
        arity_ = sizeof...(Parameters);
        call_ = [function](const py::args& given, const Names& names) -> py::object {
            auto arguments = convert<std::decay_t<Parameters>...>(
                given, names, std::index_sequence_for<Parameters...>());
            if constexpr (std::is_void_v<Result>) {
                std::apply(function, std::move(arguments));
                return py::none();
            } else {
                return toPython(std::apply(function, std::move(arguments)));
            }
        };
    }

    template <class... Values, std::size_t... kIndex>
    static std::tuple<Values...> convert(const py::args& given, const Names& names,
                                         std::index_sequence<kIndex...>) {
        return {as<Values>(py::object(given[kIndex]), names[kIndex])...};
    }

    std::size_t arity_ = 0;
    std::function<py::object(const py::args&, const Names&)> call_;
};

/// Collects the members of a class, in order. A body's first parameter is the view of `self`.
class Class {
public:
    Class(py::module_ module, const char* name, py::object base);

    template <class T>
    Class& attribute(const char* name, const T& value) {
        members_[name] = toPython(value);
        return *this;
    }
    Class& method(std::string_view signature, const Body& body);
    /// A method marked with a decorator, such as `qt::slot()`.
    Class& method(std::string_view signature, const Body& body, const py::object& decorator);

    /// Creates the class in its module.
    void define() const;

private:
    py::function makeMethod(std::string_view signature, const Body& body) const;

    py::module_ module_;
    const char* name_;
    py::object base_;
    py::dict members_;
};

/// A module while it is being filled.
class Module {
public:
    explicit Module(py::module_ module) : module_(std::move(module)) {}

    const py::module_& object() const { return module_; }

    void bind(const char* name, const py::object& value) const;
    /// `import name`
    void import(const char* name) const;
    /// `from source import name`
    void importFrom(const char* source, const char* name) const;
    /// `from source import *`
    void importAllFrom(const char* source) const;

    void function(std::string_view signature, const Body& body) const;
    Class newClass(const char* name, py::object base = objectType()) const;

    static py::object objectType();

private:
    py::module_ module_;
};

/// The body of a `PyInit_` function. Unlike pybind11's, it lets an error through unchanged.
PyObject* createModule(const char* name, void (*initialise)(const Module&));

/// The module that this library is linked into.
py::module_ thisModule();

}  // namespace bridge
