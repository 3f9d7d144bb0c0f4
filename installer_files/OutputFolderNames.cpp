#include "installer_files/OutputFolderNames.h"

#include "base/AsciiCase.h"

#include <string_view>

namespace kitforge {

void OutputFolderNames::Assign(const std::vector<FolderEntry>& entries) {
    names_.clear();
    byFolded_.clear();
    // The listing comes in byte order, so the first name stored for a folded name is the one
    // a lookup without regard to case chooses.
    for (const FolderEntry& entry : entries) {
        names_.insert(entry.name);
        byFolded_.emplace(FoldedAscii(entry.name), entry.name);
    }
}

const std::string& OutputFolderNames::NameFor(const std::string& name) const {
    if (names_.contains(name)) {
        return name;
    }
    const auto match = byFolded_.find(FoldedAscii(name));
    return match != byFolded_.end() ? match->second : name;
}

void OutputFolderNames::Add(const std::string& name) {
    // A name that matches none of the entries is the first of its folded form.
    if (names_.insert(name).second) {
        byFolded_.emplace(FoldedAscii(name), name);
    }
}

}  // namespace kitforge
