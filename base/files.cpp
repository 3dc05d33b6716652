#include "base/files.h"

#include <cerrno>
#include <fstream>

namespace base {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    errno = EIO;  // stands for a file that shrinks under us, which sets no error
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) {
        throw fs::filesystem_error("cannot read", path, {errno, std::generic_category()});
    }
    return bytes;
}

bool isFile(const fs::path& path) {
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

}  // namespace base
