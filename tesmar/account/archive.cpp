#include "tesmar/account/archive.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <stdexcept>

#include <zip.h>

namespace tesmar {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using MemberStream = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

[[noreturn]] void refuse(const std::string& reason) {
    throw std::invalid_argument("cannot unpack the archive: " + reason);
}

Archive openArchive(std::string_view bytes) {
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    if (source == nullptr) throw std::bad_alloc();
    // libzip would take no bytes at all for a new archive.
    zip_t* archive = bytes.empty() ? nullptr : zip_open_from_source(source, ZIP_RDONLY, nullptr);
    if (archive == nullptr) {
        zip_source_free(source);
        refuse("it is not a whole ZIP file");
    }
    return {archive, zip_discard};
}

/// Reads to the very end, whatever size the member claims: only there is its checksum tested.
ArchiveMember readMember(zip_t* archive, zip_uint64_t index, std::size_t maxBytes) {
    const char* name = zip_get_name(archive, index, ZIP_FL_ENC_GUESS);
    const MemberStream stream(zip_fopen_index(archive, index, 0), zip_fclose);
    if (name == nullptr || !stream) refuse(zip_strerror(archive));

    ArchiveMember member{name, {}};
    std::array<char, kChunkBytes> chunk;
    while (const zip_int64_t length = zip_fread(stream.get(), chunk.data(), chunk.size())) {
        if (length < 0) refuse(member.name + ": " + zip_file_strerror(stream.get()));
        member.content.append(chunk.data(), static_cast<std::size_t>(length));
        if (member.content.size() > maxBytes) refuse("it is too large");
    }
    return member;
}

std::string_view withoutDrives(std::string_view part) {
    while (part.find(':') == 1 && std::isalpha(static_cast<unsigned char>(part.front()))) {
        part.remove_prefix(2);
    }
    return part;
}

}  // namespace

std::vector<ArchiveMember> unpackArchive(std::string_view archive, std::size_t maxBytes) {
    const Archive opened = openArchive(archive);
    const auto count = static_cast<zip_uint64_t>(zip_get_num_entries(opened.get(), 0));
    std::vector<ArchiveMember> members;
    for (zip_uint64_t index = 0; index < count; ++index) {
        members.push_back(readMember(opened.get(), index, maxBytes));
        maxBytes -= members.back().content.size();
    }
    return members;
}

std::filesystem::path confinedPath(std::string_view name) {
    std::filesystem::path path;
    for (std::size_t start = 0; start < name.size();) {
        const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
        const std::string_view part = withoutDrives(name.substr(start, end - start));
        if (!part.empty() && part != "." && part != "..") {
            path /= std::u8string(part.begin(), part.end());
        }
        start = end + 1;
    }
    return path;
}

}  // namespace tesmar
