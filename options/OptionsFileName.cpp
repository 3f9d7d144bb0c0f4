#include "options/OptionsFileName.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/AsciiCase.h"

namespace kitforge {

namespace {

std::optional<std::string> FirstMatch(const std::string& folder, std::string_view name) {
    std::optional<std::string> best;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        std::string entryName = entry->path().filename().string();
        if (EqualsIgnoringAsciiCase(entryName, name) && (!best || entryName < *best)) {
            best = std::move(entryName);
        }
    }
    return best;
}

}  // namespace

std::string ResolveOptionsFileName(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::lstat(path.c_str(), &status) == 0) {
        return path;
    }
    const std::size_t slash = path.rfind('/');
    const std::string prefix = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string_view name = std::string_view(path).substr(prefix.size());
    if (name.empty()) {
        return path;
    }
    const std::optional<std::string> match = FirstMatch(prefix.empty() ? "." : prefix, name);
    return match ? prefix + *match : path;
}

}  // namespace kitforge
