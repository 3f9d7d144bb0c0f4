#pragma once

#include "platform/FileSystem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

namespace kitforge {

// One entry of a folder: its name, and whether it is a folder (a link to a folder counts as one).
// Where the system lists them with the names (Windows, on file systems that give files an
// identity), also the facts of the entry itself, as FactsOfEntry gives them; elsewhere they are
// left empty, to be looked up by whoever needs them.
struct FolderEntry {
    std::string name;
    bool isFolder = false;
    std::optional<FileFacts> facts;
};

// Lists every entry of the folder, dot files included, without "." and "..", sorted by name in
// byte order. When the folder cannot be read, returns an empty list and sets error to the cause;
// otherwise clears error. An entry whose type cannot be read (a dangling link) is no folder.
std::vector<FolderEntry> ListFolderEntries(const std::filesystem::path& folder,
                                           std::error_code& error);

}  // namespace kitforge
