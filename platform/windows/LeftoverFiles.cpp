#include "platform/windows/LeftoverFiles.h"

#include "platform/windows/SystemPath.h"
#include "platform/windows/WideText.h"

#include <windows.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// A clash needs another file of exactly that name; the bound only stops a folder full of them.
constexpr int kNameAttempts = 100;

struct FindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};

}  // namespace

void RemoveLeftoverFiles(const fs::path& folder,
                         const std::function<bool(std::string_view name)>& isLeftover) {
    WIN32_FIND_DATAW entry{};
    const HANDLE first = ::FindFirstFileExW(SystemPath(folder / L"*").c_str(), FindExInfoBasic,
                                            &entry, FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE) {
        return;
    }
    const std::unique_ptr<void, FindCloser> listing(first);
    do {
        const DWORD kept = FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT;
        if ((entry.dwFileAttributes & kept) == 0 && isLeftover(TextFromWide(entry.cFileName))) {
            ::DeleteFileW(SystemPath(folder / entry.cFileName).c_str());
        }
    } while (::FindNextFileW(first, &entry) != 0);
}

bool MakeUniqueFile(const fs::path& folder, std::string_view prefix, std::string_view end,
                    const std::function<bool(const fs::path&)>& makeFile, fs::path& made) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
        std::string name(prefix);
        name += UniqueNamePart(static_cast<std::uint64_t>(now) ^
                               (std::uint64_t{::GetCurrentProcessId()} << 32U) ^
                               static_cast<std::uint64_t>(attempt));
        name += end;
        const fs::path candidate = folder / WideFromText(name);
        if (makeFile(candidate)) {
            made = candidate;
            return true;
        }
        if (const DWORD error = ::GetLastError();
            error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) {
            return false;
        }
    }
    return false;
}

}  // namespace kitforge
