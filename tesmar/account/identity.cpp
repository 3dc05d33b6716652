#include "tesmar/account/identity.h"

#include <algorithm>

#include "base/atomic_file.h"
#include "base/files.h"
#include "bridge/console.h"
#include "bridge/errors.h"
#include "bridge/pickle.h"
#include "bridge/process.h"
#include "tesmar/account/email.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

bool isListed(const std::string& email, const std::vector<std::string>& accounts) {
    return std::ranges::find(accounts, email) != accounts.end();
}

void restoreIdentity(const Window& window, const fs::path& file) {
    const py::object stored =
        bridge::unpickleData(py::module_::import("pickle"), base::readFile(file));
    const auto items = bridge::as<py::list>(stored, "the stored identity");
    window.userEmail.set(bridge::pickledText(py::object(items[0])));
    window.userName.set(bridge::pickledText(py::object(items[1])));
    window.userHash.set(Settings().account_password(window.userEmail()));
    bridge::print(window.userEmail(), window.userName());
}

void showAccountMenus(const Window& window) {
    const Settings settings;
    const std::string email = window.userEmail();
    if (isListed(email, settings.deckRegistrationAccounts()) ||
        (bridge::hasOption("--tmkDeckTest") && email == settings.deckTestAccount())) {
        window.menuDeck_Registration().menuAction().setVisible(true);
        settings.DECK_REG.set(true);
    }
    if (isListed(lowerCased(email), settings.touchDemoAccounts())) {
        window.actionTouch_Demo().setVisible(true);
        window.actionTouch_Demo_No_Prices().setVisible(true);
    }
}

/// The session goes first: while the identity is left, the user can try again.
bool removeCredentials(const Settings& settings) {
    std::error_code error;
    fs::remove(settings.sessionFile(), error);
    if (!error) fs::remove(settings.identityFile(), error);
    return !error;
}

}  // namespace

bool readToken(const Window& window) {
    const fs::path file = Settings().identityFile();
    if (!base::isFile(file)) return false;
    try {
        restoreIdentity(window, file);
        showAccountMenus(window);
        return true;
    } catch (const std::exception&) {
        bridge::writeError("Could not restore the account from " + file.filename().string() + ": " +
                           bridge::currentErrorText() + "\n");
        return false;
    }
}

bool createToken(const Window& window) {
    const py::object identity =
        bridge::toPython(std::vector{window.userEmail(), window.userName()});
    const fs::path file = Settings().identityFile();
    try {
        base::writeAtomically(file, bridge::pickleAsText(identity));
        return true;
    } catch (const fs::filesystem_error&) {
        return false;
    }
}

void deleteToken(const Window& window) {
    const Settings settings;
    if (!base::isFile(settings.identityFile())) return;
    if (removeCredentials(settings)) {
        qt::showMessage(window, {.title = "Success",
                                 .text = "Restart the program for changes to take effect."});
    } else {
        qt::showMessage(window,
                        {.icon = qt::Icon::kWarning,
                         .title = "Error",
                         .text = "Could not clear log in credentials, please restart the program.\n"
                                 "If the issue persists, please contact support."});
    }
}

}  // namespace tesmar
