#pragma once

#include <chrono>
#include <functional>

namespace kitforge {

// How long a waiting writer sleeps between two tries for a lock: short, so that a lock let
// go is soon taken by the writer that waited for it.
inline constexpr std::chrono::milliseconds kLockPoll{1};

// What one try for a lock found: the lock is had, someone else holds it, or it cannot be had.
enum class LockTry { Done, Held, Failed };

// Tries for a lock until a try is Done or Failed, or the deadline passes; between tries it
// calls whileWaiting (if any) and sleeps a moment. Returns the last try's outcome: Held when the
// deadline passed with the lock still held by someone else. Polling rather than blocking lets
// a holder that never lets go make the wait end in time.
LockTry PollForLock(std::chrono::steady_clock::time_point deadline,
                    const std::function<void()>& whileWaiting,
                    const std::function<LockTry()>& tryOnce);

}  // namespace kitforge
