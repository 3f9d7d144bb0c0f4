#include "installer_files/CopyPlan.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "installer_files/FolderListing.h"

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
        struct stat status {};
        if (::stat((sourceFolder / entry.name).c_str(), &status) != 0) {
            return CopyResult::FileFailed(entry.name,
                                          std::error_code(errno, std::generic_category()));
        }
        if (!S_ISREG(status.st_mode)) {
            continue;
        }
        const auto size = static_cast<std::uint64_t>(status.st_size);
        entries.push_back({entry.name, size});
        totalBytes += size;
    }
    entries_ = std::move(entries);
    totalBytes_ = totalBytes;
    return CopyResult::Success();
}

}  // namespace kitforge
