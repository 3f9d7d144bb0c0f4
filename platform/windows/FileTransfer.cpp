#include "platform/FileTransfer.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/SlimLockHold.h"
#include "platform/windows/StagingFile.h"
#include "platform/windows/SystemError.h"

#include <windows.h>

#include <memory>
#include <thread>
#include <utility>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// What the progress routine of one file's copy works with, and what it found.
struct CopyRun {
    const FileIdentity& identity;
    const FileTransfer::StepDone& stepDone;
    std::uint64_t reported = 0;
    std::error_code refused;
    bool stopped = false;
};

// The system opens the source itself; its handle shows, before any byte is copied, whether the
// file under the name is still the one planned.
std::error_code CheckSource(HANDLE source, const FileIdentity& identity) {
    BY_HANDLE_FILE_INFORMATION information{};
    if (::GetFileInformationByHandle(source, &information) == 0) {
        return LastSystemError();
    }
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
        ::GetFileType(source) != FILE_TYPE_DISK) {
        return MakeErrorCode(SourceChange::NotRegularFile);
    }
    if (IdentityOfInformation(information) != identity) {
        return MakeErrorCode(SourceChange::OtherFile);
    }
    return {};
}

DWORD CALLBACK ReportProgress(LARGE_INTEGER /*totalSize*/, LARGE_INTEGER totalCopied,
                              LARGE_INTEGER /*streamSize*/, LARGE_INTEGER /*streamCopied*/,
                              DWORD stream, DWORD reason, HANDLE source, HANDLE /*target*/,
                              LPVOID context) {
    auto& run = *static_cast<CopyRun*>(context);
    if (reason == CALLBACK_STREAM_SWITCH) {
        if (stream == 1) {
            run.refused = CheckSource(source, run.identity);
        }
        return run.refused ? PROGRESS_CANCEL : PROGRESS_CONTINUE;
    }
    const auto copied = static_cast<std::uint64_t>(totalCopied.QuadPart);
    if (copied > run.reported) {
        const auto step = static_cast<std::size_t>(copied - run.reported);
        run.reported = copied;
        if (!run.stepDone(step)) {
            run.stopped = true;
            return PROGRESS_CANCEL;
        }
    }
    return PROGRESS_CONTINUE;
}

std::uint64_t SizeOf(const WIN32_FILE_ATTRIBUTE_DATA& data) {
    return (std::uint64_t{data.nFileSizeHigh} << 32U) | data.nFileSizeLow;
}

}  // namespace

// The system's copy keeps buffers of its own.
struct FileTransfer::Buffers {};

// Every transfer writing into a folder holds the folder open for adding files, sharing every
// use with others, and only one that can open the folder while refusing to share it with such
// a writer, so that no other transfer holds it, removes temporary files, before it makes any of
// its own. That open shares reading, so that the cleanup can list the folder, and while it
// lasts no transfer takes a share. The system closes the handles of a killed process, so what
// that process left counts as abandoned at once. Where another program holds the folder open
// for writing, nothing is removed.
struct FileTransfer::FolderHold {
    FileHandle folder;
};

// The last completed copy, and the thread that moves committed copies into place one at a time
// while the caller goes on copying: under Wine a rename costs about as much as copying a small
// file, and most of it beside the next copy's bytes.
struct FileTransfer::Commits {
    std::unique_ptr<StagingFile> copy;
    fs::path target;

    // The system's slim lock and condition rather than the runtime's: the two threads hand
    // over every file, and under Wine these do it without calls to the Wine server.
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
    std::unique_ptr<StagingFile> moving;
    fs::path movingTarget;
    std::error_code result;
    bool busy = false;
    bool quit = false;
    std::thread mover;

    Commits() = default;
    Commits(const Commits&) = delete;
    Commits& operator=(const Commits&) = delete;

    ~Commits() {
        {
            const SlimLockHold hold(lock);
            WaitUntil([this] { return !busy; });
            quit = true;
        }
        ::WakeAllConditionVariable(&changed);
        if (mover.joinable()) {
            mover.join();
        }
    }

