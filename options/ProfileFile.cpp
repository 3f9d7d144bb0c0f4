#include "options/ProfileFile.h"

#include <filesystem>

#include "options/OptionsFileName.h"
#include "platform/FileSystem.h"
#include "platform/LockedFile.h"

namespace kitforge {

namespace {

// Each retry follows a replacement by another writer, so this bound is never reached in use;
// it only keeps a pathological file system from looping for ever.
constexpr int kMaxAttempts = 1000;

enum class MissingStep { Succeeded, Failed, Retry };

bool FolderExists(const std::filesystem::path& name) {
    const std::filesystem::path folder = name.parent_path();
    std::error_code error;
    return std::filesystem::is_directory(folder.empty() ? "." : folder, error);
}

bool EditLocked(LockedFile& target, const ProfileFile::Edit& edit,
                const ProfileFile::BeforeReplace& beforeReplace) {
    std::string contents;
    if (!target.IsWritable() || !target.ReadAll(contents)) {
        return false;
    }
    target.RemoveStaleTemporaries();
    const ProfileFile::EditOutcome outcome = edit(contents);
    if (outcome != ProfileFile::EditOutcome::Replace) {
        return outcome == ProfileFile::EditOutcome::Keep;
    }
    const auto seam = [&beforeReplace](const std::filesystem::path& temporary) {
        return !beforeReplace || beforeReplace(TextFromPath(temporary));
    };
    return target.Replace(contents, seam);
}

// A missing file is first created empty, then locked and edited like any other, so that
// concurrent writers still meet at one lock. The empty file is remembered so that a failed
// write can remove it again.
MissingStep StartMissing(const std::filesystem::path& name, const ProfileFile::Edit& edit,
                         std::optional<FileIdentity>& created) {
    std::string contents;
    const ProfileFile::EditOutcome outcome = edit(contents);
    if (outcome != ProfileFile::EditOutcome::Replace) {
        const bool kept = outcome == ProfileFile::EditOutcome::Keep && FolderExists(name);
        return kept ? MissingStep::Succeeded : MissingStep::Failed;
    }
    const NewFile file = CreateNewFile(name);
    if (file.result == NewFile::Result::Failed) {
        return MissingStep::Failed;
    }
    if (file.result == NewFile::Result::Created) {
        created = file.identity;
    }
    return MissingStep::Retry;
}

void RemoveIfCreated(const LockedFile& target, const std::optional<FileIdentity>& created) {
    if (created && target.Identity() == *created && target.Size() == 0) {
        std::error_code ignored;
        std::filesystem::remove(target.Path(), ignored);
    }
}

}  // namespace

ProfileFile::ProfileFile(std::string path, std::chrono::milliseconds lockWait)
    : path_(std::move(path)), lockWait_(lockWait) {}

std::optional<std::string> ProfileFile::Read() const {
    if (path_.empty()) {
        return std::nullopt;
    }
    return ReadRegularFile(PathFromText(ResolveOptionsFileName(path_)));
}

bool ProfileFile::Update(const Edit& edit, const BeforeReplace& beforeReplace) const {
    if (path_.empty()) {
        return false;
    }
    std::optional<FileIdentity> created;
    const LockedFile::Clock::time_point deadline = LockedFile::Clock::now() + lockWait_;
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        const std::filesystem::path name = PathFromText(ResolveOptionsFileName(path_));
        LockedFile target;
        const LockedFile::State state = target.Open(name, deadline);
        if (state == LockedFile::State::Locked) {
            const bool done = EditLocked(target, edit, beforeReplace);
            if (!done) {
                RemoveIfCreated(target, created);
            }
            return done;
        }
        if (state == LockedFile::State::Failed) {
            return false;
        }
        if (state == LockedFile::State::Missing) {
            const MissingStep step = StartMissing(name, edit, created);
            if (step != MissingStep::Retry) {
                return step == MissingStep::Succeeded;
            }
        }
    }
    return false;
}

}  // namespace kitforge
