#include "platform/LockedFile.h"

#include "platform/LockPolling.h"
#include "platform/posix/FileHandle.h"
#include "platform/posix/InPlaceRewrite.h"
#include "platform/posix/TemporaryFile.h"
#include "platform/posix/WriterGate.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

LockTry LockExclusive(int descriptor, LockedFile::Clock::time_point deadline,
                      const std::function<void()>& whileWaiting) {
    const auto tryOnce = [descriptor] {
        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            return LockTry::Done;
        }
        return errno == EWOULDBLOCK || errno == EINTR ? LockTry::Held : LockTry::Failed;
    };
    return PollForLock(deadline, whileWaiting, tryOnce);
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
    std::unique_ptr<WriterGate> gate = std::make_unique<WriterGate>();

    // A writer that waited for the lock may find that the file it opened has meanwhile been
    // replaced; it must then start over on the new file, or it would overwrite that writer's
    // change.
    State Open(const fs::path& name, Clock::time_point deadline,
               const std::function<void()>& whileWaiting, WriterGate& writers) {
        std::error_code error;
        path = fs::canonical(name, error);
        if (error) {
            struct stat link {};
            const bool missing = ::lstat(name.c_str(), &link) != 0 && errno == ENOENT;
            return missing ? State::Missing : State::Failed;
        }
        // O_NONBLOCK keeps a FIFO under the file's name from stalling the open.
        file = FileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (!file.IsOpen()) {
            return errno == ENOENT ? State::Replaced : State::Failed;
        }
        writers.Enter(path.parent_path(), deadline, whileWaiting);
        const LockTry locked = LockExclusive(file.Get(), deadline, whileWaiting);
        if (locked != LockTry::Done) {
            return locked == LockTry::Held ? State::Busy : State::Failed;
        }
        if (::fstat(file.Get(), &status) != 0) {
            return State::Failed;
        }
        struct stat current {};
        const bool replaced = ::stat(path.c_str(), &current) != 0 || !SameFile(current, status);
        return replaced ? State::Replaced : State::Locked;
    }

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

LockedFile::State LockedFile::Open(const fs::path& path, Clock::time_point deadline,
                                   const std::function<void()>& whileWaiting) {
    std::unique_ptr<WriterGate> gate = std::move(handle_->gate);
    handle_ = std::make_unique<Handle>();
    const State state = handle_->Open(path, deadline, whileWaiting, *gate);
    // Starting over on a replaced file, the writer keeps its place at the gate: the writer that
    // replaced the file would otherwise go first again.
    if (state != State::Replaced) {
        gate->Leave();
    }
    handle_->gate = std::move(gate);
    return state;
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
