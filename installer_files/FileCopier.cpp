#include "installer_files/FileCopier.h"

#include "platform/FileSystem.h"
#include "platform/FolderListing.h"

#include <optional>
#include <utility>

namespace kitforge {

namespace fs = std::filesystem;

CopyResult FileCopier::Run(const CopyPlan& plan, const fs::path& outputFolder) {
    written_.clear();
    readOnly_.clear();
    committed_.reset();
    if (CopyResult prepared = PrepareOutput(plan, outputFolder); !prepared.Succeeded()) {
        return prepared;
    }
    CopyResult copied = CopyAll(plan, outputFolder);
    // However the copy ended, the file committed before is put in place; its failure comes
    // first, as it happened first.
    if (CopyResult settled = SettleCommitted(); !settled.Succeeded()) {
        return settled;
    }
    return copied;
}

CopyResult FileCopier::CopyAll(const CopyPlan& plan, const fs::path& outputFolder) {
    bytesDone_ = 0;
    bytesTotal_ = plan.TotalBytes();
    for (const CopyEntry& entry : plan.Entries()) {
        if (progress_.CancelRequested()) {
            return CopyResult::Cancelled();
        }
        progress_.FileStarted(entry.name, bytesDone_, bytesTotal_);
        const std::string name = outputNames_.NameFor(entry.name);
        const FileTransfer::Placement placement = outputNames_.Contains(name)
                                                      ? FileTransfer::Placement::Replacement
                                                      : FileTransfer::Placement::NewFile;
        // The file before may still be on its way into place while this one is copied.
        CopyResult copied = CopyOne(entry, plan.SourceFolder() / PathFromText(entry.name),
                                    {outputFolder / PathFromText(name), placement});
        if (CopyResult settled = SettleCommitted(); !settled.Succeeded()) {
            return settled;
        }
        if (!copied.Succeeded()) {
            return copied;
        }
        transfer_.Commit();
        outputNames_.Add(name);
        committed_ = Committed{entry.name, name, transfer_.IsReadOnly()};
    }
    return CopyResult::Success();
}

CopyResult FileCopier::SettleCommitted() {
    if (!committed_) {
        return CopyResult::Success();
    }
    const Committed committed = *std::exchange(committed_, std::nullopt);
    if (const std::error_code error = transfer_.Settle()) {
        return CopyResult::FileFailed(committed.sourceName, error);
    }
    written_.push_back(committed.name);
    if (committed.readOnly) {
        readOnly_.push_back(committed.name);
    }
    return CopyResult::Success();
}

CopyResult FileCopier::PrepareOutput(const CopyPlan& plan, const fs::path& outputFolder) {
    // A folder that does not exist cannot be the other one; a missing source shows at its files.
    const std::optional<FileIdentity> source = IdentityOf(plan.SourceFolder());
    if (source && source == IdentityOf(outputFolder)) {
        return CopyResult::SameFolder(TextFromPath(plan.SourceFolder()),
                                      TextFromPath(outputFolder));
    }
    // Also fails when something other than a folder stands in the way.
    std::error_code error;
    fs::create_directories(outputFolder, error);
    if (error) {
        return CopyResult::FolderNotCreated(TextFromPath(outputFolder), error);
    }
    // Without the names, a copy could land beside a file it was meant to replace.
    std::error_code unlisted;
    std::vector<FolderEntry> entries = ListFolderEntries(outputFolder, unlisted);
    if (unlisted) {
        return CopyResult::FolderUnreadable(TextFromPath(outputFolder), unlisted);
    }
    // Before the names are taken, so that what a killed copy left neither stays nor counts.
    transfer_.EnterFolder(outputFolder, entries);
    outputNames_.Assign(entries);
    return CopyResult::Success();
}

CopyResult FileCopier::CopyOne(const CopyEntry& entry, const fs::path& source,
                               const Target& target) {
    const std::error_code error =
        transfer_.CopyTo(source, entry.identity, target.path, target.placement,
                         [this](std::size_t bytes) { return StepDone(bytes); });
    if (error == std::errc::operation_canceled) {
        return CopyResult::Cancelled();
    }
    return error ? CopyResult::FileFailed(entry.name, error) : CopyResult::Success();
}

// A cancel that came before a step's bytes were in drops the file, also when that step
// completes it; one that comes after the file's last byte takes effect before the next file.
bool FileCopier::StepDone(std::size_t bytes) {
    const bool cancelled = progress_.CancelRequested();
    bytesDone_ += bytes;
    progress_.BytesCopied(bytesDone_, bytesTotal_);
    return !cancelled;
}

}  // namespace kitforge
