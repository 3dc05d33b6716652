// The host's process and the desktop around it.
#pragma once

#include "bridge/convert.h"

namespace bridge {

/// Whether `option` is one of the command-line arguments.
bool hasOption(std::string_view option);

/// The platform as Python names it, such as "darwin".
std::string platformName();

std::filesystem::path homeFolder();

/// Opens a web address or a local file in the default web browser.
void openInBrowser(const std::string& address);

}  // namespace bridge
