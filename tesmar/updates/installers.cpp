#include "tesmar/updates/installers.h"

#include "base/files.h"

namespace tesmar {

namespace fs = std::filesystem;

std::string_view installerServerPath(Platform platform) {
    if (platform == Platform::kMacOs) return "/kelm/Kelm-Installer.dmg";
    return platform == Platform::kWindows64 ? "/kelm/KelmPro_Installer_x64.exe"
                                            : "/kelm/KelmPro_Installer_x86.exe";
}

fs::path freeInstallerPath(const fs::path& folder, Platform platform) {
    fs::path path =
        folder / (platform == Platform::kMacOs ? "Kelm-Installer.dmg" : "KelmPro_Current.exe");
    const std::string extension = path.extension().string();
    for (int number = 1; base::isFile(path); ++number) {
        path.replace_filename("KelmPro_Current (" + std::to_string(number) + ")" + extension);
    }
    return path;
}

}  // namespace tesmar
