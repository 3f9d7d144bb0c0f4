#include "options/ProfileFile.h"

#include "options/OptionsFileName.h"
#include "platform/FileSystem.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Each retry follows a replacement by another writer, so this bound is never reached in use;
// it only keeps a pathological file system from looping for ever.
constexpr int kMaxAttempts = 1000;

fs::path FolderOf(const fs::path& name) {
    const fs::path folder = name.parent_path();
    return folder.empty() ? fs::path(".") : folder;
}

bool FolderExists(const fs::path& name) {
    std::error_code error;
    return fs::is_directory(FolderOf(name), error);
}

// The file that a link under the name leads to lies in the name's own folder.
bool LiesInItsFolder(const fs::path& name, const fs::path& file) {
    const std::optional<FileIdentity> folder = IdentityOf(FolderOf(name));
    return folder && folder == IdentityOf(FolderOf(file));
}

bool EditLocked(LockedFile& target, const fs::path& name, const ProfileFile::Edit& edit,
                const ProfileFile::BeforeReplace& beforeReplace) {
    if (!target.IsRegularFile() || target.Size() > ProfileFile::kMaxBytes ||
        !LiesInItsFolder(name, target.Path())) {
        return false;
    }
    std::string contents;
    contents.reserve(static_cast<std::size_t>(target.Size()));
    if (!target.ReadAll(contents) || contents.size() > ProfileFile::kMaxBytes) {
        return false;
    }
    target.RemoveStaleTemporaries();
    const ProfileFile::EditOutcome outcome = edit(contents);
    if (outcome != ProfileFile::EditOutcome::Replace) {
        // An edit that changes nothing succeeds on a read-only file too.
        return outcome == ProfileFile::EditOutcome::Keep;
    }
    // A result past the limit would lock every later read and write out of the file.
    if (contents.size() > ProfileFile::kMaxBytes || !target.IsWritable()) {
        return false;
    }
    const auto seam = [&beforeReplace](const fs::path& temporary) {
        return !beforeReplace || beforeReplace(TextFromPath(temporary));
    };
    return target.Replace(contents, seam);
}

// A missing file is never made: an edit that keeps the empty contents succeeds where the
// folder exists, every other fails.
bool EditMissing(const fs::path& name, const ProfileFile::Edit& edit) {
    std::string contents;
    return edit(contents) == ProfileFile::EditOutcome::Keep && FolderExists(name);
}

}  // namespace

ProfileFile::ProfileFile(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

ProfileFile::ProfileFile(std::string path, LockWait wait, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait), wait_(std::move(wait)) {}

bool ProfileFile::IsAcceptable(const fs::path& name) {
    std::error_code error;
    const fs::path file = fs::canonical(name, error);
    if (error) {
        return false;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    return !error && size <= kMaxBytes && LiesInItsFolder(name, file);
}

std::optional<std::string> ProfileFile::Read() const {
    if (path_.empty()) {
        return std::nullopt;
    }
    // The read itself refuses a file beyond kMaxBytes, so only the folder is checked first.
    const fs::path name = PathFromText(ResolveOptionsFileName(path_));
    std::error_code error;
    const fs::path file = fs::canonical(name, error);
    if (error || !LiesInItsFolder(name, file)) {
        return std::nullopt;
    }
    return ReadRegularFile(file, kMaxBytes);
}

bool ProfileFile::Update(const Edit& edit, const BeforeReplace& beforeReplace) const {
    return UpdateTelling(edit, beforeReplace) == UpdateResult::Done;
}

ProfileFile::UpdateResult ProfileFile::UpdateTelling(const Edit& edit,
                                                     const BeforeReplace& beforeReplace) const {
    const auto result = [](bool done) { return done ? UpdateResult::Done : UpdateResult::Failed; };
    if (path_.empty()) {
        return UpdateResult::Failed;
    }
    const LockedFile::Clock::time_point deadline =
        wait_.deadline.value_or(LockedFile::Clock::now() + lockWait_);
    // One object for every attempt, which keeps this writer's turn while it starts over.
    LockedFile target;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const fs::path name = PathFromText(ResolveOptionsFileName(path_));
        switch (target.Open(name, deadline, wait_.whileWaiting)) {
            case LockedFile::State::Locked:
                return result(EditLocked(target, name, edit, beforeReplace));
            case LockedFile::State::Missing:
                return result(EditMissing(name, edit));
            case LockedFile::State::Busy:
                return UpdateResult::Busy;
            case LockedFile::State::Failed:
                return UpdateResult::Failed;
            case LockedFile::State::Replaced:
                break;
        }
    }
    return UpdateResult::Failed;
}

}  // namespace kitforge
