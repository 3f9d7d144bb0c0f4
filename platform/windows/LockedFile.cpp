#include "platform/LockedFile.h"

#include "platform/LockPolling.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/FileLock.h"
#include "platform/windows/InPlaceRewrite.h"
#include "platform/windows/SystemPath.h"
#include "platform/windows/TemporaryFile.h"
#include "platform/windows/WriterGate.h"

#include <windows.h>

#include <algorithm>
#include <thread>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// ReplaceFileW leaves a moment in which the name stands for no file (under Wine, and nothing
// promises otherwise on Windows): a file found missing is looked for again for this long
// before it counts as missing, so that a writer never takes another's replacement for a
// deleted file.
constexpr std::chrono::milliseconds kVanishedWait{50};
constexpr std::chrono::milliseconds kVanishedPoll{1};

LockTry LockExclusive(HANDLE file, LockedFile::Clock::time_point deadline,
                      const std::function<void()>& whileWaiting) {
    const auto tryOnce = [file] {
        bool waitable = false;
        if (TryLockFile(file, LockKind::Exclusive, waitable)) {
            return LockTry::Done;
        }
        return waitable ? LockTry::Held : LockTry::Failed;
    };
    return PollForLock(deadline, whileWaiting, tryOnce);
}

bool IsNotFound(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

bool IsMissing(const fs::path& path) {
    return ::GetFileAttributesW(SystemPath(path).c_str()) == INVALID_FILE_ATTRIBUTES &&
           IsNotFound(::GetLastError());
}

}  // namespace

struct LockedFile::Handle {
    fs::path path;
    FileHandle file;
    BY_HANDLE_FILE_INFORMATION information{};
    // Set when the file was not found, which may be a replacement under way.
    bool vanished = false;
    std::unique_ptr<WriterGate> gate = std::make_unique<WriterGate>();

    // A writer that waited for the lock may find that the file it opened has meanwhile been
    // replaced; it must then start over on the new file, or it would overwrite that writer's
    // change.
    State Open(const fs::path& name, Clock::time_point deadline,
               const std::function<void()>& whileWaiting, WriterGate& writers) {
        std::error_code error;
        path = fs::canonical(name, error);
        if (error) {
            vanished = error == std::errc::no_such_file_or_directory;
            return IsMissing(name) ? State::Missing : State::Failed;
        }
        // Shared for every use, so that another writer's ReplaceFileW can take the file's place
        // while this handle waits on it.
        file = FileHandle::Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING);
        if (!file.IsOpen()) {
            return IsNotFound(::GetLastError()) ? State::Replaced : State::Failed;
        }
        writers.Enter(path.parent_path(), deadline, whileWaiting);
        const LockTry lock = LockExclusive(file.Get(), deadline, whileWaiting);
        if (lock != LockTry::Done) {
            return lock == LockTry::Held ? State::Busy : State::Failed;
        }
        // Looked at once locked, when no writer changes the file any more.
        const auto locked = file.Information();
        if (!locked) {
            return State::Failed;
        }
        information = *locked;
        const std::optional<FileIdentity> current = IdentityOf(path);
        const bool replaced = !current || *current != IdentityOfInformation(information);
        return replaced ? State::Replaced : State::Locked;
    }
};

LockedFile::LockedFile() : handle_(std::make_unique<Handle>()) {}

LockedFile::~LockedFile() = default;

LockedFile::State LockedFile::Open(const fs::path& path, Clock::time_point deadline,
                                   const std::function<void()>& whileWaiting) {
    std::unique_ptr<WriterGate> gate = std::move(handle_->gate);
    const Clock::time_point lookedFor = std::min(deadline, Clock::now() + kVanishedWait);
    State state = State::Failed;
    for (;;) {
        handle_ = std::make_unique<Handle>();
        state = handle_->Open(path, deadline, whileWaiting, *gate);
        if (!handle_->vanished || Clock::now() >= lookedFor) {
            break;
        }
        std::this_thread::sleep_for(kVanishedPoll);
    }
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
    return IdentityOfInformation(handle_->information);
}

std::uint64_t LockedFile::Size() const {
    return SizeOfInformation(handle_->information);
}

bool LockedFile::IsRegularFile() const {
    return kitforge::IsRegularFile(handle_->file, handle_->information);
}

// The read-only attribute protects the file from every writer, as the owner's write bit does
// elsewhere; and the file must open for writing for this process.
bool LockedFile::IsWritable() const {
    if (!IsRegularFile() ||
        (handle_->information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    return FileHandle::Open(handle_->path, GENERIC_WRITE, kShareAll, OPEN_EXISTING).IsOpen();
}

bool LockedFile::ReadAll(std::string& contents) {
    return handle_->file.ReadAll(contents);
}

void LockedFile::RemoveStaleTemporaries() const {
    // The lock shuts out every other writer of this file, so no dot-file of it is in use now.
    TemporaryFile::RemoveStale(handle_->path);
}

bool LockedFile::Replace(std::string_view contents, const BeforeReplace& beforeReplace) const {
    TemporaryFile temporary(handle_->path);
    if (!temporary.IsOpen()) {
        return temporary.OpenError() == ERROR_ACCESS_DENIED &&
               RewriteInPlace(handle_->path, handle_->information, contents);
    }
    if (!temporary.Finish(contents)) {
        return false;
    }
    if (beforeReplace && !beforeReplace(temporary.Path())) {
        return false;
    }
    return temporary.CommitOver(handle_->path);
}

}  // namespace kitforge
