#include "bridge/console.h"

namespace bridge {

py::str printable(std::string_view bytes) {
    return py::bytes(bytes).attr("decode")("utf-8", "backslashreplace");
}

void writeError(std::string_view text) {
    const py::object stream = py::module_::import("sys").attr("stderr");
    if (!stream.is_none()) stream.attr("write")(text);
}

}  // namespace bridge
