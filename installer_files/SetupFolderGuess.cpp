#include "installer_files/SetupFolderGuess.h"

#include "platform/ProgramPaths.h"

namespace kitforge {

namespace {

// Cuts the text at its last separator; false, leaving it whole, when it has none.
bool CutAtLastSeparator(std::string_view& text) {
    const std::size_t last = LastFolderSeparator(text);
    if (last == std::string_view::npos) {
        return false;
    }
    text = text.substr(0, last);
    return true;
}

}  // namespace

std::string SetupFolderGuess(std::string_view programPath) {
    std::string_view folder = programPath;
    if (!CutAtLastSeparator(folder)) {
        return std::string(folder);
    }
    if (folder.empty()) {
        return std::string(1, kFolderSeparator);
    }
    if (!CutAtLastSeparator(folder)) {
        return std::string(folder);
    }
    return std::string(folder) + kFolderSeparator + "Setup";
}

}  // namespace kitforge
