#include "bridge/errors.h"

#include <system_error>

#include "bridge/console.h"

namespace bridge {
namespace {

/// OSError picks its subclass by the error number, and pybind11 wants to be told the final class.
template <class... Details>
void setOsError(int number, const Details&... details) {
    const py::object error = py::handle(PyExc_OSError)(number, details...);
    PyErr_SetObject(py::type::handle_of(error).ptr(), error.ptr());
}

}  // namespace

void raise(py::handle type, const std::string& message) {
    PyErr_SetString(type.ptr(), message.c_str());
    throw py::error_already_set();
}

py::error_already_set currentError() try { throw; } catch (const py::error_already_set& error) {
    return error;
} catch (const std::exception&) {
    // pybind11 translates exceptions only as they leave one of its functions.
    const py::cpp_function rethrow(
        [error = std::current_exception()] { std::rethrow_exception(error); });
    PyObject_CallNoArgs(rethrow.ptr());
    return {};
}

std::string currentErrorText() {
    return printedForm(currentError().value());
}

void printTraceback() {
    const py::error_already_set error = currentError();
    const py::object trace = error.trace() ? error.trace() : py::none();
    const py::object format = py::module_::import("traceback").attr("format_exception");
    writeError(printedForm(py::str().attr("join")(format(error.type(), error.value(), trace))));
}

void translateSystemErrors() {
    py::register_local_exception_translator([](std::exception_ptr thrown) {
        try {
            std::rethrow_exception(std::move(thrown));
        } catch (const std::filesystem::filesystem_error& error) {
            setOsError(error.code().value(), error.code().message(), error.path1());
        } catch (const std::system_error& error) {
            setOsError(error.code().value(), error.what());
        }
    });
}

}  // namespace bridge
