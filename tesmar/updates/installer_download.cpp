#include "tesmar/updates/installer_download.h"

#include "bridge/process.h"
#include "tesmar/net/web_server.h"
#include "tesmar/updates/download_dialog.h"
#include "tesmar/updates/installers.h"

namespace tesmar {

namespace fs = std::filesystem;

void launchUpdateDownloader(const Window& window, bool /*forced*/) {
    const Platform platform = runningPlatform(bridge::platformName() == "darwin");
    const std::string url = WebServer().bareUrl(installerServerPath(platform));
    const fs::path folder = bridge::homeFolder() / "Downloads";
    fs::create_directories(folder);
    const fs::path target = freeInstallerPath(folder, platform);

    if (!downloadWithDialog(url, target, DownloadDialog::forInstaller(window).get(), "")) return;

    std::string text = "Installer downloaded to:\n" + target.string();
    if (!Settings().isOsx()) text += "\nInstaller will open on exit.";
    qt::showMessage(window, {.title = "Complete", .text = text});
    window.openInstallerFlag.set(target);
}

}  // namespace tesmar
