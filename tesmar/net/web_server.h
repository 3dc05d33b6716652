// The web server that the settings name. Other threads run while these calls wait for it.
#pragma once

#include "tesmar/net/http.h"

namespace tesmar {

class WebServer {
public:
    /// Reads the settings.
    WebServer();

    /// The address of `path`, which starts with "/", under the host name alone.
    std::string bareUrl(std::string_view path) const;
    /// The same with "www." before the host name.
    std::string prefixedUrl(std::string_view path) const;

    /// These two give the reply's body, whatever its status. It need not be valid text.
    std::string getText(const std::string& url, std::chrono::seconds timeout) const;
    std::string postForm(const std::string& url, std::string_view field, std::string_view value,
                         std::chrono::seconds timeout) const;

private:
    std::string host_;
    std::optional<std::filesystem::path> caBundle_;
};

}  // namespace tesmar
