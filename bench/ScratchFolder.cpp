/*
 * Creates a uniquely named temporary folder and deletes its whole tree on destruction. An empty
 * path_ marks failure, so the destructor and MakeFolder test it before touching the disk.
 */
#include "bench/ScratchFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

namespace kitforge {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return;
    }
    std::string pattern = (base / prefix).string() + "-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern is the real name only on success.
    if (::mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

ScratchFolder::~ScratchFolder() {
    if (Valid()) {
        std::error_code error;
        std::filesystem::remove_all(path_, error);
    }
}

std::filesystem::path ScratchFolder::MakeFolder(std::string_view name) const {
    if (!Valid()) {
        return {};
    }
    const std::filesystem::path folder = path_ / name;
    std::error_code error;
    // A folder that already exists sets no error, so its path is returned too.
    std::filesystem::create_directory(folder, error);
    return error ? std::filesystem::path() : folder;
}

}  // namespace kitforge
