#include "tesmar/crypto/base64.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <utility>

#include <openssl/evp.h>

namespace tesmar {
namespace {

constexpr std::size_t kMaxPadding = 2;

[[noreturn]] void refuse() {
    throw std::invalid_argument("the text is not base64");
}

}  // namespace

std::string decodeBase64(std::string text) {
    std::erase_if(text, [](unsigned char character) { return std::isspace(character); });

    // OpenSSL takes "=" for zero bits wherever it stands, and counts the bytes that they make.
    const std::size_t padding = text.size() - std::min(text.find('='), text.size());
    if (padding > kMaxPadding || !text.ends_with(std::string(padding, '='))) refuse();
    if (!std::in_range<int>(text.size())) refuse();

    std::string bytes(text.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                       reinterpret_cast<const unsigned char*>(text.data()),
                                       static_cast<int>(text.size()));
    if (text.size() % 4 != 0 || length != std::ssize(bytes)) refuse();
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace tesmar
