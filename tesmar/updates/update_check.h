// The check, at each start, for newer card data and a newer program.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Whether this version may scan. Only the server can say no: out of its reach, the answer is yes.
bool checkForUpdates(const Window& window);

}  // namespace tesmar
