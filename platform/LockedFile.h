#pragma once

#include "platform/FileSystem.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// How long a writer waits for another program's lock on a file, and what the program does
// while it waits. Without a deadline each update waits its own default time.
struct LockWait {
    using Clock = std::chrono::steady_clock;
    // How long a write waits where nothing else is said: such locks last as long as one write,
    // so a longer wait means the holder is stuck.
    static constexpr std::chrono::milliseconds kDefaultTimeout{2000};

    std::optional<Clock::time_point> deadline;
    // Called between two tries for the lock, so that a waiting program can keep its windows
    // painted; empty for nothing.
    std::function<void()> whileWaiting;
};

// One file held open under an exclusive lock for a read-modify-write. Every process that
// updates the file through a LockedFile waits for the others, so none loses another's change,
// and a file is replaced whole: a writer killed at any moment leaves it as it was or wholly
// replaced (Replace names the one exception). Closing (destroying) the object releases the lock.
class LockedFile {
public:
    using Clock = LockWait::Clock;
    enum class State {
        Locked,    // the file is open and locked
        Missing,   // nothing stands under the name
        Replaced,  // another writer replaced the file while this one waited: open it again
        Busy,      // another holder kept the file locked until the deadline
        Failed,    // the file cannot be opened or locked
    };
    // Test seam: called with the path of the finished temporary file just before it takes the
    // file's place. Returning false makes the replacement fail there.
    using BeforeReplace = std::function<bool(const std::filesystem::path& temporary)>;

    LockedFile();
    ~LockedFile();
    LockedFile(const LockedFile&) = delete;
    LockedFile& operator=(const LockedFile&) = delete;

    // Opens the file that path leads to (links followed) and waits until deadline for its lock,
    // calling whileWaiting (if any) between tries. Writers are served in turn: one that waits
    // comes before the holder's next update of the file. After Replaced, calling Open again on
    // the same object keeps this writer's turn.
    State Open(const std::filesystem::path& path, Clock::time_point deadline,
               const std::function<void()>& whileWaiting = {});

    // These need an open file. The path is the file itself, links resolved.
    const std::filesystem::path& Path() const;
    FileIdentity Identity() const;
    std::uint64_t Size() const;
    bool IsRegularFile() const;
    // A regular file whose read-only attribute is clear and that this process may write.
    bool IsWritable() const;
    // Appends the file's contents from its current position; false on a read error.
    bool ReadAll(std::string& contents);

    // Removes the temporary files that writers of this file, killed before their replacement,
    // left in its folder. Files of any other name are never touched.
    void RemoveStaleTemporaries() const;

    // Puts contents in the file's place in one step, through a temporary file in its folder that
    // is on disk before it takes the name and has the file's permissions and, where this process
    // may give it away, its owner. False, with the file as it was, when any step fails.
    // Where the folder lets this process make no file while the file itself is writable, the
    // file is rewritten in place under the lock and flushed to disk instead: the one case in
    // which a crash during the write can leave the file half written. That path refuses a
    // file with more than one name (another name may lie in another folder) and one for whose
    // new contents the disk has no room; a write that fails part-way puts the old bytes back.
    bool Replace(std::string_view contents, const BeforeReplace& beforeReplace) const;

private:
    struct Handle;
    std::unique_ptr<Handle> handle_;
};

}  // namespace kitforge
