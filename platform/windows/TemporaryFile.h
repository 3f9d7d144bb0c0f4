#pragma once

#include "platform/windows/FileHandle.h"
#include "platform/windows/FileReplacement.h"

#include <windows.h>

#include <filesystem>
#include <string_view>

namespace kitforge {

// A file written beside a target under the name ".<target name>.kitforge-XXXXXX.tmp" and then
// put in the target's place by ReplaceFileW, so that the target is only ever replaced by
// complete contents that are already on disk. ReplaceFileW, unlike a rename, replaces a file
// that other handles hold open and locked, and gives the new file the old one's attributes and
// security. A process killed before the replacement leaves the dot-named file, which
// RemoveStale takes away; the backup name that the replacement uses has the same form. Until
// CommitOver succeeds, the destructor removes the file.
class TemporaryFile {
public:
    // Makes an empty file in the folder of target. IsOpen() is false if none could be made.
    explicit TemporaryFile(const std::filesystem::path& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return file_.IsOpen(); }
    // Why no file could be made (a system error code), when IsOpen() is false.
    DWORD OpenError() const { return openError_; }
    const std::filesystem::path& Path() const { return path_; }

    // Writes contents, flushes them to disk and closes the file; false if any of that fails.
    bool Finish(std::string_view contents);

    // Puts the finished file in the place of target through replace, the old file going to a
    // backup name beside it that is removed afterwards. Returns whether target now holds the
    // new contents; false, with target as it was, where the replacement failed and the old
    // file could be kept or put back. Where neither file could be put under target's name,
    // this file is left for the next write to find, never removed.
    bool CommitOver(const std::filesystem::path& target,
                    const ReplaceCall& replace = CallReplaceFile);

    // Removes the regular files named ".<target name>.kitforge-XXXXXX.tmp" (XXXXXX six letters
    // or digits) from the folder of target: what writers killed before their replacement left.
    // Only safe while the caller holds the target's lock, so that no other writer of it is
    // under way. Files that cannot be removed are left.
    static void RemoveStale(const std::filesystem::path& target);

private:
    std::filesystem::path path_;
    FileHandle file_;
    bool finished_ = false;
    bool committed_ = false;
    DWORD openError_ = ERROR_SUCCESS;
};

}  // namespace kitforge
