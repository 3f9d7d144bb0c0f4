#include "platform/FileSystem.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/FileLock.h"
#include "platform/windows/WideText.h"

#include <windows.h>

namespace kitforge {

namespace fs = std::filesystem;

namespace {

// Opens whatever the path names for a look at its attributes only, which no other program's
// sharing refuses. Folders open too; with FILE_FLAG_OPEN_REPARSE_POINT a link stays a link.
FileHandle OpenForAttributes(const fs::path& path, DWORD access, DWORD flags) {
    return FileHandle::Open(path, access, kShareAll, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS | flags);
}

std::optional<FileIdentity> IdentityThrough(const fs::path& path, DWORD flags) {
    const FileHandle file = OpenForAttributes(path, FILE_READ_ATTRIBUTES, flags);
    const auto information = file.Information();
    if (!information) {
        return std::nullopt;
    }
    return IdentityOfInformation(*information);
}

std::optional<FileFacts> FactsThrough(const fs::path& path, DWORD flags, std::error_code& error) {
    const FileHandle file = OpenForAttributes(path, FILE_READ_ATTRIBUTES, flags);
    const auto information = file.Information();
    if (!information) {
        error.assign(static_cast<int>(::GetLastError()), std::system_category());
        return std::nullopt;
    }
    error.clear();
    const bool isLink = (information->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0;
    return FileFacts{IdentityOfInformation(*information), isLink,
                     !isLink && IsRegularFile(file, *information), SizeOfInformation(*information)};
}

}  // namespace

fs::path PathFromText(std::string_view text) {
    return fs::path(WideFromText(text));
}

std::string TextFromPath(const fs::path& path) {
    return TextFromWide(path.native());
}

std::optional<FileIdentity> IdentityOf(const fs::path& path) {
    return IdentityThrough(path, 0);
}

std::optional<FileIdentity> IdentityOfEntry(const fs::path& path) {
    return IdentityThrough(path, FILE_FLAG_OPEN_REPARSE_POINT);
}

std::optional<FileFacts> FactsOf(const fs::path& path, std::error_code& error) {
    return FactsThrough(path, 0, error);
}

std::optional<FileFacts> FactsOfEntry(const fs::path& path, std::error_code& error) {
    return FactsThrough(path, FILE_FLAG_OPEN_REPARSE_POINT, error);
}

std::optional<std::string> ReadRegularFile(const fs::path& path, std::uint64_t maxBytes) {
    const FileHandle file =
        FileHandle::Open(path, GENERIC_READ, kShareAll, OPEN_EXISTING, FILE_FLAG_SEQUENTIAL_SCAN);
    const auto information = file.Information();
    if (!information || !IsRegularFile(file, *information) ||
        SizeOfInformation(*information) > maxBytes) {
        return std::nullopt;
    }
    std::string contents;
    contents.reserve(static_cast<std::size_t>(SizeOfInformation(*information)));
    // A file that grows while it is read is measured again by what was read.
    if (!file.ReadAll(contents) || contents.size() > maxBytes) {
        return std::nullopt;
    }
    return contents;
}

bool OpensForUpdate(const fs::path& path) {
    const FileHandle file =
        FileHandle::Open(path, GENERIC_READ | GENERIC_WRITE, kShareAll, OPEN_EXISTING);
    const auto information = file.Information();
    if (!information || !IsRegularFile(file, *information) ||
        (information->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return false;
    }
    // Fails while a writer holds the lock that LockedFile takes. The test itself takes the lock
    // shared, so two wizards testing at the same moment do not fail each other.
    bool waitable = false;
    if (!TryLockFile(file.Get(), LockKind::Shared, waitable)) {
        return false;
    }
    UnlockFile(file.Get());
    return true;
}

std::optional<bool> IsReadOnly(const fs::path& file) {
    const FileHandle entry = OpenForAttributes(file, FILE_READ_ATTRIBUTES, 0);
    const auto information = entry.Information();
    if (!information) {
        return std::nullopt;
    }
    return (information->dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0;
}

bool ClearReadOnly(const fs::path& file) {
    // The entry itself, a link never followed; the look and the change go to that one file.
    const FileHandle entry = OpenForAttributes(file, FILE_READ_ATTRIBUTES | FILE_WRITE_ATTRIBUTES,
                                               FILE_FLAG_OPEN_REPARSE_POINT);
    const auto information = entry.Information();
    if (!information || !IsRegularFile(entry, *information) ||
        (information->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0) {
        return false;
    }
    DWORD attributes = information->dwFileAttributes;
    if ((attributes & FILE_ATTRIBUTE_READONLY) == 0) {
        return true;
    }
    attributes &= ~DWORD{FILE_ATTRIBUTE_READONLY};
    // Zero times leave the times as they are; zero attributes would too, hence NORMAL.
    FILE_BASIC_INFO basic{};
    basic.FileAttributes = attributes == 0 ? FILE_ATTRIBUTE_NORMAL : attributes;
    return ::SetFileInformationByHandle(entry.Get(), FileBasicInfo, &basic, sizeof basic) != 0;
}

}  // namespace kitforge
