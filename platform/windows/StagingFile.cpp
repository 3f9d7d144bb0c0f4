#include "platform/windows/StagingFile.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/LeftoverFiles.h"
#include "platform/windows/SystemCopy.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/SystemPath.h"
#include "platform/windows/WideText.h"

#include <cstddef>
#include <cstring>
#include <string_view>
#include <vector>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Short and fixed, so that the name stays within the length limit whatever file it stands for.
// The tag and the ending make a name that no person gives a file, so that the cleanup of what a
// killed copy left never takes a file of the administrator's.
constexpr std::string_view kNamePrefix = ".kitforge-copy-";
constexpr std::string_view kNameEnd = ".tmp";

bool IsFolder(const fs::path& path) {
    const DWORD attributes = ::GetFileAttributesW(SystemPath(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Windows refuses to rename over a read-only file, which every other system allows, so the
// attribute is taken off the old file for the rename and put back if the rename fails.
bool RenameOverReadOnly(const fs::path& from, const fs::path& target) {
    const DWORD attributes = ::GetFileAttributesW(SystemPath(target).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_READONLY) == 0 ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return false;
    }
    const DWORD writable = attributes & ~DWORD{FILE_ATTRIBUTE_READONLY};
    if (::SetFileAttributesW(SystemPath(target).c_str(),
                             writable == 0 ? FILE_ATTRIBUTE_NORMAL : writable) == 0) {
        return false;
    }
    if (::MoveFileExW(SystemPath(from).c_str(), SystemPath(target).c_str(),
                      MOVEFILE_REPLACE_EXISTING) != 0) {
        return true;
    }
    const DWORD error = ::GetLastError();
    ::SetFileAttributesW(SystemPath(target).c_str(), attributes);
    ::SetLastError(error);
    return false;
}

// The rename through a handle of the copy's own: MoveFileExW opens the file the same way, but
// first also opens the target to see whether one stands there, and under Wine each open of a
// name that does not exist yet reads the whole folder in search of the name in another case.
bool RenameByHandle(const fs::path& from, const fs::path& target) {
    FileHandle file = FileHandle::Open(from, DELETE | SYNCHRONIZE, kShareAll, OPEN_EXISTING);
    if (!file.IsOpen()) {
        return false;
    }
    const std::wstring name = SystemPath(target);
    const std::size_t nameBytes = name.size() * sizeof(wchar_t);
    // The structure ends in the name, which runs on past its declared first character.
    std::vector<std::byte> buffer(sizeof(FILE_RENAME_INFO) + nameBytes);
    auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
    rename->ReplaceIfExists = TRUE;
    rename->RootDirectory = nullptr;
    rename->FileNameLength = static_cast<DWORD>(nameBytes);
    std::memcpy(rename->FileName, name.c_str(), nameBytes + sizeof(wchar_t));
    const bool renamed = ::SetFileInformationByHandle(file.Get(), FileRenameInfo, rename,
                                                      static_cast<DWORD>(buffer.size())) != 0;
    // The cause outlives the close, which the caller's fallback needs before it renames.
    const DWORD error = ::GetLastError();
    file.Close();
    ::SetLastError(error);
    return renamed;
}

// Neither a folder nor a link, by the listing's facts or, where it had none, by the attributes.
bool IsPlainFile(const FolderEntry& entry, const fs::path& file) {
    if (entry.facts) {
        return entry.facts->isRegular;
    }
    const DWORD attributes = ::GetFileAttributesW(SystemPath(file).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES &&
           (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

// The copy of a read-only file is read-only, which DeleteFileW refuses; a file that a live
// writer holds open stays.
bool Remove(const fs::path& file) {
    const std::wstring path = SystemPath(file);
    if (::DeleteFileW(path.c_str()) != 0) {
        return true;
    }
    return ::GetLastError() == ERROR_ACCESS_DENIED &&
           ::SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL) != 0 &&
           ::DeleteFileW(path.c_str()) != 0;
}

}  // namespace

StagingFile::~StagingFile() {
    if (!committed_ && !path_.empty()) {
        Remove(path_);
    }
}

std::error_code StagingFile::CopyFrom(const fs::path& source, const fs::path& folder,
                                      LPPROGRESS_ROUTINE progress, void* context) {
    const std::wstring from = SystemPath(source);
    // The system's copy makes the file itself and refuses a name that exists: one look for a
    // free name, as the copy into the target's own name takes.
    const auto copy = [&](const fs::path& candidate) {
        path_ = candidate;
        if (SystemCopy()(from.c_str(), SystemPath(candidate).c_str(), progress, context, nullptr,
                         COPY_FILE_FAIL_IF_EXISTS) != 0) {
            return true;
        }
        const DWORD error = ::GetLastError();
        if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) {
            // Another file's name, which the destructor must leave alone.
            path_.clear();
        }
        ::SetLastError(error);
        return false;
    };
    fs::path made;
    if (!MakeUniqueFile(folder, kNamePrefix, kNameEnd, copy, made)) {
        return LastSystemError();
    }
    return {};
}

std::optional<WIN32_FILE_ATTRIBUTE_DATA> StagingFile::Attributes() const {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (::GetFileAttributesExW(SystemPath(path_).c_str(), GetFileExInfoStandard, &data) == 0) {
        return std::nullopt;
    }
    return data;
}

std::error_code StagingFile::CommitAs(const fs::path& target) {
    if (!RenameByHandle(path_, target)) {
        const DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED && IsFolder(target)) {
            // Said as every other system says it, rather than as a missing permission.
            return std::make_error_code(std::errc::is_a_directory);
        }
        if (error != ERROR_ACCESS_DENIED || !RenameOverReadOnly(path_, target)) {
            return SystemError(error);
        }
    }
    committed_ = true;
    return {};
}

void StagingFile::RemoveAbandoned(const fs::path& folder, std::vector<FolderEntry>& entries) {
    std::erase_if(entries, [&folder](const FolderEntry& entry) {
        if (!IsUniqueName(entry.name, kNamePrefix, kNameEnd)) {
            return false;
        }
        const fs::path file = folder / WideFromText(entry.name);
        return IsPlainFile(entry, file) && Remove(file);
    });
}

}  // namespace kitforge
