#include "platform/posix/TemporaryFile.h"

#include "platform/posix/DescriptorLink.h"
#include "platform/posix/LeftoverFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace kitforge {

namespace {

// The unique part of a name is of mkstemp's kind for both kinds of file, so that RemoveStale
// recognises the names of both. Around the unique part: a name no person would give a file, so
// that the cleanup of what a killed writer left can never take a file of the administrator's.
constexpr std::string_view kNameTag = "kitforge-";
constexpr std::string_view kNameEnd = ".tmp";
// A clash needs another file of exactly that name; the bound only stops a folder full of them.
constexpr int kNameAttempts = 100;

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
    const std::string folder = std::filesystem::path(target).parent_path().string();
    return folder.empty() ? "." : folder;
}

std::string DotPrefix(const std::string& target) {
    // Built up piece by piece: GCC 12 at -O3 misreads "." + temporary as overlapping copies.
    std::string prefix = ".";
    prefix += std::filesystem::path(target).filename().string();
    prefix += '.';
    prefix += kNameTag;
    return prefix;
}

}  // namespace

TemporaryFile::TemporaryFile(const std::string& target, Kind preferred) {
    if (preferred == Kind::Unnamed && OpenUnnamed(FolderOf(target))) {
        return;
    }
    OpenNamed(target);
}

TemporaryFile::~TemporaryFile() {
    handle_.Close();
    if (!path_.empty() && !committed_) {
        ::unlink(path_.c_str());
    }
}

bool TemporaryFile::OpenUnnamed(const std::string& folder) {
    // Any failure, an unsupported file system included, falls back to the named file, which
    // then reports the real trouble.
    handle_ = FileHandle(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600));
    return handle_.IsOpen();
}

bool TemporaryFile::OpenNamed(const std::string& target) {
    std::string name = DotPrefix(target) + "XXXXXX";
    name += kNameEnd;
    std::string pattern = (std::filesystem::path(FolderOf(target)) / name).string();
    const int descriptor = ::mkstemps(pattern.data(), static_cast<int>(kNameEnd.size()));
    if (descriptor < 0) {
        openError_ = errno;
        return false;
    }
    path_ = std::move(pattern);
    handle_ = FileHandle(descriptor);
    return true;
}

bool TemporaryFile::Finish(std::string_view contents, const struct stat& like) {
    if (!IsOpen() || !WriteAll(handle_.Get(), contents)) {
        return false;
    }
    // Owner first: changing it may clear set-id bits that the mode then restores.
    CopyOwner(handle_.Get(), like);
    return ::fchmod(handle_.Get(), like.st_mode & 07777) == 0 && ::fsync(handle_.Get()) == 0;
}

bool TemporaryFile::Name(const std::string& target) {
    if (!IsOpen()) {
        return false;
    }
    for (int attempt = 0; path_.empty() && attempt < kNameAttempts; ++attempt) {
        std::string name = DotPrefix(target) + UniqueSuffix(attempt);
        name += kNameEnd;
        const std::string candidate = (std::filesystem::path(FolderOf(target)) / name).string();
        if (LinkDescriptor(handle_.Get(), candidate)) {
            path_ = candidate;
        } else if (errno != EEXIST) {
            return false;
        }
    }
    return !path_.empty();
}

// The file stays open until after the rename, so that the moment in which a kill would leave
// the name behind is no longer than the rename itself. Its contents are on disk already, so
// closing it can report nothing that would undo the replacement.
bool TemporaryFile::CommitOver(const std::string& target) {
    if (path_.empty() || ::rename(path_.c_str(), target.c_str()) != 0) {
        return false;
    }
    committed_ = true;
    handle_.Close();
    SyncFolder(FolderOf(target));
    return true;
}

void TemporaryFile::RemoveStale(const std::string& target) {
    const std::string prefix = DotPrefix(target);
    RemoveLeftoverFiles(FolderOf(target), [&prefix](std::string_view name) {
        return IsUniqueName(name, prefix, kNameEnd);
    });
}

}  // namespace kitforge
