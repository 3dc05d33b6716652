// Typed views of Python objects: each attribute and method is named once, with its C++ type.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// The base of a view. Like a pointer, it shares its object, and being const does not freeze that.
///
///     struct Timer : View {
///         using View::View;
///         Attribute<int> ticks{*this, "ticks"};
///         void start(int milliseconds) const { call("start", milliseconds); }
///     };
class View {
public:
    explicit View(py::object object) : object_(std::move(object)) {}

    const py::object& object() const { return object_; }

protected:
    /// Calls a method of the object, so a host's override is what runs.
    template <class Result = void, class... Arguments>
    Result call(const char* method, Arguments&&... arguments) const {
        const py::object result = object_.attr(method)(std::forward<Arguments>(arguments)...);
        if constexpr (!std::is_void_v<Result>) return as<Result>(result, method);
    }

    /// Reads `object[key]`.
    template <class Result, class Key>
    Result item(const Key& key, std::string_view what) const {
        return as<Result>(py::object(object_[toPython(key)]), what);
    }

private:
    py::object object_;
};

/// A member of a view: `view.name()` reads the attribute afresh, `view.name.set(value)` writes it.
template <class T>
class Attribute {
public:
    Attribute(const View& owner, const char* name) : owner_(owner.object()), name_(name) {}

    T operator()() const { return as<T>(object(), name_); }
    void set(const T& value) const { setObject(toPython(value)); }

    bool exists() const { return py::hasattr(owner_, name_); }

    /// The attribute unconverted, for where the very object must be passed on.
    py::object object() const { return owner_.attr(name_); }
    void setObject(py::handle value) const { py::setattr(owner_, name_, value); }

private:
    py::handle owner_;  // kept alive by the view
    const char* name_;
};

/// A method that is connected to a signal. One that needs no arguments can be called as well.
class Slot {
public:
    Slot(const View& owner, const char* name) : method_(owner, name) {}

    void operator()() const { method_()(); }
    py::object object() const { return method_(); }

private:
    Attribute<py::object> method_;
};

/// An `Attribute` for a mapping's entry.
template <class T>
class Item {
public:
    Item(const View& owner, const char* key) : owner_(owner.object()), key_(key) {}

    T operator()() const { return as<T>(py::object(owner_[key_]), key_); }
    void set(const T& value) const { owner_[key_] = toPython(value); }

private:
    py::handle owner_;
    const char* key_;
};

template <std::derived_from<View> T>
struct Conversion<T> {
    static T load(py::handle value) { return T(py::reinterpret_borrow<py::object>(value)); }
    static py::object cast(const T& view) { return view.object(); }
};

}  // namespace bridge
