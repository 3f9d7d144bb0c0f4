/*
 * Walks a folder once and checks and unlinks each match relative to the folder's open descriptor,
 * so the folder's path is resolved only once.
 */
#include "platform/posix/LeftoverFiles.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace kitforge {

namespace {

struct FolderCloser {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

}  // namespace

void RemoveLeftoverFiles(const std::string& folder,
                         const std::function<bool(std::string_view name)>& isLeftover) {
    const std::unique_ptr<DIR, FolderCloser> listing(::opendir(folder.c_str()));
    if (!listing) {
        return;
    }
    // This descriptor belongs to listing, which closes it; closing it here too would break
    // readdir.
    const int folderDescriptor = ::dirfd(listing.get());
    while (const dirent* entry = ::readdir(listing.get())) {
        struct stat status {};
        // Without AT_SYMLINK_NOFOLLOW a link to a regular file would pass the S_ISREG test and be
        // removed.
        if (isLeftover(entry->d_name) &&
            ::fstatat(folderDescriptor, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode)) {
            ::unlinkat(folderDescriptor, entry->d_name, 0);
        }
    }
}

}  // namespace kitforge
