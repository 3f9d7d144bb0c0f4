#pragma once

#include "platform/FolderListing.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace kitforge {

// The names a copy finds in its output folder, and the name each copied file takes there. The
// installer's own file system does not tell names apart by case; this one may, so a copy of
// "INSTOPT.INI" beside an older "Instopt.ini" would leave two options files, and the lookups of
// the options file would go on finding the old one. A copied file therefore takes the name of an
// entry that equals its own without regard to ASCII case and replaces that entry, as a file
// system blind to case does: an entry of exactly its own name if there is one, else the first
// such entry in byte order, the same choice ResolveOptionsFileName makes. The names a copy adds
// count as entries from then on, so of two files of one copy whose names differ only in case the
// later replaces the earlier, and every lookup of the name finds the one file.
class OutputFolderNames {
public:
    // Takes the names of the folder's entries, of every kind, as ListFolderEntries gives them,
    // in byte order, replacing those taken before.
    void Assign(const std::vector<FolderEntry>& entries);

    // The name under which a file called name is written into the folder.
    const std::string& NameFor(const std::string& name) const;
    // Whether the folder has an entry of that name, as NameFor gives it.
    bool Contains(const std::string& name) const { return names_.contains(name); }

    // Counts a name under which a file was written into the folder as one of its entries.
    void Add(const std::string& name);

private:
    std::set<std::string> names_;
    // Each name folded to lower case, with the first entry in byte order that folds to it.
    std::map<std::string, std::string> byFolded_;
};

}  // namespace kitforge
