#include "platform/FolderListing.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/SystemPath.h"
#include "platform/windows/WideText.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Room for a few hundred records at a time.
constexpr std::size_t kListingBytes = std::size_t{64} << 10;

bool IsDotEntry(std::wstring_view name) {
    return name == L"." || name == L"..";
}

// A link is a folder when what it leads to is one; a link that leads nowhere is none.
bool IsFolder(const fs::path& folder, std::wstring_view name, DWORD attributes) {
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0) {
        return (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    }
    const FileHandle target = FileHandle::Open(folder / name, FILE_READ_ATTRIBUTES, kShareAll,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    const auto information = target.Information();
    return information && (information->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

// The entry's own facts, from its record in the listing: a link stays a link. A file system
// without file identities (FAT, some media) lists them as 0, and then only the file itself can
// tell which it is.
std::optional<FileFacts> FactsOfRecord(const FILE_ID_BOTH_DIR_INFO& record, DWORD volume) {
    if (record.FileId.QuadPart == 0) {
        return std::nullopt;
    }
    const bool isLink = (record.FileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    const bool isFolder = (record.FileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return FileFacts{FileIdentity{volume, static_cast<std::uint64_t>(record.FileId.QuadPart)},
                     isLink, !isLink && !isFolder,
                     static_cast<std::uint64_t>(record.EndOfFile.QuadPart)};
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
// beyond MAX_PATH, and some runtimes then list the working folder in its place. The records of
// the folder's handle bring each entry's identity and size with its name, which spares every
// file an open of its own: under Wine an open costs about as much as copying a small file.
std::vector<FolderEntry> ListFolderEntries(const fs::path& folder, std::error_code& error) {
    error.clear();
    std::vector<FolderEntry> entries;
    if (folder.empty()) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
        return entries;
    }
    const FileHandle handle = FileHandle::Open(folder, FILE_LIST_DIRECTORY, kShareAll,
                                               OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS);
    const auto information = handle.Information();
    if (!information) {
        error = FailedListing(folder, ::GetLastError());
        return entries;
    }
    // Records are aligned to eight bytes; a buffer of that alignment holds them as they come.
    std::vector<std::uint64_t> buffer(kListingBytes / sizeof(std::uint64_t));
    for (FILE_INFO_BY_HANDLE_CLASS kind = FileIdBothDirectoryRestartInfo;
         ::GetFileInformationByHandleEx(handle.Get(), kind, buffer.data(),
                                        static_cast<DWORD>(kListingBytes)) != 0;
         kind = FileIdBothDirectoryInfo) {
        const auto* bytes = reinterpret_cast<const char*>(buffer.data());
        for (DWORD offset = 0;;) {
            const auto& record = *reinterpret_cast<const FILE_ID_BOTH_DIR_INFO*>(bytes + offset);
            const std::wstring_view name(record.FileName, record.FileNameLength / sizeof(WCHAR));
            if (!IsDotEntry(name)) {
                entries.push_back({TextFromWide(name),
                                   IsFolder(folder, name, record.FileAttributes),
                                   FactsOfRecord(record, information->dwVolumeSerialNumber)});
            }
            if (record.NextEntryOffset == 0) {
                break;
            }
            offset += record.NextEntryOffset;
        }
    }
    if (const DWORD code = ::GetLastError(); code != ERROR_NO_MORE_FILES) {
        error = FailedListing(folder, code);
        return {};
    }
    std::ranges::sort(entries, {}, &FolderEntry::name);
    return entries;
}

}  // namespace kitforge
