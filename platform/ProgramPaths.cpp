/*
 * Cuts path texts at their last separator and last dot, working on the characters alone without
 * asking the file system. The name, title and extension functions share the same two helpers, so
 * they agree on where a file name and its extension start.
 */
#include "platform/ProgramPaths.h"

namespace kitforge {
namespace {

std::string_view::size_type NameStart(std::string_view path) {
    const auto separator = LastFolderSeparator(path);
    return separator == std::string_view::npos ? 0 : separator + 1;
}

// Where the extension starts, or the end of the path. A leading dot names a file, not an
// extension.
std::string_view::size_type ExtensionStart(std::string_view path) {
    const auto nameStart = NameStart(path);
    const auto dot = path.rfind('.');
    // A dot before the name belongs to a folder: in "/a.b/c" the dot is at 2 and the name at 5, so
    // the path's end, 6, is returned.
    if (dot == std::string_view::npos || dot <= nameStart) {
        return path.size();
    }
    return dot;
}

}  // namespace

std::size_t LastFolderSeparator(std::string_view path) {
    // Counts one past the character tested, so the unsigned index stops at 0 without wrapping.
    for (std::size_t at = path.size(); at > 0; --at) {
        if (IsFolderSeparator(path[at - 1])) {
            return at - 1;
        }
    }
    return std::string_view::npos;
}

std::string FileNameOf(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ProgramTitle(std::string_view programPath) {
    const auto start = NameStart(programPath);
    return std::string(programPath.substr(start, ExtensionStart(programPath) - start));
}

std::string ReplaceExtension(std::string_view path, std::string_view extension) {
    std::string result(path.substr(0, ExtensionStart(path)));
    result += extension;
    return result;
}

std::string SharedDataPath(std::string_view programPath, std::string_view fileName) {
    const auto separator = LastFolderSeparator(programPath);
    if (separator == std::string_view::npos) {
        // A bare name is put under ".", so the second call finds a separator and goes no deeper.
        return SharedDataPath(std::string(".") + kFolderSeparator + std::string(programPath),
                              fileName);
    }
    // The program's path keeps the separator it was given with.
    std::string path(programPath.substr(0, separator));
    // The ".." stays in the text: "/usr/bin/kitforge" gives "/usr/bin/../share/kitforge/" and the
    // file name.
    for (const std::string_view part : {std::string_view(".."), std::string_view("share"),
                                        std::string_view("kitforge"), fileName}) {
        path += programPath[separator];
        path += part;
    }
    return path;
}

}  // namespace kitforge
