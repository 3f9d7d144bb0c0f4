#pragma once

#include "installer_files/CopyResult.h"
#include "platform/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kitforge {

// One file to copy: its name in the source folder, and the size and identity of the file it led
// to when the plan was read, so that the copy can tell when another file took its place.
struct CopyEntry {
    std::string name;
    std::uint64_t size = 0;
    FileIdentity identity;
};

// The files of a source folder that a copy takes: every regular file, dot files included, and
// every link to a regular file of the folder itself, sorted by name in byte order. Folders,
// links to folders and special files (pipes, sockets, devices) are left out; the copy does not
// descend into folders.
//
// A link to a regular file anywhere else, a subfolder included, is refused: the set would hand
// whoever receives it a file that the one who made the copy may read and they may not.
class CopyPlan {
public:
    // Reads the plan from the folder, replacing any earlier one. Fails, leaving the plan empty,
    // when the folder cannot be listed (FolderUnreadable), when the type of an entry cannot
    // be read, as for a dangling link (FileFailed with the entry's name), or at the first link
    // to a file outside the folder (LinkLeadsOutside): such an entry could not be copied, and
    // failing here stops the copy before it has written anything. Fails too when two files'
    // names differ only in the case of ASCII letters (NamesDifferInCase, in byte order), which
    // a case-sensitive medium allows: the installer's folder on Windows holds one of them.
    CopyResult Read(const std::filesystem::path& sourceFolder);

    const std::filesystem::path& SourceFolder() const { return sourceFolder_; }
    const std::vector<CopyEntry>& Entries() const { return entries_; }
    std::uint64_t TotalBytes() const { return totalBytes_; }

private:
    std::filesystem::path sourceFolder_;
    std::vector<CopyEntry> entries_;
    std::uint64_t totalBytes_ = 0;
};

}  // namespace kitforge
