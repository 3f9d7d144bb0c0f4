#include "bench/ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace kitforge {

ScratchFolder::ScratchFolder(std::string_view prefix) {
    std::error_code error;
    const std::filesystem::path base = std::filesystem::temp_directory_path(error);
    if (error) {
        return;
    }
    std::string pattern = (base / prefix).string() + "-XXXXXX";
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

std::string ScratchFolder::Write(std::string_view name, std::string_view contents) const {
    const std::filesystem::path file = path_ / name;
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    stream.close();
    return stream ? file.string() : std::string();
}

}  // namespace kitforge
