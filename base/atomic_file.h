// Replacing a file so that it holds all of its old content or all of its new, whatever happens.
#pragma once

#include <filesystem>
#include <string_view>

namespace base {

/// Collects a file's new content in a draft beside it; `commit` puts the draft in its place.
///
/// An uncommitted draft is removed on destruction. The draft's name is fixed, so the one that a
/// killed process leaves behind is taken over by the next attempt. Failures are thrown as
/// `std::filesystem::filesystem_error`.
class AtomicFile {
public:
    /// Fails if `target` is a folder, may not be written, or is being replaced by someone else.
    explicit AtomicFile(const std::filesystem::path& target);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    void write(std::string_view bytes);

    /// Flushes the draft to the disk and renames it. An existing target's permissions carry over.
    void commit();

private:
    void claimDraft();
    [[noreturn]] void fail(int error) const;

    std::filesystem::path target_;
    std::filesystem::path draft_;
    int descriptor_ = -1;
    bool committed_ = false;
};

void writeAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace base
