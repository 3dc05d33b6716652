#include "bridge/process.h"

namespace bridge {

bool hasOption(std::string_view option) {
    return py::module_::import("sys").attr("argv").contains(option);
}

std::string platformName() {
    return py::module_::import("sys").attr("platform").cast<std::string>();
}

std::filesystem::path homeFolder() {
    return py::module_::import("os.path").attr("expanduser")("~").cast<std::filesystem::path>();
}

void openInBrowser(const std::string& address) {
    py::module_::import("webbrowser").attr("open")(address);
}

}  // namespace bridge
