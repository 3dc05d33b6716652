#include "tesmar/updates/data_dates.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "base/atomic_file.h"

namespace tesmar {
namespace {

namespace fs = std::filesystem;

class DataDatesTest : public testing::Test {
protected:
    ~DataDatesTest() override { fs::remove_all(path); }

    const fs::path path = fs::temp_directory_path() / ("data-dates-" + std::to_string(::getpid()));
    const DataFolder folder{path};
};

TEST_F(DataDatesTest, OnlyTheLocalCopyMayCarryATimeOfDay) {
    const std::string fallback = "2017-01-01";
    const std::array<std::string, 3> valueServerLocal[] = {
        {"2024-02-29", "2024-02-29", "2024-02-29"},
        {"'2024-3-9'", "2024-03-09", "2024-03-09"},
        {"2024-03-09 10:30:00", fallback, "2024-03-09"},
        {"2024-03-09T10:30:00", fallback, "2024-03-09"},
        {"2023-02-29", fallback, fallback},
        {"", fallback, fallback},
        {"!!python/object/apply:os.getcwd []", fallback, fallback}};
    for (const auto& [value, server, local] : valueServerLocal) {
        const std::string yaml = "MTG: " + value + "\nOther: 2024-01-01\n";
        base::writeAtomically(folder.file("hashDates.yml"), yaml);
        EXPECT_EQ(parseServerDates(yaml), (DataDates{{"MTG", server}})) << value;
        EXPECT_EQ(folder.readOrResetDates(), (DataDates{{"MTG", local}})) << value;
    }
}

TEST_F(DataDatesTest, OutdatedIsUndatedOlderOrMissing) {
    const DataDates server{{"YGO", "2024-03-09"}};
    EXPECT_EQ(folder.outdated(server, server).size(), 1);

    base::writeAtomically(folder.file("ygoHashes.dta"), "");
    EXPECT_EQ(folder.outdated(server, {}).size(), 1);
    EXPECT_EQ(folder.outdated(server, {{"YGO", "2024-03-08"}}).size(), 1);
    EXPECT_TRUE(folder.outdated(server, server).empty());
    EXPECT_TRUE(folder.outdated(server, {{"YGO", "2024-03-10"}, {"PKM", "2020-01-01"}}).empty());
}

}  // namespace
}  // namespace tesmar
