#include "tesmar/crypto/sha256.h"

#include <array>
#include <iomanip>
#include <sstream>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/sha.h>

namespace tesmar {

std::string sha256Text(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_sha256(), nullptr)) {
        throw std::runtime_error("SHA-256 is not available");
    }
    std::ostringstream text;
    text << std::hex << std::setfill('0');
    for (const int byte : digest) text << std::setw(2) << byte;
    return text.str();
}

}  // namespace tesmar
