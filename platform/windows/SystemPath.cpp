#include "platform/windows/SystemPath.h"

#include <windows.h>

#include <string_view>

namespace kitforge {

namespace {

// CreateDirectoryW keeps room for an 8.3 file name below the classic limit, so its paths
// reach their end first.
constexpr std::size_t kShortPathLimit = MAX_PATH - 12;

constexpr std::wstring_view kPrefix = L"\\\\?\\";
constexpr std::wstring_view kUncPrefix = L"\\\\?\\UNC\\";

// The absolute form that the system would make of the path itself: separators unified, "."
// and ".." resolved. The prefix turns all of that off, so it is done here first.
std::wstring FullPath(const std::wstring& path) {
    std::wstring full(path.size() + MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) {
            return {};
        }
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);
    }
}

}  // namespace

std::wstring SystemPath(const std::filesystem::path& path) {
    const std::wstring& native = path.native();
    if ((path.is_absolute() && native.size() < kShortPathLimit) || native.starts_with(kPrefix)) {
        return native;
    }
    // A relative path is long when the working folder makes it so.
    const std::wstring full = FullPath(native);
    if (full.size() < kShortPathLimit) {
        return native;
    }
    // A drive path, C:\..., or a share, \\server\share\...; the prefix of a share replaces
    // its two leading separators.
    if (full.starts_with(L"\\\\")) {
        return std::wstring(kUncPrefix) + full.substr(2);
    }
    return std::wstring(kPrefix) + full;
}

}  // namespace kitforge
