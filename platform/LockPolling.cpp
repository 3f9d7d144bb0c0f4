/*
 * Makes a try before it looks at the clock, so a deadline already past still gets one try, and a
 * Done or Failed outcome returns without waiting.
 */
#include "platform/LockPolling.h"

#include <thread>

namespace kitforge {

LockTry PollForLock(std::chrono::steady_clock::time_point deadline,
                    const std::function<void()>& whileWaiting,
                    const std::function<LockTry()>& tryOnce) {
    for (;;) {
        const LockTry outcome = tryOnce();
        if (outcome != LockTry::Held || std::chrono::steady_clock::now() >= deadline) {
            return outcome;
        }
        if (whileWaiting) {
            whileWaiting();
        }
        std::this_thread::sleep_for(kLockPoll);
    }
}

}  // namespace kitforge
