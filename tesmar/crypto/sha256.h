// SHA-256 digests as text.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

/// The digest as 64 lower-case hexadecimal digits.
std::string sha256Text(std::string_view bytes);

}  // namespace tesmar
