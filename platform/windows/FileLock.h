#pragma once

#include <windows.h>

namespace kitforge {

// The lock that writers of a file take through LockFileEx. It covers one byte far beyond any
// real file's end: a lock on Windows also refuses other handles' reads and writes of the bytes
// it covers, and readers must never wait for a writer.
enum class LockKind { Shared, Exclusive };

// Takes the lock without waiting; false when another handle holds a lock that excludes it or
// the handle cannot be locked. waitable is set when only another holder stood in the way.
bool TryLockFile(HANDLE file, LockKind kind, bool& waitable);
void UnlockFile(HANDLE file);

}  // namespace kitforge
