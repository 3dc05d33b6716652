// The start-up sequence, and the window's side of a login.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Always true: the outcome is in `validVersion` and `validBackend`.
bool startupAuthorization(const Window& window);
void logInBackendless(const Window& window);
void newlyRegistered(const Window& window, const py::object& ignored);
void receiveLoginSignal(const Window& window, const Reply& response);
/// Starts the heartbeat and lets the scanning gate open.
void acceptBackendLogin(const Window& window);

}  // namespace tesmar
