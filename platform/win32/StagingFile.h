#pragma once

#include <windows.h>

#include <filesystem>
#include <system_error>

#include "platform/win32/FileHandle.h"

namespace kitforge {

// A new file under a unique name ".kitforge-copy-XXXXXX.tmp" in a folder, written through
// Get() and then renamed into place by CommitAs. Until it is committed, destroying it closes and
// removes it, so an abandoned copy never leaves a partial file behind, neither under its own
// name nor the target's. A process killed while it writes leaves the file under its own name,
// which RemoveAbandoned takes away.
class StagingFile {
public:
    StagingFile() = default;
    ~StagingFile();

    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;

    // Creates the file, empty. Returns the cause when the folder does not allow it.
    std::error_code Create(const std::filesystem::path& folder);

    HANDLE Get() const { return file_.Get(); }

    // Closes the file and renames it to target, replacing a file there in one step. On failure
    // the file is still removed by the destructor and whatever stands at target is untouched.
    std::error_code CommitAs(const std::filesystem::path& target);

    // Removes from the folder the regular files named ".kitforge-copy-XXXXXX.tmp", XXXXXX six
    // letters or digits: what copies killed before their rename left. Links and folders of such
    // names stay, and so do files of any other name. Only safe while no other copy writes into
    // the folder, which FileTransfer::EnterFolder sees to.
    static void RemoveAbandoned(const std::filesystem::path& folder);

private:
    FileHandle file_;
    std::filesystem::path path_;
    bool committed_ = false;
};

}  // namespace kitforge
