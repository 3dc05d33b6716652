#include "tesmar/account/login.h"

#include <algorithm>
#include <array>

#include "bridge/console.h"
#include "bridge/errors.h"
#include "bridge/process.h"
#include "tesmar/account/cloud_sync.h"
#include "tesmar/account/own_names.h"

namespace tesmar {
namespace {

constexpr std::chrono::minutes kScanLogInterval{1};
constexpr std::chrono::minutes kHeartbeatInterval{1};

constexpr std::array kSystemProperties{"__class", "__meta",  "___class",  "ownerId",   "objectId",
                                       "updated", "created", "lastLogin", "user-token"};

bool isSystemProperty(const std::string& name) {
    return std::ranges::find(kSystemProperties, name) != kSystemProperties.end();
}

void listUserProperties(const Window& window) try {
    const UserObject user = window.backendlessWorker().backendless().userData();
    bridge::print();
    for (const auto& [name, value] : user.properties()) {
        if (!isSystemProperty(py::str(name))) bridge::print(name, ":", value);
    }
    bridge::print();
} catch (const py::error_already_set& error) {
    if (!error.matches(PyExc_AttributeError)) throw;
}

}  // namespace

bool startupAuthorization(const Window& window) {
    window.validVersion.set(window.check_for_updates());
    window.read_token();
    window.log_in_backendless();
    return true;
}

void logInBackendless(const Window& window) {
    const Worker worker =
        OwnNames().BackendlessWorker(window.userEmail.object(), window.userHash());
    window.backendlessWorker.set(worker);
    worker.loginSignal().connect(window.receive_login_signal);
    worker.updateSignal().connect(window.receive_update_signal);
    worker.registrationSignal().connect(window.newly_registered);
    window.actionReconnect().triggered().connect(worker.login);

    window.HV_LogTimer.set(qt::Timer::create());
    window.HV_LogTimer().timeout().connect(window.HV_log_submission);
    if (!bridge::hasOption("--noLogging")) window.HV_LogTimer().start(kScanLogInterval);

    worker.login();
}

void newlyRegistered(const Window& window, const py::object& /*ignored*/) {
    qt::showMessage(window, {.title = "New Registration",
                             .text = "Please take a moment to review the documentation, this can "
                                     "be accessed at any time through the help menu."});
    bridge::openInBrowser((Settings().resources() / "Docs" / "KelmPro.html").string());
}

void receiveLoginSignal(const Window& window, const Reply& response) {
    if (!response.isLoggedIn()) return;
    const Settings settings;
    window.backendlessWorker().backendless().create_token(settings.sessionFile());
    if (settings.cloudSyncEnabled()) {
        try {
            syncFromCloud(window);
        } catch (const std::exception&) {
            bridge::printTraceback();  // the account works without its cloud copies
        }
    }
    window.accept_backend_login();
}

void acceptBackendLogin(const Window& window) {
    // An earlier login's timer has no other owner, so it ends here.
    window.backendlessTimer.set(qt::Timer::create());
    window.backendlessTimer().timeout().connect(window.update_backendless_card_count);
    window.backendlessTimer().start(kHeartbeatInterval);

    window.validBackend.set(true);
    window.initialized.set(false);
    window.actionReconnect().setVisible(false);
    listUserProperties(window);
}

}  // namespace tesmar
