#include "platform/posix/WriterGate.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

namespace kitforge {

LockTry TryExclusiveFlock(int descriptor) {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        return LockTry::Done;
    }
    return errno == EWOULDBLOCK || errno == EINTR ? LockTry::Held : LockTry::Failed;
}

bool WriterGate::Enter(const std::filesystem::path& folder,
                       std::chrono::steady_clock::time_point deadline,
                       const std::function<void()>& whileWaiting) {
    if (gate_.IsOpen() && folder_ == folder) {
        return true;
    }
    Leave();
    FileHandle gate(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!gate.IsOpen()) {
        return true;
    }
    const LockTry outcome =
        PollForLock(deadline, whileWaiting, [&gate] { return TryExclusiveFlock(gate.Get()); });
    if (outcome == LockTry::Done) {
        folder_ = folder;
        gate_ = std::move(gate);
    }
    return outcome != LockTry::Held;
}

// Closing the folder lets go of its flock.
void WriterGate::Leave() {
    gate_.Close();
    folder_.clear();
}

}  // namespace kitforge
