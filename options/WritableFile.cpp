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
    // Fails while a writer holds the lock that ProfileFile takes for an update. The test itself
    // takes the lock shared, so two wizards testing at the same moment do not fail each other.
    return ::flock(file.Get(), LOCK_SH | LOCK_NB) == 0;
}

}  // namespace kitforge
