// Fetching the installer of the latest release into the user's Downloads folder.
#pragma once

#include "tesmar/window.h"

namespace tesmar {

/// Leaves the file's path in `openInstallerFlag`, unless the user cancels. Failures are thrown.
void launchUpdateDownloader(const Window& window, bool forced);

}  // namespace tesmar
