// Where a platform's installer is published, and what its download is called.
#pragma once

#include <filesystem>
#include <string_view>

#include "tesmar/updates/platform.h"

namespace tesmar {

std::string_view installerServerPath(Platform platform);

/// The first of the installer's names that no file in `folder` has.
std::filesystem::path freeInstallerPath(const std::filesystem::path& folder, Platform platform);

}  // namespace tesmar
