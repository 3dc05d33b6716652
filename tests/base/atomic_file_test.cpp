#include "base/atomic_file.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "base/files.h"

namespace base {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public testing::Test {
protected:
    void SetUp() override { writeAtomically(target, "old"); }
    void TearDown() override { fs::remove_all(folder); }

    auto entries() const { return std::distance(fs::directory_iterator(folder), {}); }

    std::string pattern = testing::TempDir() + "atomic-XXXXXX";
    fs::path folder = mkdtemp(pattern.data());
    fs::path target = folder / "cards.csv";
};

TEST_F(AtomicFileTest, OnlyACommitChangesTheTargetAndItKeepsItsPermissions) {
    const auto ownerOnly = fs::perms::owner_read | fs::perms::owner_write;
    fs::permissions(target, ownerOnly);

    AtomicFile(target).write("abandoned");
    EXPECT_EQ(entries(), 1);

    AtomicFile file(target);
    file.write("ne");
    file.write("w");
    EXPECT_EQ(readFile(target), "old");
    file.commit();
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(fs::status(target).permissions(), ownerOnly);
}

TEST_F(AtomicFileTest, TheDraftOfAKilledProcessIsTakenOver) {
    const auto dieWhileWriting = [&] {
        AtomicFile file(target);
        file.write("a long unfinished text");
        std::_Exit(1);
    };
    EXPECT_DEATH(dieWhileWriting(), "");
    EXPECT_EQ(readFile(target), "old");

    writeAtomically(target, "new");
    EXPECT_EQ(readFile(target), "new");
    EXPECT_EQ(entries(), 1);
}

TEST_F(AtomicFileTest, ASecondWriterIsRefusedWithoutHarmToTheFirst) {
    AtomicFile first(target);
    first.write("first");
    EXPECT_THROW(writeAtomically(target, "second"), fs::filesystem_error);
    first.commit();
    EXPECT_EQ(readFile(target), "first");
}

}  // namespace
}  // namespace base
