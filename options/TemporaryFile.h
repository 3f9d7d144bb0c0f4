#pragma once

#include <sys/stat.h>

#include <string>
#include <string_view>

#include "options/FileHandle.h"

namespace kitforge {

// A file written beside a target and then renamed over it, so that the target is only ever
// replaced by complete contents that are already on disk. Until CommitOver succeeds, the
// destructor removes the file again, so a failed write leaves nothing behind.
class TemporaryFile {
  public:
    // Creates an empty file ".<name>.XXXXXX" with a unique suffix in the folder of target,
    // which must be a path without symbolic links. IsOpen() is false if it could not be made.
    explicit TemporaryFile(const std::string& target);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return handle_.IsOpen(); }
    const std::string& Path() const { return path_; }

    // Writes contents, gives the file the mode of like and, where permitted, its owner, flushes
    // it to disk and closes it. Returns false if any of that fails or the file is not open.
    bool Finish(std::string_view contents, const struct stat& like);

    // Renames the finished file over target and flushes the folder. Returns false if the
    // rename fails; the file is then removed by the destructor.
    bool CommitOver(const std::string& target);

  private:
    std::string path_;
    FileHandle handle_;
    bool committed_ = false;
};

}  // namespace kitforge
