#include "options/ProfileFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>
#include <thread>

#include "options/FileHandle.h"
#include "options/OptionsFileName.h"
#include "options/TemporaryFile.h"

namespace kitforge {

namespace {

// Each retry follows a replacement by another writer, so this bound is never reached in use;
// it only keeps a pathological file system from looping for ever.
constexpr int kMaxAttempts = 1000;
constexpr std::chrono::milliseconds kLockPoll{10};

using Clock = std::chrono::steady_clock;

enum class LockState { Locked, Missing, Stale, Failed };
enum class MissingStep { Succeeded, Failed, Retry };

struct FileId {
    dev_t device = 0;
    ino_t inode = 0;
};

struct LockedTarget {
    std::string path;  // the file itself, with symbolic links resolved
    FileHandle handle;
    struct stat status {};
};

bool SameFile(const struct stat& status, FileId id) {
    return status.st_dev == id.device && status.st_ino == id.inode;
}

FileId IdOf(const struct stat& status) {
    return FileId{status.st_dev, status.st_ino};
}

bool ReadAll(int descriptor, std::string& contents) {
    std::array<char, 65536> buffer{};
    for (;;) {
        const ssize_t count = ::read(descriptor, buffer.data(), buffer.size());
        if (count > 0) {
            contents.append(buffer.data(), static_cast<std::size_t>(count));
        } else if (count == 0) {
            return true;
        } else if (errno != EINTR) {
            return false;
        }
    }
}

FileHandle OpenForReading(const std::string& path) {
    // O_NONBLOCK keeps a FIFO under the file's name from stalling the open.
    return FileHandle(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
}

// Polls rather than blocks, so that a holder that never lets go makes the write fail in time.
bool LockExclusive(int descriptor, Clock::time_point deadline) {
    while (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            return false;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

// A writer that waited for the lock may find that the file it opened has meanwhile been
// replaced; it must then start over on the new file, or it would overwrite that writer's change.
LockState LockTarget(const std::string& name, Clock::time_point deadline, LockedTarget& target) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::canonical(name, error);
    if (error) {
        struct stat link {};
        const bool missing = ::lstat(name.c_str(), &link) != 0 && errno == ENOENT;
        return missing ? LockState::Missing : LockState::Failed;
    }
    target.path = real.string();
    target.handle = OpenForReading(target.path);
    if (!target.handle.IsOpen()) {
        return errno == ENOENT ? LockState::Stale : LockState::Failed;
    }
    struct stat current {};
    if (!LockExclusive(target.handle.Get(), deadline) ||
        ::fstat(target.handle.Get(), &target.status) != 0) {
        return LockState::Failed;
    }
    const bool replaced =
        ::stat(target.path.c_str(), &current) != 0 || !SameFile(current, IdOf(target.status));
    return replaced ? LockState::Stale : LockState::Locked;
}

// Read-only means the owner's write bit is clear, whoever runs the program, so that a
// privileged process does not overwrite a file its owner protected.
bool IsWritable(const LockedTarget& target) {
    const mode_t mode = target.status.st_mode;
    return S_ISREG(mode) && (mode & S_IWUSR) != 0 && ::access(target.path.c_str(), W_OK) == 0;
}

bool FolderExists(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(name).parent_path();
    std::error_code error;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, error);
}

enum class Replacement { Done, Failed, NotLinkable };

Replacement Replace(const LockedTarget& target, const std::string& contents,
                    const ProfileFile::BeforeReplace& beforeReplace, TemporaryFile::Kind kind) {
    TemporaryFile temporary(target.path, kind);
    if (!temporary.Finish(contents, target.status)) {
        return Replacement::Failed;
    }
    const bool unnamed = temporary.IsUnnamed();
    if (!temporary.Name(target.path)) {
        return unnamed ? Replacement::NotLinkable : Replacement::Failed;
    }
    if (beforeReplace && !beforeReplace(temporary.Path())) {
        return Replacement::Failed;
    }
    return temporary.CommitOver(target.path) ? Replacement::Done : Replacement::Failed;
}

bool EditLocked(const LockedTarget& target, const ProfileFile::Edit& edit,
                const ProfileFile::BeforeReplace& beforeReplace) {
    std::string contents;
    if (!IsWritable(target) || !ReadAll(target.handle.Get(), contents)) {
        return false;
    }
    // The lock shuts out every other writer of this file, so no dot-file of it is in use now.
    TemporaryFile::RemoveStale(target.path);
    const ProfileFile::EditOutcome outcome = edit(contents);
    if (outcome != ProfileFile::EditOutcome::Replace) {
        return outcome == ProfileFile::EditOutcome::Keep;
    }
    Replacement done = Replace(target, contents, beforeReplace, TemporaryFile::Kind::Unnamed);
    if (done == Replacement::NotLinkable) {
        // Some systems make unnamed files but let no unprivileged process link them.
        done = Replace(target, contents, beforeReplace, TemporaryFile::Kind::Named);
    }
    return done == Replacement::Done;
}

// A missing file is first created empty, then locked and edited like any other, so that
// concurrent writers still meet at one lock. The empty file is remembered so that a failed
// write can remove it again.
MissingStep StartMissing(const std::string& name, const ProfileFile::Edit& edit,
                         std::optional<FileId>& created) {
    std::string contents;
    const ProfileFile::EditOutcome outcome = edit(contents);
    if (outcome != ProfileFile::EditOutcome::Replace) {
        const bool kept = outcome == ProfileFile::EditOutcome::Keep && FolderExists(name);
        return kept ? MissingStep::Succeeded : MissingStep::Failed;
    }
    FileHandle file(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666));
    if (!file.IsOpen()) {
        return errno == EEXIST ? MissingStep::Retry : MissingStep::Failed;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) == 0) {
        created = IdOf(status);
    }
    return MissingStep::Retry;
}

void RemoveIfCreated(const LockedTarget& target, const std::optional<FileId>& created) {
    if (created && SameFile(target.status, *created) && target.status.st_size == 0) {
        ::unlink(target.path.c_str());
    }
}

}  // namespace

ProfileFile::ProfileFile(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

std::optional<std::string> ProfileFile::Read() const {
    if (path_.empty()) {
        return std::nullopt;
    }
    const FileHandle file = OpenForReading(ResolveOptionsFileName(path_));
    struct stat status {};
    std::string contents;
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode) ||
        !ReadAll(file.Get(), contents)) {
        return std::nullopt;
    }
    return contents;
}

bool ProfileFile::Update(const Edit& edit, const BeforeReplace& beforeReplace) const {
    if (path_.empty()) {
        return false;
    }
    std::optional<FileId> created;
    const Clock::time_point deadline = Clock::now() + lockWait_;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::string name = ResolveOptionsFileName(path_);
        LockedTarget target;
        const LockState state = LockTarget(name, deadline, target);
        if (state == LockState::Locked) {
            const bool done = EditLocked(target, edit, beforeReplace);
            if (!done) {
                RemoveIfCreated(target, created);
            }
            return done;
        }
        if (state == LockState::Failed) {
            return false;
        }
        if (state == LockState::Missing) {
            const MissingStep step = StartMissing(name, edit, created);
            if (step != MissingStep::Retry) {
                return step == MissingStep::Succeeded;
            }
        }
    }
    return false;
}

}  // namespace kitforge
