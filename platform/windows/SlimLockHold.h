#pragma once

#include <windows.h>

namespace kitforge {

// Holds a slim reader/writer lock exclusively for the lifetime of the object. With the
// system's condition variables (SleepConditionVariableSRW) it takes the place of std::mutex and
// std::condition_variable where threads hand work to each other often: under Wine the slim
// lock and condition wait and wake without a call to the Wine server, which the threads
// runtime's mutex and condition variable make whenever a thread waits or is woken.
class SlimLockHold {
public:
    explicit SlimLockHold(SRWLOCK& lock);
    ~SlimLockHold();
    SlimLockHold(const SlimLockHold&) = delete;
    SlimLockHold& operator=(const SlimLockHold&) = delete;

private:
    SRWLOCK& lock_;
};

}  // namespace kitforge
