/*
 * Turns a path into the one to open: a path that exists is returned as given, and otherwise its
 * folder is listed for a name that differs only in ASCII case.
 */
#include "options/OptionsFileName.h"

#include "base/AsciiCase.h"
#include "platform/FileSystem.h"
#include "platform/FolderListing.h"
#include "platform/ProgramPaths.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace kitforge {

namespace {

std::optional<std::string> FirstMatch(const std::string& folder, std::string_view name) {
    std::error_code error;
    // Sorted by name, so the first match is the least.
    for (FolderEntry& entry : ListFolderEntries(PathFromText(folder), error)) {
        if (EqualsIgnoringAsciiCase(entry.name, name)) {
            return std::move(entry.name);
        }
    }
    return std::nullopt;
}

}  // namespace

std::string ResolveOptionsFileName(const std::string& path) {
    std::error_code error;
    // symlink_status does not follow a link, so a dangling link with exactly this name still
    // counts as existing.
    if (path.empty() ||
        std::filesystem::exists(std::filesystem::symlink_status(PathFromText(path), error))) {
        return path;
    }
    const std::size_t separator = LastFolderSeparator(path);
    // The prefix keeps its separator, so "a/B.ini" splits into "a/" and "B.ini".
    const std::string prefix = separator == std::string::npos ? "" : path.substr(0, separator + 1);
    const std::string_view name = std::string_view(path).substr(prefix.size());
    if (name.empty()) {
        return path;
    }
    const std::optional<std::string> match = FirstMatch(prefix.empty() ? "." : prefix, name);
    return match ? prefix + *match : path;
}

}  // namespace kitforge
