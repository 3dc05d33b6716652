// Program versions, and the document that publishes them.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tesmar/updates/platform.h"

namespace tesmar {

/// A version's components written in a row, with a "0" after each that has one digit, and read
/// as an integer of any size.
///
/// So 1.5.12 (105012) is older than 1.5.2 (105020). Published documents rely on this order.
class BuildNumber {
public:
    explicit BuildNumber(const std::vector<std::uint64_t>& components);
    /// From text such as "1.5.2". Throws `std::invalid_argument` if a component is no number.
    explicit BuildNumber(std::string_view version);

    const std::string& digits() const { return digits_; }

    std::strong_ordering operator<=>(const BuildNumber& other) const;
    bool operator==(const BuildNumber&) const = default;

private:
    void append(std::string_view component);

    std::string digits_ = "0";  // without leading zeros
};

struct PublishedVersions {
    BuildNumber latest;
    /// An older program may not scan.
    BuildNumber forced;
};

/// Reads `versions.json`. Throws if it is not JSON, or lacks one of the two versions as text.
PublishedVersions parseVersions(std::string_view json, Platform platform);

}  // namespace tesmar
