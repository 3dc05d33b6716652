// Writing pickles, and reading those from outside without running anything that they name.
#pragma once

#include <functional>

#include "bridge/view.h"

namespace bridge {

/// What stands in for an object that a pickle would have built: a note of the request.
class PickledObject : public View {
public:
    /// Throws ValueError if `object` is not such a note.
    explicit PickledObject(py::object object);

    /// The class or function that was to be called, without its module.
    Attribute<std::string> maker{*this, "maker"};
    Attribute<py::tuple> arguments{*this, "arguments"};
    /// What the object was to be given afterwards, or None.
    Attribute<py::object> state{*this, "state"};
};

/// Tells whether a pickle may name this class or function.
using Admission = std::function<bool(std::string_view module, std::string_view name)>;

/// The plain data in `bytes`, with a `PickledObject` for each object of an admitted kind.
///
/// Nothing is imported. Any other name is an UnpicklingError; an empty or cut-off stream is an
/// EOFError. Python 2's byte strings come as `bytes`. What the stream refers to twice comes as two
/// copies, and a stream that would unfold to many times its size is an UnpicklingError too.
py::object unpickleData(const py::module_& pickle, const py::bytes& bytes,
                        const Admission& admits = {});

/// The text of a pickled string of either form. Byte strings are UTF-8, or failing that Latin-1.
std::string pickledText(py::handle value);

/// `value` in protocol 0, which every Python can read.
std::string pickleAsText(py::handle value);

}  // namespace bridge
