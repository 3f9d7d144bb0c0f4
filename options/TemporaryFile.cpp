#include "options/TemporaryFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace kitforge {

namespace {

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable; a failure here leaves a correct file, so it is not reported.
void SyncFolder(const std::string& folder) {
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.IsOpen()) {
        ::fsync(handle.Get());
    }
}

// Only a privileged writer may give a file away; otherwise the copy keeps this process's owner
// and, where the process is a member, the old group. Either way the write goes on.
bool CopyOwner(int descriptor, const struct stat& like) {
    return ::fchown(descriptor, like.st_uid, like.st_gid) == 0 ||
           ::fchown(descriptor, static_cast<uid_t>(-1), like.st_gid) == 0;
}

std::string FolderOf(const std::string& target) {
    return std::filesystem::path(target).parent_path().string();
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target) {
    const std::filesystem::path path(target);
    std::string pattern = FolderOf(target) + "/." + path.filename().string() + ".XXXXXX";
    const int descriptor = ::mkstemp(pattern.data());
    if (descriptor >= 0) {
        path_ = std::move(pattern);
        handle_ = FileHandle(descriptor);
    }
}

TemporaryFile::~TemporaryFile() {
    if (!path_.empty() && !committed_) {
        handle_.Close();
        ::unlink(path_.c_str());
    }
}

bool TemporaryFile::Finish(std::string_view contents, const struct stat& like) {
    if (!IsOpen() || !WriteAll(handle_.Get(), contents)) {
        return false;
    }
    // Owner first: changing it may clear set-id bits that the mode then restores.
    CopyOwner(handle_.Get(), like);
    return ::fchmod(handle_.Get(), like.st_mode & 07777) == 0 && ::fsync(handle_.Get()) == 0 &&
           handle_.Close();
}

bool TemporaryFile::CommitOver(const std::string& target) {
    if (path_.empty() || handle_.IsOpen() || ::rename(path_.c_str(), target.c_str()) != 0) {
        return false;
    }
    committed_ = true;
    SyncFolder(FolderOf(target));
    return true;
}

}  // namespace kitforge
