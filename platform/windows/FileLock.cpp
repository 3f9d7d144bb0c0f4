#include "platform/windows/FileLock.h"

namespace kitforge {

namespace {

// 2^62: past the end of every file a disk holds, and still a positive offset for the systems
// that emulate these locks over signed ones.
constexpr DWORD kLockOffsetHigh = 0x40000000;

OVERLAPPED LockPlace() {
    OVERLAPPED place{};
    place.Offset = 0;
    place.OffsetHigh = kLockOffsetHigh;
    return place;
}

}  // namespace

bool TryLockFile(HANDLE file, LockKind kind, bool& waitable) {
    OVERLAPPED place = LockPlace();
    DWORD flags = LOCKFILE_FAIL_IMMEDIATELY;
    if (kind == LockKind::Exclusive) {
        flags |= LOCKFILE_EXCLUSIVE_LOCK;
    }
    if (::LockFileEx(file, flags, 0, 1, 0, &place) != 0) {
        waitable = false;
        return true;
    }
    const DWORD error = ::GetLastError();
    waitable = error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING;
    return false;
}

void UnlockFile(HANDLE file) {
    OVERLAPPED place = LockPlace();
    ::UnlockFileEx(file, 0, 1, 0, &place);
}

}  // namespace kitforge
