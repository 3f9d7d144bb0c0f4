#include "platform/win32/StagingFile.h"

#include <string_view>

#include "platform/win32/LeftoverFiles.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemPath.h"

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

}  // namespace

StagingFile::~StagingFile() {
    file_.Close();
    if (!committed_ && !path_.empty()) {
        ::DeleteFileW(SystemPath(path_).c_str());
    }
}

std::error_code StagingFile::Create(const fs::path& folder) {
    const auto create = [this](const fs::path& candidate) {
        // Attributes are set through this handle once the data is in.
        file_ = FileHandle::Open(candidate, GENERIC_WRITE | FILE_WRITE_ATTRIBUTES, 0, CREATE_NEW);
        return file_.IsOpen();
    };
    if (!MakeUniqueFile(folder, kNamePrefix, kNameEnd, create, path_)) {
        return LastSystemError();
    }
    return {};
}

std::error_code StagingFile::CommitAs(const fs::path& target) {
    if (!file_.Close()) {
        return LastSystemError();
    }
    if (::MoveFileExW(SystemPath(path_).c_str(), SystemPath(target).c_str(),
                      MOVEFILE_REPLACE_EXISTING) == 0) {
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

void StagingFile::RemoveAbandoned(const fs::path& folder) {
    RemoveLeftoverFiles(
        folder, [](std::string_view name) { return IsUniqueName(name, kNamePrefix, kNameEnd); });
}

}  // namespace kitforge
