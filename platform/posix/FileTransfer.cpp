#include "platform/FileTransfer.h"

#include "platform/posix/DataCopier.h"
#include "platform/posix/FileHandle.h"
#include "platform/posix/StagingFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <utility>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

std::error_code LastError() {
    return {errno, std::generic_category()};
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

struct FileTransfer::Buffers {
    DataCopier data;
};

// Every transfer writing into a folder holds a shared flock on it, and only one that gets the
// lock exclusively, so that no other holds a share, removes temporary files, before it makes any
// of its own. The kernel drops the lock of a killed process with its descriptors, so what that
// process left counts as abandoned at once. Where the file system takes no such lock, the
// exclusive lock fails too and nothing is removed.
struct FileTransfer::FolderHold {
    FileHandle folder;
    StagingFile::Kind newFiles = StagingFile::Kind::Named;
};

static_assert(FileTransfer::kStepBytes == DataCopier::kStepBytes);

// The last completed copy and its target, and how its commit went; the commit is made at once.
struct FileTransfer::Commits {
    std::unique_ptr<StagingFile> copy;
    fs::path target;
    std::error_code result;
};

FileTransfer::FileTransfer()
    : buffers_(std::make_unique<Buffers>()),
      folder_(std::make_unique<FolderHold>()),
      commits_(std::make_unique<Commits>()) {}

FileTransfer::~FileTransfer() = default;

void FileTransfer::EnterFolder(const fs::path& folder, std::vector<FolderEntry>& entries) {
    // The share of an earlier folder goes first: held by this process, it would keep the
    // exclusive lock from this transfer as from any other.
    folder_->folder = FileHandle();
    folder_->newFiles = StagingFile::Kind::Named;
    folder_->folder = FileHandle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder_->folder.IsOpen()) {
        return;
    }
    if (::flock(folder_->folder.Get(), LOCK_EX | LOCK_NB) == 0) {
        StagingFile::RemoveAbandoned(folder, entries);
    }
    // Also turns the exclusive lock into a share. Never waited for, so another process holding
    // the folder cannot stall the copy; without the share, only a cleanup that another transfer
    // makes meanwhile could take a temporary file of this one, and that copy would then fail.
    ::flock(folder_->folder.Get(), LOCK_SH | LOCK_NB);
    // Tried under the share, so that no other transfer's cleanup takes the trial file.
    if (StagingFile::UnnamedFilesWorkIn(folder)) {
        folder_->newFiles = StagingFile::Kind::Unnamed;
    }
}

std::error_code FileTransfer::CopyTo(const fs::path& source, const FileIdentity& identity,
                                     const fs::path& target, Placement placement,
                                     const StepDone& stepDone) {
    // A pipe put in place of a planned file must not block the open.
    const FileHandle from(::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    struct stat status {};
    if (!from.IsOpen() || ::fstat(from.Get(), &status) != 0) {
        return LastError();
    }
    if (!S_ISREG(status.st_mode)) {
        return MakeErrorCode(SourceChange::NotRegularFile);
    }
    // Only the file the caller planned is copied: a link put in its place since, to a file
    // outside the source folder or anywhere else, is not followed.
    if (FileIdentity{static_cast<std::uint64_t>(status.st_dev),
                     static_cast<std::uint64_t>(status.st_ino)} != identity) {
        return MakeErrorCode(SourceChange::OtherFile);
    }
    auto copy = std::make_unique<StagingFile>();
    std::error_code error = copy->Create(target.parent_path(), placement == Placement::NewFile
                                                                   ? folder_->newFiles
                                                                   : StagingFile::Kind::Named);
    if (!error) {
        error = buffers_->data.Copy(from.Get(), copy->Fd(),
                                    static_cast<std::uint64_t>(status.st_size), stepDone);
    }
    if (!error) {
        error = CopyAttributes(copy->Fd(), status);
    }
    if (error) {
        return error;
    }
    commits_->copy = std::move(copy);
    commits_->target = target;
    readOnly_ = (status.st_mode & S_IWUSR) == 0;
    return {};
}

void FileTransfer::Commit() {
    if (commits_->copy) {
        commits_->result = commits_->copy->CommitAs(commits_->target);
        commits_->copy.reset();
    }
}

std::error_code FileTransfer::Settle() {
    return std::exchange(commits_->result, {});
}

}  // namespace kitforge
