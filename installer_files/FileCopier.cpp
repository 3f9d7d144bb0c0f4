#include "installer_files/FileCopier.h"

#include <optional>

#include "platform/FileSystem.h"

namespace kitforge {

namespace fs = std::filesystem;

CopyResult FileCopier::Run(const CopyPlan& plan, const fs::path& outputFolder) {
    written_.clear();
    readOnly_.clear();
    if (CopyResult prepared = PrepareOutput(plan, outputFolder); !prepared.Succeeded()) {
        return prepared;
    }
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
        CopyResult copied = CopyOne(entry, plan.SourceFolder() / PathFromText(entry.name),
                                    {outputFolder / PathFromText(name), placement});
        if (!copied.Succeeded()) {
            return copied;
        }
        outputNames_.Add(name);
        written_.push_back(name);
        if (transfer_.IsReadOnly()) {
            readOnly_.push_back(name);
        }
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
    // Before the names are read, so that what a killed copy left neither stays nor counts.
    transfer_.EnterFolder(outputFolder);
    // Without the names, a copy could land beside a file it was meant to replace.
    if (std::error_code unlisted = outputNames_.Read(outputFolder)) {
        return CopyResult::FolderUnreadable(TextFromPath(outputFolder), unlisted);
    }
    return CopyResult::Success();
}

CopyResult FileCopier::CopyOne(const CopyEntry& entry, const fs::path& source,
                               const Target& target) {
    const std::string& name = entry.name;
    if (std::error_code opened = transfer_.Open(source)) {
        return CopyResult::FileFailed(name, opened);
    }
    if (!transfer_.IsRegularFile()) {
        return CopyResult::FileFailed(name, "it is no longer a regular file");
    }
    // Only the file the plan checked is copied: a link put in its place since, to a file
    // outside the source folder or anywhere else, is not followed.
    if (transfer_.Identity() != entry.identity) {
        return CopyResult::FileFailed(name, "another file has taken its place");
    }
    fileBytes_ = 0;
    fileSize_ = transfer_.Size();
    const std::error_code error = transfer_.CopyTo(
        target.path, target.placement, [this](std::size_t bytes) { return StepDone(bytes); });
    if (error == std::errc::operation_canceled) {
        return CopyResult::Cancelled();
    }
    return error ? CopyResult::FileFailed(name, error) : CopyResult::Success();
}

// Once a file's last byte is in, its copy is completed even if a cancel has come: the cancel
// then takes effect before the next file.
bool FileCopier::StepDone(std::size_t bytes) {
    bytesDone_ += bytes;
    fileBytes_ += bytes;
    progress_.BytesCopied(bytesDone_, bytesTotal_);
    return fileBytes_ >= fileSize_ || !progress_.CancelRequested();
}

}  // namespace kitforge
