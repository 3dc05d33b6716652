#include "tesmar/account/archive.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "tesmar/crypto/base64.h"

namespace tesmar {
namespace {

/// Two deflated members, "a" and "b", of 1000 bytes each.
constexpr const char* kArchive =
    "UEsDBBQAAAAIAAAAIQAD2jiaCwAAAOgDAAABAAAAYUtMHAWjYBQMdwAAUEsDBBQAAAAIAAAAIQBPogS2CwAAAOgDAAAB"
    "AAAAYktKGgWjYBQMdwAAUEsBAhQDFAAAAAgAAAAhAAPaOJoLAAAA6AMAAAEAAAAAAAAAAAAAAIABAAAAAGFQSwECFAMU"
    "AAAACAAAACEAT6IEtgsAAADoAwAAAQAAAAAAAAAAAAAAgAEqAAAAYlBLBQYAAAAAAgACAF4AAABUAAAAAAA=";

TEST(ArchiveTest, TheSizeLimitIsOnAllMembersTogether) {
    const std::string archive = decodeBase64(kArchive);
    EXPECT_EQ(unpackArchive(archive, 2000).at(1).content, std::string(1000, 'b'));
    EXPECT_THROW(unpackArchive(archive, 1999), std::invalid_argument);
}

TEST(ArchiveTest, NoBytesAreNotAnEmptyArchive) {
    EXPECT_THROW(unpackArchive("", 1), std::invalid_argument);
}

}  // namespace
}  // namespace tesmar
