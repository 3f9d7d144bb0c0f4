#include "installer_files/FileCopier.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "installer_files/StagingFile.h"
#include "options/FileHandle.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
}

// A pipe put in place of a planned file must not block the open.
FileHandle OpenSource(const fs::path& source) {
    return FileHandle(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
}

// Permission bits as they stand, without set-user-ID and the like, and the source's times.
std::error_code CopyAttributes(int to, const struct stat& source) {
    if (::fchmod(to, source.st_mode & 0777) != 0) {
        return LastError();
    }
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    if (::futimens(to, times) != 0) {
        return LastError();
    }
    return {};
}

}  // namespace

CopyResult FileCopier::Run(const CopyPlan& plan, const fs::path& outputFolder) {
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
        CopyResult copied = CopyOne(plan.SourceFolder() / entry.name, outputFolder, entry.name);
        if (!copied.Succeeded()) {
            return copied;
        }
    }
    return CopyResult::Success();
}

CopyResult FileCopier::PrepareOutput(const CopyPlan& plan, const fs::path& outputFolder) {
    // An error here means that one of the two does not exist, so they cannot be the same; a
    // missing source shows at its files.
    std::error_code error;
    if (fs::equivalent(plan.SourceFolder(), outputFolder, error)) {
        return CopyResult::SameFolder(plan.SourceFolder().string(), outputFolder.string());
    }
    // Also fails when something other than a folder stands in the way.
    fs::create_directories(outputFolder, error);
    if (error) {
        return CopyResult::FolderNotCreated(outputFolder.string(), error);
    }
    return CopyResult::Success();
}

CopyResult FileCopier::CopyOne(const fs::path& source, const fs::path& folder,
                               const std::string& name) {
    const FileHandle from = OpenSource(source);
    struct stat status {};
    if (!from.IsOpen() || ::fstat(from.Get(), &status) != 0) {
        return CopyResult::FileFailed(name, LastError());
    }
    if (!S_ISREG(status.st_mode)) {
        return CopyResult::FileFailed(name, "it is no longer a regular file");
    }
    fileBytes_ = 0;
    fileSize_ = static_cast<std::uint64_t>(status.st_size);
    StagingFile copy;
    std::error_code error = copy.Create(folder);
    if (!error) {
        error = data_.Copy(from.Get(), copy.Fd(), fileSize_,
                           [this](std::size_t bytes) { return StepDone(bytes); });
    }
    if (error == std::errc::operation_canceled) {
        return CopyResult::Cancelled();
    }
    if (!error) {
        error = CopyAttributes(copy.Fd(), status);
    }
    if (!error) {
        error = copy.CommitAs(folder / name);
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
