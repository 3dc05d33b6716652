#include "bridge/console.h"

namespace bridge {

void writeError(std::string_view text) {
    const py::object stream = py::module_::import("sys").attr("stderr");
    py::print(text, py::arg("end") = "", py::arg("file") = stream);
}

}  // namespace bridge
