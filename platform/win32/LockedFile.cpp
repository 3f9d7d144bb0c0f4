#include "platform/LockedFile.h"

#include <windows.h>

#include <thread>

#include "platform/win32/FileHandle.h"
#include "platform/win32/FileLock.h"
#include "platform/win32/TemporaryFile.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kLockPoll{10};

// Polls rather than blocks, so that a holder that never lets go makes the write fail in time.
bool LockExclusive(HANDLE file, LockedFile::Clock::time_point deadline,
                   const std::function<void()>& whileWaiting) {
    bool waitable = false;
    while (!TryLockFile(file, LockKind::Exclusive, waitable)) {
        if (!waitable || LockedFile::Clock::now() >= deadline) {
            return false;
        }
        if (whileWaiting) {
            whileWaiting();
        }
        std::this_thread::sleep_for(kLockPoll);
    }
    return true;
}

bool IsMissing(const fs::path& path) {
    if (::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return false;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

struct LockedFile::Handle {
    fs::path path;
    FileHandle file;
    BY_HANDLE_FILE_INFORMATION information{};

    // A crash between the first write and the flush leaves a file of old and new bytes: only
    // for a folder in which no temporary file can be made. The lock lies beyond the data, so
    // this second handle may write it.
    bool RewriteInPlace(std::string_view contents) const {
        const FileHandle writer = FileHandle::Open(path, GENERIC_WRITE, kShareAll, OPEN_EXISTING);
        return writer.IsOpen() && writer.WriteAll(contents) && ::SetEndOfFile(writer.Get()) != 0 &&
               ::FlushFileBuffers(writer.Get()) != 0;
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
        return IsMissing(path) ? State::Missing : State::Failed;
    }
    // Shared for every use, so that another writer's ReplaceFileW can take the file's place
    // while this handle waits on it.
    handle_->file = FileHandle::Open(handle_->path, GENERIC_READ, kShareAll, OPEN_EXISTING);
    if (!handle_->file.IsOpen()) {
        return IsMissing(handle_->path) ? State::Replaced : State::Failed;
    }
    if (!LockExclusive(handle_->file.Get(), deadline, whileWaiting)) {
        return State::Failed;
    }
    // Looked at once locked, when no writer changes the file any more.
    const auto information = handle_->file.Information();
    if (!information) {
        return State::Failed;
    }
    handle_->information = *information;
    const std::optional<FileIdentity> current = IdentityOf(handle_->path);
    const bool replaced = !current || *current != IdentityOfInformation(handle_->information);
    return replaced ? State::Replaced : State::Locked;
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
        return temporary.OpenError() == ERROR_ACCESS_DENIED && handle_->RewriteInPlace(contents);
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
