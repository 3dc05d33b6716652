// The host's standard output and standard error, wherever it has redirected them.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// Writes the items as one line on standard output, separated by blanks.
template <class... Items>
void print(const Items&... items) {
    // Unlike pybind11's, Python's own copes with a host that has no console.
    py::module_::import("builtins").attr("print")(items...);
}

/// Bytes from outside as text, with escapes for whatever is not UTF-8.
py::str printable(std::string_view bytes);

/// Writes `text` on standard error, adding no line break.
void writeError(std::string_view text);

}  // namespace bridge
