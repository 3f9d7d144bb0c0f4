#include "platform/FileSystem.h"

#include "platform/posix/FileHandle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

FileIdentity IdentityOfStatus(const struct stat& status) {
    return FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                        static_cast<std::uint64_t>(status.st_ino)};
}

using StatCall = int (*)(const char*, struct stat*);

std::optional<FileFacts> FactsThrough(StatCall look, const fs::path& path, std::error_code& error) {
    struct stat status {};
    if (look(path.c_str(), &status) != 0) {
        error.assign(errno, std::generic_category());
        return std::nullopt;
    }
    error.clear();
    return FileFacts{IdentityOfStatus(status), S_ISLNK(status.st_mode), S_ISREG(status.st_mode),
                     static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

fs::path PathFromText(std::string_view text) {
    return fs::path(std::string(text));
}

std::string TextFromPath(const fs::path& path) {
    return path.string();
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return IdentityOfStatus(status);
}

std::optional<FileIdentity> IdentityOfEntry(const fs::path& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return std::nullopt;
    }
    return IdentityOfStatus(status);
}

std::optional<FileFacts> FactsOf(const fs::path& path, std::error_code& error) {
    return FactsThrough(::stat, path, error);
}

std::optional<FileFacts> FactsOfEntry(const fs::path& path, std::error_code& error) {
    return FactsThrough(::lstat, path, error);
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::uint64_t maxBytes) {
    // O_NONBLOCK keeps a FIFO under the file's name from stalling the open.
    const FileHandle file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uint64_t>(status.st_size) > maxBytes) {
        return std::nullopt;
    }
    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    // A file that grows while it is read is measured again by what was read.
    if (!file.ReadAll(contents) || contents.size() > maxBytes) {
        return std::nullopt;
    }
    return contents;
}

bool OpensForUpdate(const fs::path& path) {
    const FileHandle file(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & S_IWUSR) == 0) {
        return false;
    }
    // Fails while a writer holds the lock that LockedFile takes. The test itself takes the lock
    // shared, so two wizards testing at the same moment do not fail each other.
    return ::flock(file.Get(), LOCK_SH | LOCK_NB) == 0;
}

std::optional<bool> IsReadOnly(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (error || !fs::exists(status)) {
        return std::nullopt;
    }
    return (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

bool ClearReadOnly(const fs::path& file) {
    // O_PATH opens the entry itself, without reading it or waking a device, and with O_NOFOLLOW
    // a link stays a link; every look and the change below then go to that one file.
    const FileHandle entry(::open(file.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!entry.IsOpen() || ::fstat(entry.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        return false;
    }
    if ((status.st_mode & S_IWUSR) != 0) {
        return true;
    }
    // fchmod refuses a descriptor opened with O_PATH; its name under /proc leads to exactly
    // the file it holds.
    const std::string held = "/proc/self/fd/" + std::to_string(entry.Get());
    return ::chmod(held.c_str(), (status.st_mode & 07777) | S_IWUSR) == 0;
}

}  // namespace kitforge
