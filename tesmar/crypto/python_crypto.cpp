#include "tesmar/crypto/python_crypto.h"

#include "base/files.h"
#include "bridge/streams.h"
#include "tesmar/crypto/aes.h"
#include "tesmar/settings.h"

namespace tesmar {

py::bytes unpadBytes(const std::string& padded) {
    return unpad(padded);
}

py::bytes decryptBytes(const std::string& ciphertext, const std::string& key) {
    return decrypt(ciphertext, key);
}

py::object decryptStream(const std::filesystem::path& file, const std::string& key) {
    return bridge::memoryStream(decrypt(base::readFile(file), key));
}

py::bytes loadPriceUrl() {
    const Settings settings;
    return decrypt(settings.priceDataAddress(), settings.moduleKey());
}

}  // namespace tesmar
