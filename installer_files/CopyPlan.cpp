#include "installer_files/CopyPlan.h"

#include <optional>
#include <utility>

#include "platform/FolderListing.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Whether the file of the given identity that path leads to is an entry of the folder itself:
// the entry path names, or, for a link, the entry at the end of its resolved path. Entries are
// compared without following links, so a link put in place of a file between two of these
// looks never passes for the file it leads to.
bool IsEntryOfFolder(const fs::path& path, FileIdentity file,
                     const std::optional<FileIdentity>& folder) {
    if (IdentityOfEntry(path) == file) {
        return true;
    }
    std::error_code error;
    const fs::path target = fs::canonical(path, error);
    return !error && folder && IdentityOfEntry(target) == file &&
           IdentityOf(target.parent_path()) == folder;
}

}  // namespace

CopyResult CopyPlan::Read(const fs::path& sourceFolder) {
    sourceFolder_ = sourceFolder;
    entries_.clear();
    totalBytes_ = 0;
    std::error_code error;
    const std::vector<FolderEntry> listing = ListFolderEntries(sourceFolder, error);
    if (error) {
        return CopyResult::FolderUnreadable(TextFromPath(sourceFolder), error);
    }
    const std::optional<FileIdentity> folder = IdentityOf(sourceFolder);
    std::vector<CopyEntry> entries;
    std::uint64_t totalBytes = 0;
    for (const FolderEntry& entry : listing) {
        if (entry.isFolder) {
            continue;
        }
        const fs::path file = sourceFolder / entry.name;
        const fs::file_status status = fs::status(file, error);
        if (error) {
            return CopyResult::FileFailed(entry.name, error);
        }
        if (!fs::is_regular_file(status)) {
            continue;
        }
        const std::optional<FileIdentity> identity = IdentityOf(file);
        if (!identity) {
            return CopyResult::FileFailed(
                entry.name, std::make_error_code(std::errc::no_such_file_or_directory));
        }
        if (!IsEntryOfFolder(file, *identity, folder)) {
            return CopyResult::LinkLeadsOutside(entry.name, TextFromPath(sourceFolder));
        }
        const std::uint64_t size = fs::file_size(file, error);
        if (error) {
            return CopyResult::FileFailed(entry.name, error);
        }
        entries.push_back({entry.name, size, *identity});
        totalBytes += size;
    }
    entries_ = std::move(entries);
    totalBytes_ = totalBytes;
    return CopyResult::Success();
}

}  // namespace kitforge
