#include "platform/FileTransfer.h"

#include <windows.h>

#include <algorithm>

#include "platform/win32/FileHandle.h"
#include "platform/win32/StagingFile.h"
#include "platform/win32/SystemError.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// The attributes that a file's basic information sets; the others (folder, compressed,
// encrypted, sparse, reparse point) belong to how the file is stored, not to its contents.
constexpr DWORD kSettableAttributes = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN |
                                      FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_OFFLINE |
                                      FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

// The source's attributes, read-only, hidden, system and archive among them, as its permission
// bits go along elsewhere, and its access and modification times. Windows sets no time of its
// own on this handle once these are set.
std::error_code CopyAttributes(HANDLE to, const BY_HANDLE_FILE_INFORMATION& source) {
    FILE_BASIC_INFO basic{};
    basic.LastAccessTime.LowPart = source.ftLastAccessTime.dwLowDateTime;
    basic.LastAccessTime.HighPart = static_cast<LONG>(source.ftLastAccessTime.dwHighDateTime);
    basic.LastWriteTime.LowPart = source.ftLastWriteTime.dwLowDateTime;
    basic.LastWriteTime.HighPart = static_cast<LONG>(source.ftLastWriteTime.dwHighDateTime);
    const DWORD attributes = source.dwFileAttributes & kSettableAttributes;
    basic.FileAttributes = attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL;
    if (::SetFileInformationByHandle(to, FileBasicInfo, &basic, sizeof basic) == 0) {
        return LastSystemError();
    }
    return {};
}

}  // namespace

struct FileTransfer::Source {
    FileHandle file;
    BY_HANDLE_FILE_INFORMATION information{};
};

// One buffer of a step's size, read into and written from; Windows has no copy between two
// open files that reports its steps (and Wine's CopyFileExW reports none at all).
struct FileTransfer::Buffers {
    std::unique_ptr<char[]> data;

    std::error_code Copy(HANDLE from, HANDLE to, std::uint64_t size, const StepDone& stepDone) {
        if (!data) {
            data = std::make_unique_for_overwrite<char[]>(kStepBytes);
        }
        // Stopping at the known size spares each file a last read that only finds the end.
        for (std::uint64_t left = size; left > 0;) {
            const auto wanted = static_cast<DWORD>(std::min<std::uint64_t>(left, kStepBytes));
            DWORD copied = 0;
            if (::ReadFile(from, data.get(), wanted, &copied, nullptr) == 0) {
                return LastSystemError();
            }
            if (copied == 0) {
                return {};
            }
            DWORD written = 0;
            if (::WriteFile(to, data.get(), copied, &written, nullptr) == 0 || written != copied) {
                return LastSystemError();
            }
            left -= copied;
            if (!stepDone(copied)) {
                return std::make_error_code(std::errc::operation_canceled);
            }
        }
        return {};
    }
};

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

FileTransfer::FileTransfer()
    : source_(std::make_unique<Source>()),
      buffers_(std::make_unique<Buffers>()),
      folder_(std::make_unique<FolderHold>()) {}

FileTransfer::~FileTransfer() = default;

void FileTransfer::EnterFolder(const fs::path& folder) {
    // The share of an earlier folder goes first: held by this process, it would keep the
    // exclusive open from this transfer as from any other.
    folder_->folder = FileHandle();
    const auto openFolder = [&folder](DWORD access, DWORD share) {
        return FileHandle::Open(folder, access, share, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    };
    if (const FileHandle alone =
            openFolder(FILE_LIST_DIRECTORY, FILE_SHARE_READ | FILE_SHARE_DELETE);
        alone.IsOpen()) {
        StagingFile::RemoveAbandoned(folder);
    }
    // Taken once the cleanup's handle is closed. Without the share, only a cleanup that
    // another transfer makes meanwhile could take a temporary file of this one, and that copy
    // would then fail; nothing here makes a copy fail.
    folder_->folder = openFolder(FILE_ADD_FILE, kShareAll);
}

std::error_code FileTransfer::Open(const fs::path& source) {
    source_ = std::make_unique<Source>();
    // Folders open too, so that one put in place of a planned file is reported as such.
    source_->file = FileHandle::Open(source, GENERIC_READ, kShareAll, OPEN_EXISTING,
                                     FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_SEQUENTIAL_SCAN);
    if (!source_->file.IsOpen()) {
        return LastSystemError();
    }
    const auto information = source_->file.Information();
    if (!information) {
        return LastSystemError();
    }
    source_->information = *information;
    return {};
}

bool FileTransfer::IsRegularFile() const {
    return source_->file.IsOpen() && kitforge::IsRegularFile(source_->file, source_->information);
}

std::uint64_t FileTransfer::Size() const {
    return SizeOfInformation(source_->information);
}

FileIdentity FileTransfer::Identity() const {
    return IdentityOfInformation(source_->information);
}

bool FileTransfer::IsReadOnly() const {
    return (source_->information.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

// Windows has no file without a name, so a new file is staged under a temporary name as a
// replacement is.
std::error_code FileTransfer::CopyTo(const fs::path& target, Placement /*placement*/,
                                     const StepDone& stepDone) {
    StagingFile copy;
    std::error_code error = copy.Create(target.parent_path());
    if (!error) {
        error = buffers_->Copy(source_->file.Get(), copy.Get(), Size(), stepDone);
    }
    if (!error) {
        error = CopyAttributes(copy.Get(), source_->information);
    }
    if (!error) {
        error = copy.CommitAs(target);
    }
    return error;
}

}  // namespace kitforge
