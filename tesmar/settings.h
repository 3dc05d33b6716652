// The host's `config` module. Each setting is read when it is needed, so a missing one is an
// AttributeError that names it, and only for what depends on it.
#pragma once

#include "bridge/define.h"
#include "bridge/view.h"

namespace tesmar {

using bridge::Attribute;
using bridge::View;

struct Settings : View {
    Settings() : View(bridge::thisModule().attr("config")) {}

    // The program
    Attribute<std::vector<std::uint64_t>> VERSION_NUMBER{*this, "VERSION_NUMBER"};
    Attribute<py::object> VERSION_STRING{*this, "VERSION_STRING"};
    Attribute<py::object> applicationIcon{*this, "applicationIcon"};
    Attribute<bool> isOsx{*this, "isOsx"};

    // Folders
    Attribute<std::filesystem::path> resources{*this, "resources"};
    std::filesystem::path databases() const { return resources() / "Databases"; }
    Attribute<std::filesystem::path> userResources{*this, "userResources"};

    // The web server
    Attribute<std::string> webServerHost{*this, "webServerHost"};
    Attribute<std::string> scanLogAccessValue{*this, "scanLogAccessValue"};
    /// The certificates to trust; none stands for the system's.
    std::optional<std::filesystem::path> caBundle() const {
        const py::object file = py::getattr(object(), "caBundle", py::none());
        return bridge::as<std::optional<std::filesystem::path>>(file, "caBundle");
    }

    // The key, and what is enciphered under it
    Attribute<std::string> moduleKey{*this, "moduleKey"};
    Attribute<std::string> priceDataAddress{*this, "priceDataAddress"};
    Attribute<std::string> backendAppId{*this, "backendAppId"};
    Attribute<std::string> backendSecretKey{*this, "backendSecretKey"};

    // The account
    std::filesystem::path identityFile() const { return resources() / "token.p"; }
    std::filesystem::path sessionFile() const { return resources() / "backendToken.p"; }
    py::object account_password(const std::string& email) const {
        return call<py::object>("account_password", email);
    }
    Attribute<bool> cloudSyncEnabled{*this, "cloudSyncEnabled"};

    // Who gets which extra menus
    Attribute<std::vector<std::string>> deckRegistrationAccounts{*this, "deckRegistrationAccounts"};
    Attribute<std::optional<std::string>> deckTestAccount{*this, "deckTestAccount"};
    Attribute<std::vector<std::string>> touchDemoAccounts{*this, "touchDemoAccounts"};
    Attribute<bool> DECK_REG{*this, "DECK_REG"};
};

}  // namespace tesmar
