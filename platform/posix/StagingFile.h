#pragma once

#include <filesystem>
#include <system_error>

#include "platform/posix/FileHandle.h"

namespace kitforge {

// A new file under a unique dot-prefixed name in a folder, written through Fd() and then renamed
// into place by CommitAs. Until it is committed, destroying it closes and removes it, so an
// abandoned copy never leaves a partial file behind, neither under its own name nor the target's.
class StagingFile {
public:
    StagingFile() = default;
    ~StagingFile();

    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;

    // Creates the file, empty and readable and writable by its owner only. Returns the cause when
    // the folder does not allow it.
    std::error_code Create(const std::filesystem::path& folder);

    int Fd() const { return fd_.Get(); }

    // Closes the file and renames it to target, replacing a file there in one step. On failure
    // the file is still removed by the destructor and whatever stands at target is untouched.
    std::error_code CommitAs(const std::filesystem::path& target);

private:
    FileHandle fd_;
    std::filesystem::path path_;
    bool committed_ = false;
};

}  // namespace kitforge
