// Reading whole files.
#pragma once

#include <filesystem>
#include <string>

namespace base {

/// The bytes of a file. Failures are thrown as `std::filesystem::filesystem_error`.
std::string readFile(const std::filesystem::path& path);

/// Whether `path` leads to a regular file; false too when that cannot be found out.
bool isFile(const std::filesystem::path& path);

}  // namespace base
