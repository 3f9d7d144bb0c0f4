#include "installer_files/CopyPlan.h"

#include <utility>

#include "platform/FolderListing.h"

namespace kitforge {

namespace fs = std::filesystem;

CopyResult CopyPlan::Read(const fs::path& sourceFolder) {
    sourceFolder_ = sourceFolder;
    entries_.clear();
    totalBytes_ = 0;
    std::error_code error;
    const std::vector<FolderEntry> listing = ListFolderEntries(sourceFolder, error);
    if (error) {
        return CopyResult::FolderUnreadable(sourceFolder.string(), error);
    }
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
        const std::uint64_t size = fs::file_size(file, error);
        if (error) {
            return CopyResult::FileFailed(entry.name, error);
        }
        entries.push_back({entry.name, size});
        totalBytes += size;
    }
    entries_ = std::move(entries);
    totalBytes_ = totalBytes;
    return CopyResult::Success();
}

}  // namespace kitforge
