// The builds for which releases are published.
#pragma once

namespace tesmar {

enum class Platform { kWindows32, kWindows64, kMacOs };

/// Whatever is not macOS takes the Windows release of its pointer width.
constexpr Platform runningPlatform(bool isMacOs) {
    if (isMacOs) return Platform::kMacOs;
    return sizeof(void*) == 8 ? Platform::kWindows64 : Platform::kWindows32;
}

}  // namespace tesmar
