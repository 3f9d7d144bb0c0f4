#include "platform/windows/TemporaryFile.h"

#include "platform/windows/LeftoverFiles.h"
#include "platform/windows/SystemPath.h"
#include "platform/windows/WideText.h"

#include <string>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Around the unique part: a name no person would give a file, so that the cleanup of what a
// killed writer left can never take a file of the administrator's.
constexpr std::string_view kNameTag = "kitforge-";
constexpr std::string_view kNameEnd = ".tmp";

std::string DotPrefix(const fs::path& target) {
    std::string prefix = ".";
    prefix += TextFromWide(target.filename().native());
    prefix += '.';
    prefix += kNameTag;
    return prefix;
}

}  // namespace

TemporaryFile::TemporaryFile(const fs::path& target) {
    const auto create = [this](const fs::path& candidate) {
        // Nobody else opens it while it is written: a cleanup could not remove it then.
        file_ = FileHandle::Open(candidate, GENERIC_WRITE, 0, CREATE_NEW);
        return file_.IsOpen();
    };
    if (!MakeUniqueFile(target.parent_path(), DotPrefix(target), kNameEnd, create, path_)) {
        openError_ = ::GetLastError();
    }
}

TemporaryFile::~TemporaryFile() {
    file_.Close();
    if (!path_.empty() && !committed_) {
        ::DeleteFileW(SystemPath(path_).c_str());
    }
}

bool TemporaryFile::Finish(std::string_view contents) {
    finished_ = IsOpen() && file_.WriteAll(contents) && ::FlushFileBuffers(file_.Get()) != 0 &&
                file_.Close();
    return finished_;
}

// The file is closed before the replacement, which must open it itself. The backup name is
// made as a file, so that it is this writer's, and freed again for the replacement to take.
bool TemporaryFile::CommitOver(const fs::path& target, const ReplaceCall& replace) {
    fs::path backup;
    const auto reserve = [](const fs::path& candidate) {
        return FileHandle::Open(candidate, GENERIC_WRITE, 0, CREATE_NEW).IsOpen();
    };
    if (!finished_ ||
        !MakeUniqueFile(target.parent_path(), DotPrefix(target), kNameEnd, reserve, backup) ||
        ::DeleteFileW(SystemPath(backup).c_str()) == 0) {
        return false;
    }
    const ReplaceOutcome outcome = ReplaceKeepingAWholeFile(target, path_, backup, replace);
    // A stranded file may be the only whole copy of the new contents.
    committed_ = outcome != ReplaceOutcome::KeptOld;
    return outcome == ReplaceOutcome::Replaced;
}

void TemporaryFile::RemoveStale(const fs::path& target) {
    const std::string prefix = DotPrefix(target);
    RemoveLeftoverFiles(target.parent_path(), [&prefix](std::string_view name) {
        return IsUniqueName(name, prefix, kNameEnd);
    });
}

}  // namespace kitforge
