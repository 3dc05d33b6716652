#include "tesmar/net/web_server.h"

#include "tesmar/settings.h"

namespace tesmar {

WebServer::WebServer() : host_(Settings().webServerHost()), caBundle_(Settings().caBundle()) {}

std::string WebServer::bareUrl(std::string_view path) const {
    return "https://" + host_ + std::string(path);
}

std::string WebServer::prefixedUrl(std::string_view path) const {
    return "https://www." + host_ + std::string(path);
}

std::string WebServer::getText(const std::string& url, std::chrono::seconds timeout) const {
    const py::gil_scoped_release unlocked;
    return http::getText({url, timeout, caBundle_});
}

std::string WebServer::postForm(const std::string& url, std::string_view field,
                                std::string_view value, std::chrono::seconds timeout) const {
    const py::gil_scoped_release unlocked;
    return http::postForm({url, timeout, caBundle_}, field, value);
}

}  // namespace tesmar
