/*
 * Acquires in the constructor and releases in the destructor; slim locks are not recursive, so
 * nesting two holds of one lock on a thread deadlocks.
 */
#include "platform/windows/SlimLockHold.h"

namespace kitforge {

SlimLockHold::SlimLockHold(SRWLOCK& lock) : lock_(lock) {
    ::AcquireSRWLockExclusive(&lock_);
}

SlimLockHold::~SlimLockHold() {
    ::ReleaseSRWLockExclusive(&lock_);
}

}  // namespace kitforge
