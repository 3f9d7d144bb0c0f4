/*
 * Works on the folder's text alone: links, dot segments and relative paths are not resolved, and
 * an empty text stays empty.
 */
#include "installer_files/CanonicalFolder.h"

#include "base/AsciiCase.h"
#include "platform/ProgramPaths.h"

namespace kitforge {

std::string MakeCanonical(std::string folder) {
    if (!folder.empty() && !IsFolderSeparator(folder.back())) {
        folder.push_back(kFolderSeparator);
    }
    return folder;
}

bool SameFolderIgnoringCase(std::string_view first, std::string_view second) {
    return EqualsIgnoringAsciiCase(first, second);
}

}  // namespace kitforge
