#include "platform/FolderListing.h"

#include <windows.h>

#include <algorithm>
#include <memory>

#include "platform/win32/FileHandle.h"
#include "platform/win32/SystemError.h"
#include "platform/win32/SystemPath.h"
#include "platform/win32/WideText.h"

namespace kitforge {

namespace fs = std::filesystem;

namespace {

struct FindCloser {
    void operator()(HANDLE find) const { ::FindClose(find); }
};

bool IsDotEntry(const wchar_t* name) {
    return std::wstring_view(name) == L"." || std::wstring_view(name) == L"..";
}

// A link is a folder when what it leads to is one; a link that leads nowhere is none.
bool IsFolder(const fs::path& folder, const WIN32_FIND_DATAW& entry) {
    if ((entry.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    const FileHandle target =
        FileHandle::Open(folder / entry.cFileName, FILE_READ_ATTRIBUTES, kShareAll, OPEN_EXISTING,
                         FILE_FLAG_BACKUP_SEMANTICS);
    const auto information = target.Information();
    return information && (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// Why the listing of folder failed with the given code. A drive's root holds no "." entry, so
// an empty one matches nothing, which is no failure. A file named as a folder counts as a
// missing folder, whatever name the system gives that.
std::error_code FailedListing(const fs::path& folder, DWORD code) {
    const DWORD attributes = ::GetFileAttributesW(SystemPath(folder).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        return LastSystemError();
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        return std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return code == ERROR_FILE_NOT_FOUND ? std::error_code() : SystemError(code);
}

}  // namespace

// Listed with the system's own calls: the runtime's directory iteration cannot take a path
// beyond MAX_PATH, and some runtimes then list the working folder in its place.
std::vector<FolderEntry> ListFolderEntries(const fs::path& folder, std::error_code& error) {
    error.clear();
    std::vector<FolderEntry> entries;
    if (folder.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return entries;
    }
    WIN32_FIND_DATAW entry{};
    const HANDLE first = ::FindFirstFileExW(SystemPath(folder / L"*").c_str(), FindExInfoBasic,
                                            &entry, FindExSearchNameMatch, nullptr, 0);
    if (first == INVALID_HANDLE_VALUE) {
        error = FailedListing(folder, ::GetLastError());
        return entries;
    }
    const std::unique_ptr<void, FindCloser> listing(first);
    do {
        if (!IsDotEntry(entry.cFileName)) {
            entries.push_back({TextFromWide(entry.cFileName), IsFolder(folder, entry)});
        }
    } while (::FindNextFileW(first, &entry) != 0);
    if (::GetLastError() != ERROR_NO_MORE_FILES) {
        error = LastSystemError();
        return {};
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

}  // namespace kitforge
