#include "platform/FolderListing.h"

#include "platform/FileSystem.h"

#include <algorithm>

namespace kitforge {

namespace fs = std::filesystem;

std::vector<FolderEntry> ListFolderEntries(const fs::path& folder, std::error_code& error) {
    std::vector<FolderEntry> entries;
    fs::directory_iterator it(folder, error);
    for (; !error && it != fs::directory_iterator(); it.increment(error)) {
        // The entry knows its type from the listing itself unless it is a link, so only links
        // cost a look at their target.
        std::error_code typeError;
        const bool isFolder = it->is_directory(typeError);
        entries.push_back({TextFromPath(it->path().filename()), isFolder, std::nullopt});
    }
    if (error) {
        return {};
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

}  // namespace kitforge
