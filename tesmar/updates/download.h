// Streaming a reply into a file that is replaced whole or not at all.
#pragma once

#include <functional>

#include "tesmar/net/http.h"

namespace tesmar {

/// Told how much has arrived, if that is known, and answers whether to go on. It is asked when the
/// percentage changes, and in between often enough to keep a window alive.
using Progress = std::function<bool(std::optional<int> percent)>;

/// Gives true once `target` holds the whole body, and false if `progress` said to stop. A status
/// other than 200 and a compressed reply are thrown like any other failure. Unless the result is
/// true, `target` is untouched.
bool download(const http::Request& request, const std::filesystem::path& target,
              const Progress& progress);

}  // namespace tesmar
