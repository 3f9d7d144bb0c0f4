#pragma once

#include "platform/FolderListing.h"

#include <windows.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace kitforge {

// A copy of a file under a unique name ".kitforge-copy-XXXXXX.tmp" in a folder, made by the
// system's copy (SystemCopy) and then renamed into place by CommitAs. Until it is committed,
// destroying it removes it, so an abandoned copy never leaves a partial file behind, neither
// under its own name nor the target's. A process killed while it copies leaves the file under
// its own name, which RemoveAbandoned takes away.
class StagingFile {
public:
    StagingFile() = default;
    ~StagingFile();

    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;

    // Copies source into a new file of that naming in folder, with the source's attributes and
    // times, which the system's copy carries; progress and context go to the system's copy.
    // Returns the cause when the copy fails, ERROR_REQUEST_ABORTED's when progress stopped it.
    std::error_code CopyFrom(const std::filesystem::path& source,
                             const std::filesystem::path& folder, LPPROGRESS_ROUTINE progress,
                             void* context);

    // The attributes and size of the copy; nothing when they cannot be read.
    std::optional<WIN32_FILE_ATTRIBUTE_DATA> Attributes() const;

    // Renames the copy to target, replacing a file there in one step. On failure the copy is
    // still removed by the destructor and whatever stands at target is untouched.
    std::error_code CommitAs(const std::filesystem::path& target);

    // Removes from the folder the regular files named ".kitforge-copy-XXXXXX.tmp", XXXXXX six
    // letters or digits, among its entries as just listed, and takes them out of entries: what
    // copies killed before their rename left. Links and folders of such names stay, and so do
    // files of any other name. Only safe while no other copy writes into the folder, which
    // FileTransfer::EnterFolder sees to.
    static void RemoveAbandoned(const std::filesystem::path& folder,
                                std::vector<FolderEntry>& entries);

private:
    std::filesystem::path path_;
    bool committed_ = false;
};

}  // namespace kitforge
