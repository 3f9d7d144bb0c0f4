#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/LockPolling.h"
#include "platform/posix/FileHandle.h"

namespace kitforge {

// One try for an exclusive flock on descriptor, without waiting.
LockTry TryExclusiveFlock(int descriptor);

// The gate that writers of the files in one folder pass, one at a time, on their way to a
// file's lock: a writer holds it while it waits for the file's lock and lets go once it has
// that lock. A holder that has just let go of the file's lock must then pass the gate again,
// behind the writer already waiting there, so no writer can keep another out by taking the lock
// again at once. The gate is an flock on the folder, which outlives every replacement of the
// files in it; a folder that cannot be opened or locked so has no gate, and its writers meet
// at the file's lock alone.
class WriterGate {
public:
    // Passes the gate of folder, waiting until deadline and calling whileWaiting between tries.
    // Holding the gate of that folder already, it returns at once. False only when the deadline
    // passed while another writer held the gate.
    bool Enter(const std::filesystem::path& folder, std::chrono::steady_clock::time_point deadline,
               const std::function<void()>& whileWaiting);
    void Leave();

private:
    std::filesystem::path folder_;
    FileHandle gate_;
};

}  // namespace kitforge
