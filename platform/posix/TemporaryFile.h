#pragma once

#include "platform/posix/FileHandle.h"

#include <sys/stat.h>

#include <string>
#include <string_view>

namespace kitforge {

// A file written beside a target and then renamed over it, so that the target is only ever
// replaced by complete contents that are already on disk.
//
// Where the file system allows, the file is made without a name (O_TMPFILE) and gets its name
// ".<target name>.kitforge-XXXXXX.tmp" only in Name(), just before CommitOver renames it: a
// process killed while it writes leaves nothing behind, and one killed between Name() and the
// rename leaves that one dot-named file, which RemoveStale takes away. Elsewhere the file has that
// name from the start. Until CommitOver succeeds, the destructor removes whatever it made.
class TemporaryFile {
public:
    enum class Kind { Unnamed, Named };

    // Makes an empty file in the folder of target, which must be a path without symbolic
    // links: unnamed where possible unless Named is asked for. IsOpen() is false if no file
    // could be made.
    explicit TemporaryFile(const std::string& target, Kind preferred = Kind::Unnamed);
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return handle_.IsOpen(); }
    // Why no file could be made (an errno value), when IsOpen() is false.
    int OpenError() const { return openError_; }
    bool IsUnnamed() const { return IsOpen() && path_.empty(); }
    // The file's name in the folder; empty while it has none.
    const std::string& Path() const { return path_; }

    // Writes contents, gives the file the mode of like and, where permitted, its owner, and
    // flushes it to disk. Returns false if any of that fails or the file is not open.
    bool Finish(std::string_view contents, const struct stat& like);

    // Gives an unnamed file its unique dot-name in the folder of target; a named file keeps
    // its name. Returns false if linking fails or the file is not open; an unnamed file may
    // fail here where the system lets no process link it.
    bool Name(const std::string& target);

    // Renames the named file over target, closes it and flushes the folder. Returns false if
    // the rename fails; the file is then removed by the destructor.
    bool CommitOver(const std::string& target);

    // Removes the regular files named ".<target name>.kitforge-XXXXXX.tmp" (XXXXXX six letters
    // or digits) from the folder of target: what writers killed before their rename left. Only safe
    // while the caller holds the target's lock, so that no other writer of it is under way. Files
    // that cannot be removed are left.
    static void RemoveStale(const std::string& target);

private:
    bool OpenUnnamed(const std::string& folder);
    bool OpenNamed(const std::string& target);

    std::string path_;
    FileHandle handle_;
    bool committed_ = false;
    int openError_ = 0;
};

}  // namespace kitforge
