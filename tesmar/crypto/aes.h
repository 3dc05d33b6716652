// Deciphering AES in CBC mode. Nothing here can tell a wrong key or damaged data.
#pragma once

#include <string>
#include <string_view>

namespace tesmar {

/// `padded` without as many bytes as its last one counts, and empty if that is 0 or too many.
/// The rest of the padding is not looked at. Throws `std::out_of_range` if there is no last byte.
std::string unpad(std::string padded);

/// The plain text of an initialisation vector followed by whole blocks. The key's length selects
/// AES-128, AES-192 or AES-256. Throws `std::invalid_argument` for any length that does not fit.
std::string decrypt(std::string_view ciphertext, std::string_view key);

}  // namespace tesmar
