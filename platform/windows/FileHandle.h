#pragma once

#include "platform/FileSystem.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// Owns one open file handle and closes it when destroyed; closing also releases the byte-range
// locks taken through it. A handle made from INVALID_HANDLE_VALUE (a failed open) is empty.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle);
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept;
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens path with CreateFileW; every file is opened in binary, as the system does.
    static FileHandle Open(const std::filesystem::path& path, DWORD access, DWORD share,
                           DWORD disposition, DWORD flags = 0);

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

    // What the system knows of the open file; nothing when it cannot tell.
    std::optional<BY_HANDLE_FILE_INFORMATION> Information() const;

    // Appends what is left to read of the file to contents; false on a read error.
    bool ReadAll(std::string& contents) const;
    // Writes all of contents from the current position; false on a write error.
    bool WriteAll(std::string_view contents) const;

    // Closes now and reports whether that succeeded.
    bool Close();

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Sharing that never stands in another program's way: others may read, write, rename and
// delete the file while it is open here, as on every other system.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

FileIdentity IdentityOfInformation(const BY_HANDLE_FILE_INFORMATION& information);
std::uint64_t SizeOfInformation(const BY_HANDLE_FILE_INFORMATION& information);
// A plain file on a disk: no folder, device or pipe.
bool IsRegularFile(const FileHandle& file, const BY_HANDLE_FILE_INFORMATION& information);

}  // namespace kitforge