    // With the lock held.
    template <class Condition>
    void WaitUntil(const Condition& condition) {
        while (!condition()) {
            ::SleepConditionVariableSRW(&changed, &lock, INFINITE, 0);
        }
    }

    void Start() {
        {
            const SlimLockHold hold(lock);
            WaitUntil([this] { return !busy; });
            moving = std::move(copy);
            movingTarget = target;
            busy = true;
        }
        ::WakeAllConditionVariable(&changed);
        if (!mover.joinable()) {
            mover = std::thread([this] { Move(); });
        }
    }

    std::error_code Wait() {
        const SlimLockHold hold(lock);
        WaitUntil([this] { return !busy; });
        return std::exchange(result, {});
    }

    void Move() {
        while (true) {
            std::unique_ptr<StagingFile> file;
            fs::path to;
            {
                const SlimLockHold hold(lock);
                WaitUntil([this] { return moving != nullptr || quit; });
                if (moving == nullptr) {
                    return;
                }
                file = std::move(moving);
                to = movingTarget;
            }
            const std::error_code moved = file->CommitAs(to);
            // A copy that could not be moved is removed here, before the caller hears of it.
            file.reset();
            {
                const SlimLockHold hold(lock);
                result = moved;
                busy = false;
            }
            ::WakeAllConditionVariable(&changed);
        }
    }
};

FileTransfer::FileTransfer()
    : buffers_(std::make_unique<Buffers>()),
      folder_(std::make_unique<FolderHold>()),
      commits_(std::make_unique<Commits>()) {}

FileTransfer::~FileTransfer() = default;

void FileTransfer::EnterFolder(const fs::path& folder, std::vector<FolderEntry>& entries) {
    // The share of an earlier folder goes first: held by this process, it would keep the
    // exclusive open from this transfer as from any other.
    folder_->folder = FileHandle();
    const auto openFolder = [&folder](DWORD access, DWORD share) {
        return FileHandle::Open(folder, access, share, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    };
    if (const FileHandle alone =
            openFolder(FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_DELETE);
        alone.IsOpen()) {
        StagingFile::RemoveAbandoned(folder, entries);
    }
    // Taken once the cleanup's handle is closed. Without the share, only a cleanup that
    // another transfer makes meanwhile could take a temporary file of this one, and that copy
    // would then fail; nothing here makes a copy fail.
    folder_->folder = openFolder(FILE_ADD_FILE, kShareAll);
}

// Windows has no file without a name, so a new file is staged under a temporary name as a
// replacement is. The source is opened by the system's copy alone: where that copy reports its
// steps (Windows), the first report checks the file; Wine's copy reports none, and Wine shows
// links as the files they lead to, so there the copy takes the file under the name.
std::error_code FileTransfer::CopyTo(const fs::path& source, const FileIdentity& identity,
                                     const fs::path& target, Placement /*placement*/,
                                     const StepDone& stepDone) {
    auto copy = std::make_unique<StagingFile>();
    CopyRun run{
        .identity = identity, .stepDone = stepDone, .reported = 0, .refused = {}, .stopped = false};
    if (std::error_code error =
            copy->CopyFrom(source, target.parent_path(), ReportProgress, &run)) {
        if (run.refused) {
            return run.refused;
        }
        return run.stopped || error == SystemError(ERROR_REQUEST_ABORTED)
                   ? std::make_error_code(std::errc::operation_canceled)
                   : error;
    }
    const auto attributes = copy->Attributes();
    if (!attributes) {
        return LastSystemError();
    }
    // What the system's copy did not report comes as one last step.
    if (const std::uint64_t size = SizeOf(*attributes); size > run.reported) {
        if (!stepDone(static_cast<std::size_t>(size - run.reported))) {
            return std::make_error_code(std::errc::operation_canceled);
        }
    }
    commits_->copy = std::move(copy);
    commits_->target = target;
    readOnly_ = (attributes->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
    return {};
}

void FileTransfer::Commit() {
    if (commits_->copy) {
        commits_->Start();
    }
}

std::error_code FileTransfer::Settle() {
    return commits_->Wait();
}

}  // namespace kitforge
