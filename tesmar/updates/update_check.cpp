#include "tesmar/updates/update_check.h"

#include "bridge/console.h"
#include "bridge/errors.h"
#include "bridge/process.h"
#include "tesmar/net/web_server.h"
#include "tesmar/updates/data_dates.h"
#include "tesmar/updates/download_dialog.h"
#include "tesmar/updates/versions.h"

namespace tesmar {
namespace {

using namespace std::chrono_literals;
using enum qt::Button;

constexpr auto kDocumentTimeout = 5s;

/// Only for use inside a `catch`.
void reportFailedCheck(const Window& window) {
    bridge::printTraceback();
    window.statusBar().showMessage("Could not check for updates at this time.", 5s);
}

std::optional<DataDates> fetchDates(const Window& window, const WebServer& server) try {
    const std::string url = server.bareUrl("/kelm/hashes/hashDates.yml");
    return parseServerDates(server.getText(url, kDocumentTimeout));
} catch (const std::exception&) {
    reportFailedCheck(window);
    return std::nullopt;
}

bool wantsCardData(const Window& window) {
    return qt::showMessage(window, {.title = "Card Updates",
                                    .text = "New card data is available. Download now?",
                                    .buttons = {kOk, kCancel},
                                    .keptOnTop = true}) == kOk;
}

void updateCardData(const Window& window, const DataDates& dates) {
    const DataFolder folder(Settings().databases());
    const DataDates currentDates = folder.readOrResetDates();
    bridge::print(dates, currentDates);
    const std::vector<Database> gamesToDownload = folder.outdated(dates, currentDates);
    if (gamesToDownload.empty() || !wantsCardData(window)) return;

    const auto dialog = DownloadDialog::forCardData();
    for (const auto& [key, mainFile] : gamesToDownload) {
        window.statusBar().showMessage("Downloading Files...", 30s);
        if (window.download_game(mainFile, key, dates.at(key), dialog.get())) continue;
        bridge::print(mainFile, "Download Failed");
        window.statusBar().showMessage("Download Failed", 3s);
    }
}

PublishedVersions fetchVersions(const WebServer& server, Platform platform) {
    const std::string json =
        server.getText(server.bareUrl("/kelm/versions.json"), kDocumentTimeout);
    PublishedVersions versions = parseVersions(json, platform);
    bridge::print(json);
    return versions;
}

void demandUpdate(const Window& window, const WebServer& server) {
    try {
        bridge::openInBrowser(server.prefixedUrl("/stallkit/?action=KelmProAuth"));
    } catch (const std::exception&) {
        bridge::printTraceback();  // the user must still learn why scanning stays off
    }
    qt::showMessage(window,
                    {.icon = qt::Icon::kWarning,
                     .title = "Update Required",
                     .text = "A newer version is required for use.\nPlease update and restart.",
                     .buttons = {kClose},
                     .keptOnTop = true});
}

void offerUpdate(const Window& window) {
    const qt::Button answer =
        qt::showMessage(window, {.icon = qt::Icon::kQuestion,
                                 .title = "Update Available",
                                 .text = "Update Available\nDo you want to download now?",
                                 .buttons = {kYes, kNo},
                                 .defaultButton = kYes});
    if (answer == kYes) window.launch_update_downloader(true);
}

bool checkVersion(const Window& window, const WebServer& server, const BuildNumber& current) {
    const Platform platform = runningPlatform(Settings().isOsx());
    bool allowed = true;
    try {
        const auto [latest, forced] = fetchVersions(server, platform);
        allowed = current >= forced;
        bridge::print(latest.digits(), current.digits(), forced.digits());
        if (!allowed) {
            demandUpdate(window, server);
        } else if (latest > current || bridge::hasOption("--testUpdater")) {
            offerUpdate(window);
        } else {
            window.statusBar().showMessage("Program up to Date.", 5s);
        }
    } catch (const std::exception&) {
        reportFailedCheck(window);
    }
    return allowed;
}

}  // namespace

bool checkForUpdates(const Window& window) {
    const Settings settings;
    const BuildNumber currentBuildNum(settings.VERSION_NUMBER());
    window.versionString.set(settings.VERSION_STRING());

    const WebServer server;
    const std::optional<DataDates> dates = fetchDates(window, server);
    if (!dates) return true;
    updateCardData(window, *dates);
    return checkVersion(window, server, currentBuildNum);
}

}  // namespace tesmar
