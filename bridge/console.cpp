#include "bridge/console.h"

namespace bridge {
namespace {

constexpr const char* kEscaping = "backslashreplace";

void writeEscaping(const py::object& stream, const py::str& text) try {
    stream.attr("write")(text);
} catch (const py::error_already_set& error) {
    if (!error.matches(PyExc_UnicodeEncodeError)) throw;
    const py::object encoding = py::getattr(stream, "encoding", py::str("ascii"));
    stream.attr("write")(text.attr("encode")(encoding, kEscaping).attr("decode")(encoding));
}

void write(const char* streamName, std::string_view bytes) try {
    writeEscaping(py::module_::import("sys").attr(streamName),
                  py::bytes(bytes).attr("decode")("utf-8", kEscaping));
} catch (const py::error_already_set& error) {
    if (!error.matches(PyExc_Exception)) throw;  // an interrupt is not the stream's fault
}

}  // namespace

std::string printedForm(py::handle value) {
    return py::bytes(py::str(value).attr("encode")("utf-8", kEscaping));
}

void writeOutput(std::string_view text) {
    write("stdout", text);
}

void writeError(std::string_view text) {
    write("stderr", text);
}

}  // namespace bridge
