#include "platform/LockedFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/posix/FileHandle.h"
#include "platform/posix/InPlaceRewrite.h"
#include "platform/posix/TemporaryFile.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kLockPoll{10};

// Polls rather than blocks, so that a holder that never lets go makes the write fail in time.
bool LockExclusive(int descriptor, LockedFile::Clock::time_point deadline,
                   const std::function<void()>& whileWaiting) {
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (LockedFile::Clock::now() >= deadline) {
            return false;
        }
        if (whileWaiting) {
            whileWaiting();
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

enum class Replacement { Done, Failed, NotLinkable, NoTemporary };

}  // namespace

struct LockedFile::Handle {
    fs::path path;
    FileHandle file;
    struct stat status {};

    Replacement ReplaceWith(std::string_view contents, const BeforeReplace& beforeReplace,
                            TemporaryFile::Kind kind) const {
        const std::string target = path.string();
        TemporaryFile temporary(target, kind);
        if (!temporary.IsOpen()) {
            const int error = temporary.OpenError();
            return error == EACCES || error == EPERM ? Replacement::NoTemporary
                                                     : Replacement::Failed;
        }
        if (!temporary.Finish(contents, status)) {
            return Replacement::Failed;
        }
        const bool unnamed = temporary.IsUnnamed();
        if (!temporary.Name(target)) {
            return unnamed ? Replacement::NotLinkable : Replacement::Failed;
        }
        if (beforeReplace && !beforeReplace(temporary.Path())) {
            return Replacement::Failed;
        }
        return temporary.CommitOver(target) ? Replacement::Done : Replacement::Failed;
    }
};

LockedFile::LockedFile() : handle_(std::make_unique<Handle>()) {}

LockedFile::~LockedFile() = default;

// A writer that waited for the lock may find that the file it opened has meanwhile been
// replaced; it must then start over on the new file, or it would overwrite that writer's change.
LockedFile::State LockedFile::Open(const fs::path& path, Clock::time_point deadline,
                                   const std::function<void()>& whileWaiting) {
    handle_ = std::make_unique<Handle>();
    std::error_code error;
    handle_->path = fs::canonical(path, error);
    if (error) {
        struct stat link {};
        const bool missing = ::lstat(path.c_str(), &link) != 0 && errno == ENOENT;
        return missing ? State::Missing : State::Failed;
    }
    // O_NONBLOCK keeps a FIFO under the file's name from stalling the open.
    handle_->file =
        FileHandle(::open(handle_->path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!handle_->file.IsOpen()) {
        return errno == ENOENT ? State::Replaced : State::Failed;
    }
    if (!LockExclusive(handle_->file.Get(), deadline, whileWaiting) ||
        ::fstat(handle_->file.Get(), &handle_->status) != 0) {
        return State::Failed;
    }
    struct stat current {};
    const bool replaced =
        ::stat(handle_->path.c_str(), &current) != 0 || !SameFile(current, handle_->status);
    return replaced ? State::Replaced : State::Locked;
}

const fs::path& LockedFile::Path() const {
    return handle_->path;
}

FileIdentity LockedFile::Identity() const {
    return FileIdentity{static_cast<std::uint64_t>(handle_->status.st_dev),
                        static_cast<std::uint64_t>(handle_->status.st_ino)};
}

std::uint64_t LockedFile::Size() const {
    return static_cast<std::uint64_t>(handle_->status.st_size);
}

bool LockedFile::IsRegularFile() const {
    return S_ISREG(handle_->status.st_mode);
}

// Read-only means the owner's write bit is clear, whoever runs the program, so that a
// privileged process does not overwrite a file its owner protected.
bool LockedFile::IsWritable() const {
    const mode_t mode = handle_->status.st_mode;
    return S_ISREG(mode) && (mode & S_IWUSR) != 0 && ::access(handle_->path.c_str(), W_OK) == 0;
}

bool LockedFile::ReadAll(std::string& contents) {
    return handle_->file.ReadAll(contents);
}

void LockedFile::RemoveStaleTemporaries() const {
    // The lock shuts out every other writer of this file, so no dot-file of it is in use now.
    TemporaryFile::RemoveStale(handle_->path.string());
}

bool LockedFile::Replace(std::string_view contents, const BeforeReplace& beforeReplace) const {
    Replacement done = handle_->ReplaceWith(contents, beforeReplace, TemporaryFile::Kind::Unnamed);
    if (done == Replacement::NotLinkable) {
        // Some systems make unnamed files but let no unprivileged process link them.
        done = handle_->ReplaceWith(contents, beforeReplace, TemporaryFile::Kind::Named);
    }
    if (done == Replacement::NoTemporary) {
        return RewriteInPlace(handle_->path.string(), handle_->status, contents);
    }
    return done == Replacement::Done;
}

}  // namespace kitforge
