#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge::fuzz {

// A file of the target's own, named like the options file, in a fresh folder under the
// temporary folder (TMPDIR, else /tmp), through which a target reaches OptionsFile on disk.
// The folder and everything in it go with the object. A folder that cannot be made leaves the
// path empty, and then every write fails.
class ScratchFile {
public:
    ScratchFile();
    ~ScratchFile();
    ScratchFile(const ScratchFile&) = delete;
    ScratchFile& operator=(const ScratchFile&) = delete;

    const std::string& Path() const { return path_; }

    // Replaces the file's contents; false if the file cannot be written.
    bool Write(std::string_view contents) const;
    // The file's contents, or nothing if it is missing or unreadable.
    std::optional<std::string> Read() const;
    void Remove() const;

private:
    std::string folder_;
    std::string path_;
};

}  // namespace kitforge::fuzz
