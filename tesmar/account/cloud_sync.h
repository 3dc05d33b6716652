// Bringing the account's preferences and prices down, where they differ and the user agrees.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Only downloads. No file is replaced before its new content has proved whole.
void syncFromCloud(const Window& window);

/// Takes the reply to one of the host's uploads.
void backendlessFileCallback(const Window& window, const py::object& response);

}  // namespace tesmar
