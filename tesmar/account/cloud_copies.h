// The names and hashes of an account's cloud copies. Whoever uploads one follows the same rules.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace tesmar {

/// Paths in the account's file storage.
std::string preferencesCopyPath(std::string_view email);
std::string pricesCopyPath(std::string_view email);

/// Empty if there is no such file.
std::string preferencesHash(const std::filesystem::path& file);
/// The hash of the user and price files that exist in `folder`, joined in their fixed order.
std::string pricesHash(const std::filesystem::path& folder);

/// Whether the account has a copy, and one that is not what we have.
bool cloudCopyDiffers(std::string_view localHash, std::string_view cloudHash);

}  // namespace tesmar
