#include "base/atomic_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // narrowed by the umask
constexpr mode_t kPermissionBits = 0777;

bool isOpenAs(const fs::path& path, int descriptor) {
    struct stat named {};
    struct stat opened {};
    return ::stat(path.c_str(), &named) == 0 && ::fstat(descriptor, &opened) == 0 &&
           named.st_dev == opened.st_dev && named.st_ino == opened.st_ino;
}

/// Makes a rename survive a power cut. Not every file system can, so failure is no error.
void syncFolder(const fs::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    ::fsync(descriptor);
    ::close(descriptor);
}

}  // namespace

AtomicFile::AtomicFile(const fs::path& target)
    : target_(fs::weakly_canonical(fs::absolute(target))),
      draft_(target_.parent_path() / fs::path(".").concat(target_.filename().native() + ".part")) {
    if (fs::is_directory(target_)) fail(EISDIR);
    // A rename would override write protection.
    if (::access(target_.c_str(), W_OK) != 0 && errno != ENOENT) fail(errno);
    claimDraft();
}

AtomicFile::~AtomicFile() {
    if (!committed_) ::unlink(draft_.c_str());
    ::close(descriptor_);
}

void AtomicFile::claimDraft() {
    descriptor_ = ::open(draft_.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kNewFileMode);
    if (descriptor_ < 0) fail(errno);

    // The lock tells a live writer's draft from a dead one's. A writer that finished between our
    // opening and our locking has renamed the file that we hold.
    const bool taken = ::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    int error = taken || !isOpenAs(draft_, descriptor_) ? EBUSY : 0;
    if (error == 0 && ::ftruncate(descriptor_, 0) != 0) error = errno;
    if (error == 0) return;
    ::close(descriptor_);
    fail(error);
}

void AtomicFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
        if (written >= 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            fail(errno);
        }
    }
}

void AtomicFile::commit() {
    if (struct stat old{}; ::stat(target_.c_str(), &old) == 0) {
        ::fchmod(descriptor_, old.st_mode & kPermissionBits);
    }
    if (::fsync(descriptor_) != 0 || ::rename(draft_.c_str(), target_.c_str()) != 0) fail(errno);
    committed_ = true;
    syncFolder(target_.parent_path());
}

void AtomicFile::fail(int error) const {
    throw fs::filesystem_error("cannot write", target_, {error, std::generic_category()});
}

void writeAtomically(const fs::path& target, std::string_view bytes) {
    AtomicFile file(target);
    file.write(bytes);
    file.commit();
}

}  // namespace base
