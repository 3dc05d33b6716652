#include "bridge/errors.h"

#include <system_error>

namespace bridge {

void raise(py::handle type, const std::string& message) {
    PyErr_SetString(type.ptr(), message.c_str());
    throw py::error_already_set();
}

py::error_already_set currentError() {
    // pybind11 translates exceptions only as they leave one of its functions.
    const py::cpp_function rethrow(
        [error = std::current_exception()] { std::rethrow_exception(error); });
    PyObject_CallNoArgs(rethrow.ptr());
    return {};
}

void printTraceback() {
    const py::error_already_set error = currentError();
    const py::object trace = error.trace() ? error.trace() : py::none();
    py::module_::import("traceback").attr("print_exception")(error.type(), error.value(), trace);
}

void translateSystemErrors() {
    py::register_local_exception_translator([](std::exception_ptr thrown) {
        try {
            std::rethrow_exception(std::move(thrown));
        } catch (const std::filesystem::filesystem_error& error) {
            const std::error_code code = error.code();
            PyErr_SetObject(PyExc_OSError,
                            py::make_tuple(code.value(), code.message(), error.path1()).ptr());
        } catch (const std::system_error& error) {
            PyErr_SetObject(PyExc_OSError,
                            py::make_tuple(error.code().value(), error.what()).ptr());
        }
    });
}

}  // namespace bridge
