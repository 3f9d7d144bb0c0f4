#pragma once

#include "platform/LockedFile.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace kitforge {

// One file on disk, read whole and changed only by replacing it with complete new contents.
// The path is looked up as ResolveOptionsFileName does, and symbolic links are followed: the
// link stays and its target is replaced. An update holds the file as a LockedFile for its whole
// read-modify-write, so concurrent updates from any process never lose each other's changes;
// reads take no lock, as a replaced file is never seen half written. A writer killed at any
// moment leaves the file either as it was or wholly replaced; a complete temporary file that a
// kill leaves beside it is removed by the next update of the file.
class ProfileFile {
public:
    // How long an update waits for another program's lock on the file before it fails.
    static constexpr std::chrono::milliseconds kDefaultLockWait = LockWait::kDefaultTimeout;
    // The largest file read or edited. Real options files hold a few KB; a larger one is not
    // one, and reading it whole at every read would stall the wizard.
    static constexpr std::uint64_t kMaxBytes = std::uint64_t{8} << 20;

    enum class EditOutcome { Keep, Replace, Refuse };
    // How an update ended: Busy when another holder kept the file locked for the whole lock
    // wait, Failed for every other failure.
    enum class UpdateResult { Done, Failed, Busy };
    // Receives the file's current contents (empty for a missing file) and may change them.
    // Keep leaves the file as it is, Replace writes the changed contents, Refuse fails.
    using Edit = std::function<EditOutcome(std::string& contents)>;
    // Test seam: called with the path of the finished temporary file just before it is renamed
    // over the file. Returning false makes the update fail there, as a failed rename would.
    using BeforeReplace = std::function<bool(const std::string& temporaryPath)>;

    explicit ProfileFile(std::string path, std::chrono::milliseconds lockWait = kDefaultLockWait);
    // An update waits for another program's lock until the wait's deadline, or lockWait from
    // its start where the wait has none.
    ProfileFile(std::string path, LockWait wait,
                std::chrono::milliseconds lockWait = kDefaultLockWait);

    // Whether a file is one that this class reads and edits: one that lies in the folder of
    // its name (a link leading into another folder is refused) and holds at most kMaxBytes.
    static bool IsAcceptable(const std::filesystem::path& name);

    // The file's contents, or nothing if it is missing, not a regular file, not acceptable
    // (see IsAcceptable) or unreadable.
    std::optional<std::string> Read() const;

    // Runs edit on the locked file's contents and puts the result in the file's place with
    // LockedFile::Replace. While it holds the lock it first removes the temporary files of this
    // file that killed writers left. A missing file is never created: it is edited as empty,
    // and only an edit that keeps that succeeds.
    // Returns true if the edit kept or replaced the contents (an edit that keeps them succeeds
    // on a read-only file too); false, with the file left as it was, if edit refuses, the path
    // is empty, the folder is missing, the file is missing and the edit would write, the file
    // is not a regular file or not acceptable, its mode lacks the owner's write permission or
    // it is otherwise not writable and the edit would write, the edited contents would hold
    // more than kMaxBytes, another holder keeps the file locked for longer than the lock wait,
    // or any step of the replacement fails.
    bool Update(const Edit& edit, const BeforeReplace& beforeReplace = {}) const;
    // Update, telling a lock that was not had in time (Busy) from the other failures.
    UpdateResult UpdateTelling(const Edit& edit, const BeforeReplace& beforeReplace = {}) const;

private:
    std::string path_;
    std::chrono::milliseconds lockWait_;
    LockWait wait_;
};

}  // namespace kitforge
