// C++ exceptions as the host sees them.
//
// Algorithms throw standard exceptions: `std::invalid_argument` and `std::domain_error` become
// ValueError, `std::out_of_range` IndexError, `std::system_error` OSError, others RuntimeError.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// Throws a Python exception of the class `type`.
[[noreturn]] void raise(py::handle type, const std::string& message);

/// The exception being handled, as a Python error. Only for use inside a `catch`.
py::error_already_set currentError();

/// The message of the exception being handled.
std::string currentErrorText();

/// Prints the exception being handled, with its traceback, on standard error.
void printTraceback();

/// `run` as a thread's body: an error is printed and ends that run alone. If it reached PySide2,
/// the thread would keep the interpreter lock for ever.
template <class Thread>
auto threadBody(void (*run)(const Thread&)) {
    return [run](const Thread& thread) {
        try {
            run(thread);
        } catch (const std::exception&) {
            printTraceback();
        }
    };
}

/// Makes this module's `std::system_error`s arrive as OSError.
void translateSystemErrors();

}  // namespace bridge
