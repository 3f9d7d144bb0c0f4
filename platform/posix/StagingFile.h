#pragma once

#include "platform/FolderListing.h"
#include "platform/posix/FileHandle.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace kitforge {

// A copy in the making in a folder, written through Fd() and put in place by CommitAs. Until it
// is committed, destroying it closes and removes it, so an abandoned copy never leaves a partial
// file behind, neither under its own name nor the target's.
//
// A named file has the unique name ".kitforge-copy-XXXXXX.tmp" from the start and is renamed
// over the target; a process killed while it writes leaves it under that name, which
// RemoveAbandoned takes away. An unnamed file (O_TMPFILE), for a target that does not exist yet,
// has no name until CommitAs links it under the target's: a process killed before leaves
// nothing. Where the folder's file system makes no unnamed files, a named one is made instead.
class StagingFile {
public:
    enum class Kind { Unnamed, Named };

    StagingFile() = default;
    ~StagingFile();

    StagingFile(const StagingFile&) = delete;
    StagingFile& operator=(const StagingFile&) = delete;

    // Creates the file, empty and readable and writable by its owner only: unnamed where the
    // file system allows it and Unnamed is asked for. Returns the cause when the folder does
    // not allow it.
    std::error_code Create(const std::filesystem::path& folder, Kind preferred = Kind::Named);

    int Fd() const { return fd_.Get(); }
    bool IsUnnamed() const { return fd_.IsOpen() && path_.empty(); }

    // Closes the file and gives it the name target, replacing a file there in one step. On
    // failure the file is still removed by the destructor and whatever stands at target is
    // untouched. An unnamed file is linked under target when nothing stands there, and otherwise
    // linked under a unique name and renamed over it.
    std::error_code CommitAs(const std::filesystem::path& target);

    // Removes from the folder the regular files named ".kitforge-copy-XXXXXX.tmp", XXXXXX six
    // letters or digits, among its entries as just listed, and takes them out of entries: what
    // copies killed before their rename left. Links and folders of such names stay, and so do
    // files of any other name. Only safe while no other copy writes into the folder, which
    // FileTransfer::EnterFolder sees to.
    static void RemoveAbandoned(const std::filesystem::path& folder,
                                std::vector<FolderEntry>& entries);

    // Whether this process can make an unnamed file in the folder and link it under a name
    // there: tried with a file that is removed again at once. Some systems make unnamed files
    // but let no process link them (no /proc and no privilege).
    static bool UnnamedFilesWorkIn(const std::filesystem::path& folder);

private:
    std::error_code CreateNamed(const std::filesystem::path& folder);
    std::error_code LinkNew(const std::filesystem::path& target);
    std::error_code NameInFolder(const std::filesystem::path& folder);
    std::error_code Rename(const std::filesystem::path& target);

    FileHandle fd_;
    std::filesystem::path path_;
    bool committed_ = false;
};

}  // namespace kitforge
