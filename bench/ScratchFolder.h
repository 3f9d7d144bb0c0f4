#pragma once

#include <filesystem>
#include <string_view>

namespace kitforge {

// A fresh folder under the system's temporary folder for one benchmark run, removed with
// everything in it when the object goes. Valid() is false when the folder could not be made;
// the benchmarks then stop before measuring anything.
class ScratchFolder {
public:
    explicit ScratchFolder(std::string_view prefix);
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    bool Valid() const { return !path_.empty(); }
    const std::filesystem::path& Path() const { return path_; }

    // Makes a folder of that name inside this one and returns its path, or an empty path when
    // it could not be made.
    std::filesystem::path MakeFolder(std::string_view name) const;

private:
    std::filesystem::path path_;
};

}  // namespace kitforge
