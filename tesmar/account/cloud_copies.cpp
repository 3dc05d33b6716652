#include "tesmar/account/cloud_copies.h"

#include <algorithm>
#include <array>

#include "base/files.h"
#include "tesmar/crypto/sha256.h"

namespace tesmar {
namespace {

constexpr std::array kPriceFiles{"Cards_RenamedOnImport.csv", "Local_Prices.csv",
                                 "Alternate Card Names.csv", "Alternate Edition Names.csv",
                                 "userHashes.csv"};
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string storageName(std::string_view email) {
    std::string name(email);
    std::ranges::replace(name, '@', '_');
    std::ranges::replace(name, '.', '_');
    return name;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) + 1 - first);
}

}  // namespace

std::string preferencesCopyPath(std::string_view email) {
    return "user_configuration/" + storageName(email);
}

std::string pricesCopyPath(std::string_view email) {
    return "user_prices/" + storageName(email);
}

std::string preferencesHash(const std::filesystem::path& file) {
    return base::isFile(file) ? sha256Text(base::readFile(file)) : "";
}

std::string pricesHash(const std::filesystem::path& folder) {
    std::string joined;
    for (const char* name : kPriceFiles) {
        if (base::isFile(folder / name)) joined += base::readFile(folder / name);
    }
    return sha256Text(joined);
}

bool cloudCopyDiffers(std::string_view localHash, std::string_view cloudHash) {
    const std::string_view stated = trimmed(cloudHash);
    return localHash != cloudHash && !stated.empty() && stated != "None";
}

}  // namespace tesmar
