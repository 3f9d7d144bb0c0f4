#pragma once

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/SourceChange.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>
#include <vector>

namespace kitforge {

// Copies files one at a time, each with its attributes and its access and modification times.
// A copy is written into a temporary file in the target's folder and takes the target's name
// only once complete, so a failed or cancelled copy leaves no partial file and never damages the
// file it was to replace. A copy that replaces a file is written under a temporary name and
// renamed over it; a new file, where the system allows, is written without a name and linked
// under the target's. The copies are not flushed to disk: a crash of the program is covered, a
// crash of the machine may lose recent copies. Buffers are kept from one file to the next; not
// for use by two copies at once.
//
// POSIX systems copy through the transfer's own steps of at most kStepBytes. Windows copies
// through the system's own copy (CopyFileExW), which picks its steps; Wine's reports none, so
// there the one report of a file comes once its copy is complete.
//
// A copy killed before its rename leaves its named temporary file; the next transfer to enter that
// folder removes it, unless another transfer is writing there at the time (see EnterFolder).
class FileTransfer {
public:
    // The most a step of the transfer's own copy takes between two reports.
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;
    // Called after each step with the bytes it copied; returning false stops the copy, and the
    // file is dropped, also when that step brought its last byte.
    using StepDone = std::function<bool(std::size_t bytes)>;

    FileTransfer();
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    // Takes folder as the one the following copies are written into; entries are its entries as
    // the caller has just listed them. When no other transfer is writing there, first removes
    // the temporary files that killed copies left in it, files of the transfer's own naming
    // only, and takes them out of entries. Then holds a share of the folder until another folder is
    // taken or the transfer is destroyed, so that a transfer entering it meanwhile leaves this
    // one's temporary files alone. Last, tries whether new files can be written there without a
    // name. Nothing here makes a copy fail: where the folder cannot be held, nothing is removed
    // and new files get temporary names.
    void EnterFolder(const std::filesystem::path& folder, std::vector<FolderEntry>& entries);

    // Whether the caller found a file under the target's name when it listed the folder.
    enum class Placement { NewFile, Replacement };

    // Copies the file at source, which must still be the regular file of the given identity,
    // into a temporary file for target; a pipe under the source's name is never waited for.
    // Commit then puts it in place. An earlier copy may still be on its way into place
    // meanwhile. Returns the cause of a failure, and the copy is dropped then:
    // std::errc::operation_canceled when stepDone stopped the copy, SourceChange::NotRegularFile
    // or SourceChange::OtherFile when another kind of file or another file stands under the
    // source's name, otherwise the system's own error.
    std::error_code CopyTo(const std::filesystem::path& source, const FileIdentity& identity,
                           const std::filesystem::path& target, Placement placement,
                           const StepDone& stepDone);
    // Whether the last completed copy is read-only, as its source was: its owner may not write it.
    bool IsReadOnly() const { return readOnly_; }

    // Puts the last completed copy in place under its target's name, replacing a file there,
    // also one that came since the listing. The commit before must have been settled: one still
    // on its way is waited for, and its outcome is lost. Under Wine a rename costs about as much as
    // copying a small file, so on Windows the move runs on a thread of the transfer's own while the
    // caller copies the next file; elsewhere it is done before this returns.
    void Commit();
    // Waits until the committed copy is in place. Returns why it could not be put there: the
    // copy is removed then and whatever stands at its target is untouched. Nothing is on its
    // way when no Commit came since the last Settle.
    std::error_code Settle();

private:
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
    struct FolderHold;
    std::unique_ptr<FolderHold> folder_;
    struct Commits;
    std::unique_ptr<Commits> commits_;
    bool readOnly_ = false;
};

}  // namespace kitforge
