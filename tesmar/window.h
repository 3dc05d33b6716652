// The host's window: everything of it that this module reads, writes or calls.
#pragma once

#include "bridge/dialogs.h"
#include "tesmar/account/worker.h"
#include "tesmar/scanlog/sender.h"
#include "tesmar/settings.h"

namespace tesmar {

namespace qt = bridge::qt;

struct Window : View {
    using View::View;

    // Updates
    Attribute<qt::StatusBar> statusBar{*this, "statusBar"};
    Attribute<py::object> versionString{*this, "versionString"};
    Attribute<std::filesystem::path> openInstallerFlag{*this, "openInstallerFlag"};

    // The scanning gate
    Attribute<bool> validVersion{*this, "validVersion"};
    Attribute<bool> validBackend{*this, "validBackend"};
    Attribute<bool> initialized{*this, "initialized"};

    // The account
    Attribute<std::string> userEmail{*this, "userEmail"};
    Attribute<std::string> userName{*this, "userName"};
    Attribute<py::object> userHash{*this, "userHash"};
    Attribute<Worker> backendlessWorker{*this, "backendlessWorker"};
    Attribute<qt::Action> actionReconnect{*this, "actionReconnect"};
    Attribute<qt::Menu> menuDeck_Registration{*this, "menuDeck_Registration"};
    Attribute<qt::Action> actionTouch_Demo{*this, "actionTouch_Demo"};
    Attribute<qt::Action> actionTouch_Demo_No_Prices{*this, "actionTouch_Demo_No_Prices"};

    // The heartbeat
    Attribute<qt::Timer> backendlessTimer{*this, "backendlessTimer"};
    Attribute<bool> firstObjectUpdate{*this, "firstObjectUpdate"};
    Attribute<std::int64_t> scannedCardCount{*this, "scannedCardCount"};
    Attribute<std::int64_t> currentCardCount{*this, "currentCardCount"};

    // The scan log
    Attribute<qt::Timer> HV_LogTimer{*this, "HV_LogTimer"};
    Attribute<Sender> submitLoggingListThread{*this, "submitLoggingListThread"};
    Attribute<py::list> loggingList{*this, "loggingList"};
    Attribute<std::int64_t> newLogListLength{*this, "newLogListLength"};
    Attribute<std::int64_t> oldLogLength{*this, "oldLogLength"};
    Attribute<std::size_t> numLoggedCards{*this, "numLoggedCards"};
    Attribute<std::vector<std::size_t>> random_indices{*this, "random_indices"};
    Attribute<std::filesystem::path> autoSaveDirectory{*this, "autoSaveDirectory"};

    // Slots of ours
    bridge::Slot newly_registered{*this, "newly_registered"};
    bridge::Slot receive_login_signal{*this, "receive_login_signal"};
    bridge::Slot receive_update_signal{*this, "receive_update_signal"};
    bridge::Slot update_backendless_card_count{*this, "update_backendless_card_count"};
    bridge::Slot HV_log_submission{*this, "HV_log_submission"};

    // Steps of ours that a host may override
    void read_token() const { call("read_token"); }
    void log_in_backendless() const { call("log_in_backendless"); }
    void accept_backend_login() const { call("accept_backend_login"); }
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
