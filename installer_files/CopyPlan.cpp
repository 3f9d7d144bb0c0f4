#include "installer_files/CopyPlan.h"

#include "base/AsciiCase.h"
#include "platform/FolderListing.h"

#include <optional>
#include <unordered_map>
#include <utility>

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

// The first two entries, in byte order, whose names are one name but for the case of letters.
std::optional<std::pair<std::string, std::string>> CaseTwins(
    const std::vector<CopyEntry>& entries) {
    std::unordered_map<std::string, const std::string*> seen;
    for (const CopyEntry& entry : entries) {
        const auto [found, added] = seen.try_emplace(FoldedAscii(entry.name), &entry.name);
        if (!added) {
            return std::pair(*found->second, entry.name);
        }
    }
    return std::nullopt;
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
        const fs::path file = sourceFolder / PathFromText(entry.name);
        // A plain file takes one look at its entry for type, identity and size, none where the
        // listing brought them; a large set spends most of its listing here. Only a link costs
        // more looks.
        std::optional<FileFacts> facts = entry.facts ? entry.facts : FactsOfEntry(file, error);
        const bool isLink = facts && facts->isLink;
        if (isLink) {
            facts = FactsOf(file, error);
        }
        if (!facts) {
            return CopyResult::FileFailed(entry.name, error);
        }
        if (!facts->isRegular) {
            continue;
        }
        if (isLink && !IsEntryOfFolder(file, facts->identity, folder)) {
            return CopyResult::LinkLeadsOutside(entry.name, TextFromPath(sourceFolder));
        }
        entries.push_back({entry.name, facts->size, facts->identity});
        totalBytes += facts->size;
    }
    if (const auto twins = CaseTwins(entries)) {
        return CopyResult::NamesDifferInCase(twins->first, twins->second);
    }
    entries_ = std::move(entries);
    totalBytes_ = totalBytes;
    return CopyResult::Success();
}

}  // namespace kitforge
