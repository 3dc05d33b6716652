// Standard base64 text.
#pragma once

#include <string>

namespace tesmar {

/// Ignores white space. Any other stray character, or wrong padding, is `std::invalid_argument`.
std::string decodeBase64(std::string text);

}  // namespace tesmar
