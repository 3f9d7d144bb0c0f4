#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kitforge {

// The separator that the program puts between folders in a path text.
inline constexpr char kFolderSeparator =
    static_cast<char>(std::filesystem::path::preferred_separator);

// What separates folders in a path text: the system's own separator, and "/", which every
// system the program runs on takes as one too.
inline constexpr char kFolderSeparators[] = {kFolderSeparator, '/', '\0'};

constexpr bool IsFolderSeparator(char c) {
    return std::string_view(kFolderSeparators).find(c) != std::string_view::npos;
}

// Where the last separator of a path text stands, or npos when it has none.
std::size_t LastFolderSeparator(std::string_view path);

// The program file's name without folder and extension.
std::string ProgramTitle(std::string_view programPath);
// The path with its extension replaced by the given one, or the extension appended when the
// file name has none.
std::string ReplaceExtension(std::string_view path, std::string_view extension);
// The file name part of a path.
std::string FileNameOf(std::string_view path);
// Where a system layout that keeps programs in one folder and their data in another puts the
// program's data file of that name: "share/kitforge/" beside the program's folder, so that
// "/usr/bin/kitforge" finds "/usr/share/kitforge/kitforge.HLP", wherever the tree is unpacked.
std::string SharedDataPath(std::string_view programPath, std::string_view fileName);

}  // namespace kitforge
