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

    // The web server
    Attribute<std::string> webServerHost{*this, "webServerHost"};
    /// The certificates to trust; none stands for the system's.
    std::optional<std::filesystem::path> caBundle() const {
        const py::object file = py::getattr(object(), "caBundle", py::none());
        return bridge::as<std::optional<std::filesystem::path>>(file, "caBundle");
    }

    // The key, and what is enciphered under it
    Attribute<std::string> moduleKey{*this, "moduleKey"};
    Attribute<std::string> priceDataAddress{*this, "priceDataAddress"};
};

}  // namespace tesmar
