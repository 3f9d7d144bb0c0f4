#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <system_error>

#include "platform/FileSystem.h"

namespace kitforge {

// Copies files one at a time, each with its permission bits and its access and modification
// times. A copy is written into a temporary file in the target's folder and takes the target's
// name only once complete, so a failed or cancelled copy leaves no partial file and never
// damages the file it was to replace. A copy that replaces a file is written under a temporary
// name and renamed over it; a new file, where the system allows, is written without a name and
// linked under the target's. The copies are not flushed to disk: a crash of the
// program is covered, a crash of the machine may lose recent copies. Buffers are kept from one
// file to the next; not for use by two copies at once.
//
// A copy killed before its rename leaves its named temporary file; the next transfer to enter that
// folder removes it, unless another transfer is writing there at the time (see EnterFolder).
class FileTransfer {
public:
    // The most a step copies between two reports.
    static constexpr std::size_t kStepBytes = std::size_t{1} << 20;
    // Called after each step with the bytes it copied; returning false stops the copy.
    using StepDone = std::function<bool(std::size_t bytes)>;

    FileTransfer();
    ~FileTransfer();
    FileTransfer(const FileTransfer&) = delete;
    FileTransfer& operator=(const FileTransfer&) = delete;

    // Takes folder as the one the following copies are written into. When no other transfer is
    // writing there, first removes the temporary files that killed copies left in it, files of
    // the transfer's own naming only. Then holds a share of the folder until another folder is
    // taken or the transfer is destroyed, so that a transfer entering it meanwhile leaves this
    // one's temporary files alone. Last, tries whether new files can be written there without a
    // name. Nothing here makes a copy fail: where the folder cannot be held, nothing is removed
    // and new files get temporary names.
    void EnterFolder(const std::filesystem::path& folder);

    // Opens the next source, closing any earlier one; a pipe under its name is never waited for.
    std::error_code Open(const std::filesystem::path& source);
    // Of the open source, as it was when opened.
    bool IsRegularFile() const;
    std::uint64_t Size() const;
    FileIdentity Identity() const;
    // Whether its owner may not write it: a copy then is read-only too.
    bool IsReadOnly() const;

    // Whether the caller found a file under the target's name when it listed the folder.
    enum class Placement { NewFile, Replacement };

    // Copies the open source to target, replacing a file there, also one that came since the
    // listing. Returns the cause of a failure, or std::errc::operation_canceled when stepDone
    // stopped the copy.
    std::error_code CopyTo(const std::filesystem::path& target, Placement placement,
                           const StepDone& stepDone);

private:
    struct Source;
    std::unique_ptr<Source> source_;
    struct Buffers;
    std::unique_ptr<Buffers> buffers_;
    struct FolderHold;
    std::unique_ptr<FolderHold> folder_;
};

}  // namespace kitforge
