#pragma once

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace kitforge {

// One entry of a folder: its name, and whether it is a folder (a link to a folder counts as one).
struct FolderEntry {
    std::string name;
    bool isFolder = false;
};

// Lists every entry of the folder, dot files included, without "." and "..", sorted by name in
// byte order. When the folder cannot be read, returns an empty list and sets error to the cause;
// otherwise clears error. An entry whose type cannot be read (a dangling link) is no folder.
std::vector<FolderEntry> ListFolderEntries(const std::filesystem::path& folder,
                                           std::error_code& error);

}  // namespace kitforge
