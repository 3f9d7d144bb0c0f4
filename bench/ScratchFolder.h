#pragma once

#include <filesystem>
#include <string>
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

    // Writes a whole file inside the folder, making the folders of name, and returns its path,
    // or an empty text when the file could not be written completely.
    std::string Write(std::string_view name, std::string_view contents) const;

  private:
    std::filesystem::path path_;
};

}  // namespace kitforge
