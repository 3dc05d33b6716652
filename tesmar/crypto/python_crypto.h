// The AES helpers as the host calls them.
#pragma once

#include "bridge/convert.h"

namespace tesmar {

py::bytes unpadBytes(const std::string& padded);
py::bytes decryptBytes(const std::string& ciphertext, const std::string& key);
/// The deciphered content of a file, as a `BytesIO`.
py::object decryptStream(const std::filesystem::path& file, const std::string& key);
py::bytes loadPriceUrl();

}  // namespace tesmar
