// ZIP archives in memory, and where their members may go.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tesmar {

struct ArchiveMember {
    std::string name;  // as stored, in UTF-8
    std::string content;

    bool isFolder() const { return name.ends_with('/'); }
};

/// Every member, in order, each checked against its checksum. Throws `std::invalid_argument` if
/// any part of the archive is damaged, or if it unpacks to more than `maxBytes`.
std::vector<ArchiveMember> unpackArchive(std::string_view archive, std::size_t maxBytes);

/// A member's name as a relative path that cannot leave its folder on any platform: without
/// drives, and without empty, "." and ".." components.
std::filesystem::path confinedPath(std::string_view name);

}  // namespace tesmar
