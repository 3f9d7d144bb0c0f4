#pragma once

#include "platform/FileSystem.h"
#include "platform/posix/FileHandle.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

namespace kitforge {

// The gate that writers of the files in one folder pass, one at a time, on their way to a
// file's lock: a writer holds it while it waits for the file's lock and lets go once it has
// that lock. A holder that has just let go of the file's lock must then pass the gate again,
// behind the writer already waiting there, so no writer can keep another out by taking the lock
// again at once. The gate is a name in the system's abstract socket namespace made from the
// folder's identity: it outlives every replacement of the files in the folder, makes no file,
// takes no lock that others take on the folder, and is let go by the system when its holder
// ends. Where no such name can be bound, writers meet at the file's lock alone.
class WriterGate {
public:
    // Waits until this writer holds the gate of folder or the deadline passes, calling
    // whileWaiting between tries; holding the gate of that folder already, it returns at once.
    // Either way the writer goes on to the file's lock, which has the last word: a gate held
    // for ever by another program costs one wait, never the write.
    void Enter(const std::filesystem::path& folder, std::chrono::steady_clock::time_point deadline,
               const std::function<void()>& whileWaiting);
    void Leave();

private:
    std::optional<FileIdentity> folder_;
    FileHandle gate_;
};

}  // namespace kitforge
