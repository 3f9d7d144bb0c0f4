#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The canonical form of a folder text: empty, or ending in a folder separator (kFolderSeparator). A
// file in a canonical folder is addressed by plain concatenation of the folder and the file's name.

// Returns the folder with kFolderSeparator appended when it is neither empty nor already ends in
// one.
std::string MakeCanonical(std::string folder);

// True when the two folder texts are equal once ASCII letters are folded to one case. Other
// bytes, including those of multi-byte characters, must match exactly. The texts are compared as
// they stand: "a" and "a/" differ, so callers bring both into canonical form first if they must
// match.
bool SameFolderIgnoringCase(std::string_view first, std::string_view second);

}  // namespace kitforge
