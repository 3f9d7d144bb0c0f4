#include "options/WritableFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "options/FileHandle.h"
#include "options/OptionsFileName.h"

namespace kitforge {

bool OpensForWriting(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    const std::string name = ResolveOptionsFileName(path);
    const FileHandle file(::open(name.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & S_IWUSR) == 0) {
        return false;
    }
    // The same lock that ProfileFile holds while it updates; closing the handle releases it.
    return ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

}  // namespace kitforge
