// The host's window: everything of it that this module reads, writes or calls.
#pragma once

#include "bridge/dialogs.h"
#include "tesmar/settings.h"

namespace tesmar {

namespace qt = bridge::qt;

struct Window : View {
    using View::View;

    // Updates
    Attribute<qt::StatusBar> statusBar{*this, "statusBar"};
    Attribute<py::object> versionString{*this, "versionString"};
    Attribute<std::filesystem::path> openInstallerFlag{*this, "openInstallerFlag"};

    // Steps of ours that a host may override
    bool check_for_updates() const { return call<bool>("check_for_updates"); }
    bool download_game(std::string_view fileName, std::string_view key, std::string_view date,
                       const qt::ProgressDialog& dialog) const {
        return call<bool>("download_game", fileName, key, date, py::arg("progressDialog") = dialog);
    }
    bool requests_chunker(const std::filesystem::path& target, std::string_view url,
                          const qt::ProgressDialog& dialog) const {
        return call<bool>("requests_chunker", target, url, dialog);
    }
    void launch_update_downloader(bool forced) const {
        call("launch_update_downloader", py::arg("forced") = forced);
    }
};

}  // namespace tesmar
