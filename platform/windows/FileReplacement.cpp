#include "platform/windows/FileReplacement.h"

#include "platform/FileSystem.h"
#include "platform/windows/SystemPath.h"

#include <optional>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Without MOVEFILE_REPLACE_EXISTING: a file that has meanwhile taken the name is never lost.
bool MoveToFreeName(const fs::path& from, const fs::path& to) {
    return ::MoveFileExW(SystemPath(from).c_str(), SystemPath(to).c_str(), 0) != 0;
}

void Remove(const fs::path& file) {
    ::DeleteFileW(SystemPath(file).c_str());
}

}  // namespace

DWORD CallReplaceFile(const fs::path& replaced, const fs::path& replacement,
                      const fs::path& backup) {
    if (::ReplaceFileW(SystemPath(replaced).c_str(), SystemPath(replacement).c_str(),
                       SystemPath(backup).c_str(), REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                       nullptr) != 0) {
        return ERROR_SUCCESS;
    }
    const DWORD error = ::GetLastError();
    return error == ERROR_SUCCESS ? ERROR_GEN_FAILURE : error;
}

// The error code only says what the call may have left; the names say what it did leave.
ReplaceOutcome ReplaceKeepingAWholeFile(const fs::path& replaced, const fs::path& replacement,
                                        const fs::path& backup, const ReplaceCall& replace) {
    const std::optional<FileIdentity> newFile = IdentityOf(replacement);
    const DWORD error = replace(replaced, replacement, backup);
    std::error_code lookError;
    const std::optional<FileFacts> standing = FactsOf(replaced, lookError);
    if (error == ERROR_SUCCESS || (standing && standing->identity == newFile)) {
        Remove(backup);
        return ReplaceOutcome::Replaced;
    }
    if (standing && standing->isRegular) {
        // The old file never left its name; whatever lies under the backup name is a copy.
        Remove(backup);
        return ReplaceOutcome::KeptOld;
    }
    // Whatever else stands under the name keeps it, and both copies stay.
    if (standing) {
        return ReplaceOutcome::Stranded;
    }
    if (MoveToFreeName(backup, replaced)) {
        return ReplaceOutcome::KeptOld;
    }
    if (MoveToFreeName(replacement, replaced)) {
        Remove(backup);
        return ReplaceOutcome::Replaced;
    }
    return ReplaceOutcome::Stranded;
}

}  // namespace kitforge
