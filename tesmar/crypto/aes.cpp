#include "tesmar/crypto/aes.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>

namespace tesmar {
namespace {

constexpr std::size_t kBlockBytes = 16;
/// OpenSSL counts in `int`, so long texts go through it in slices.
constexpr std::size_t kSliceBytes = 65536 * kBlockBytes;

const EVP_CIPHER* cipherFor(std::string_view key) {
    for (const EVP_CIPHER* cipher : {EVP_aes_128_cbc(), EVP_aes_192_cbc(), EVP_aes_256_cbc()}) {
        if (EVP_CIPHER_key_length(cipher) == std::ssize(key)) return cipher;
    }
    throw std::invalid_argument("an AES key has 16, 24 or 32 bytes, not " +
                                std::to_string(key.size()));
}

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

void check(bool succeeded) {
    if (!succeeded) throw std::runtime_error("OpenSSL could not decipher");
}

std::string decipherBlocks(const EVP_CIPHER* cipher, std::string_view key, std::string_view iv,
                           std::string_view blocks) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    check(context && EVP_DecryptInit_ex(context.get(), cipher, nullptr, bytesOf(key), bytesOf(iv)));
    EVP_CIPHER_CTX_set_padding(context.get(), 0);

    std::string plain(blocks.size(), '\0');
    for (std::size_t done = 0; done < blocks.size(); done += kSliceBytes) {
        const std::string_view slice = blocks.substr(done, kSliceBytes);
        int written = 0;
        check(EVP_DecryptUpdate(context.get(), reinterpret_cast<unsigned char*>(&plain[done]),
                                &written, bytesOf(slice), static_cast<int>(slice.size())));
    }
    return plain;
}

}  // namespace

std::string unpad(std::string padded) {
    if (padded.empty()) throw std::out_of_range("an empty text has no padding");
    const std::size_t count = static_cast<unsigned char>(padded.back());
    padded.resize(count == 0 || count > padded.size() ? 0 : padded.size() - count);
    return padded;
}

std::string decrypt(std::string_view ciphertext, std::string_view key) {
    const EVP_CIPHER* cipher = cipherFor(key);
    if (ciphertext.size() < kBlockBytes) {
        throw std::invalid_argument("the initialisation vector must have 16 bytes");
    }
    if (ciphertext.size() % kBlockBytes != 0) {
        throw std::invalid_argument("the ciphertext's length must be a multiple of 16");
    }
    const std::string_view iv = ciphertext.substr(0, kBlockBytes);
    return unpad(decipherBlocks(cipher, key, iv, ciphertext.substr(kBlockBytes)));
}

}  // namespace tesmar
