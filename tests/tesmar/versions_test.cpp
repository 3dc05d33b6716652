#include "tesmar/updates/versions.h"

#include <gtest/gtest.h>

namespace tesmar {
namespace {

TEST(BuildNumber, PutsAZeroAfterSingleDigits) {
    EXPECT_EQ(BuildNumber(std::vector<std::uint64_t>{1, 5, 2}).digits(), "105020");
    EXPECT_EQ(BuildNumber("1.5.100").digits(), "1050100");
    EXPECT_EQ(BuildNumber("0.0.7").digits(), "70");
    EXPECT_EQ(BuildNumber("0.0").digits(), "0");
}

TEST(BuildNumber, ComparesAsAnIntegerOfAnySize) {
    const std::pair<const char*, const char*> ascending[] = {
        {"1.5.12", "1.5.2"},
        {"1.10.0", "1.9.0"},
        {"2.0", "1.0.0"},
        {"0.9.9", "1.0.0"},
        {"1.2.3.4.5.6.7.8.9.10.11.12", "1.2.3.4.5.6.7.8.9.10.11.13"}};
    for (const auto& [older, newer] : ascending) {
        EXPECT_LT(BuildNumber(older), BuildNumber(newer)) << older << " and " << newer;
    }
    EXPECT_EQ(BuildNumber("1.5.2"), BuildNumber("10.50.20"));
}

TEST(BuildNumber, RefusesWhatIsNoVersion) {
    for (const char* text : {"", "1..2", "1.5.", "1.5.2b", "-1.5"}) {
        EXPECT_THROW(BuildNumber{text}, std::invalid_argument) << text;
    }
}

TEST(PublishedVersions, NeedOnlyThePlatformsOwnMember) {
    const char* json = R"({"proVersion": "32", "pro64version": "64", "forcedProVersion": "11"})";
    EXPECT_EQ(parseVersions(json, Platform::kWindows32).latest.digits(), "32");
    EXPECT_EQ(parseVersions(json, Platform::kWindows64).latest.digits(), "64");
    EXPECT_ANY_THROW(parseVersions(json, Platform::kMacOs));
}

}  // namespace
}  // namespace tesmar
