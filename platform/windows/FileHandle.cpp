/*
 * Wraps a Win32 file handle with a single owner, and reads and writes whole contents through it in
 * pieces. INVALID_HANDLE_VALUE is the one empty state: moves and Close leave it behind, so a
 * handle is closed once. The free functions join the split 32-bit halves in the system's file
 * information and tell plain files apart.
 */
#include "platform/windows/FileHandle.h"

#include "platform/windows/SystemPath.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace kitforge {

FileHandle::FileHandle(HANDLE handle)
    : handle_(handle == nullptr ? INVALID_HANDLE_VALUE : handle) {}

FileHandle::~FileHandle() {
    Close();
}

FileHandle::FileHandle(FileHandle&& other) noexcept
    : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        // The handle held so far is closed first, or it would leak; the result of that close is
        // not reported.
        Close();
        handle_ = std::exchange(other.handle_, INVALID_HANDLE_VALUE);
    }
    return *this;
}

FileHandle FileHandle::Open(const std::filesystem::path& path, DWORD access, DWORD share,
                            DWORD disposition, DWORD flags) {
    return FileHandle(::CreateFileW(SystemPath(path).c_str(), access, share, nullptr, disposition,
                                    flags == 0 ? FILE_ATTRIBUTE_NORMAL : flags, nullptr));
}

std::optional<BY_HANDLE_FILE_INFORMATION> FileHandle::Information() const {
    BY_HANDLE_FILE_INFORMATION information{};
    if (!IsOpen() || ::GetFileInformationByHandle(handle_, &information) == 0) {
        return std::nullopt;
    }
    return information;
}

bool FileHandle::ReadAll(std::string& contents) const {
    std::array<char, 65536> buffer{};
    for (;;) {
        DWORD count = 0;
        if (::ReadFile(handle_, buffer.data(), static_cast<DWORD>(buffer.size()), &count,
                       nullptr) == 0) {
            return false;
        }
        // A successful read of zero bytes is the end of the file. After an error, contents keeps
        // what was read before it.
        if (count == 0) {
            return true;
        }
        contents.append(buffer.data(), count);
    }
}

bool FileHandle::WriteAll(std::string_view contents) const {
    while (!contents.empty()) {
        // WriteFile takes a 32-bit count, so each call is capped at 2147483647 bytes; 5 GiB needs
        // at least three calls.
        const auto wanted = static_cast<DWORD>(
            std::min<std::size_t>(contents.size(), std::numeric_limits<DWORD>::max() / 2));
        DWORD written = 0;
        // Writing nothing counts as failure, since the loop would otherwise never end.
        if (::WriteFile(handle_, contents.data(), wanted, &written, nullptr) == 0 || written == 0) {
            return false;
        }
        contents.remove_prefix(written);
    }
    return true;
}

bool FileHandle::Close() {
    if (!IsOpen()) {
        return true;
    }
    // The member is emptied even if closing fails, so the destructor does not try the same handle
    // again.
    return ::CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)) != 0;
}

FileIdentity IdentityOfInformation(const BY_HANDLE_FILE_INFORMATION& information) {
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (std::uint64_t{information.nFileIndexHigh} << 32U) | information.nFileIndexLow};
}

std::uint64_t SizeOfInformation(const BY_HANDLE_FILE_INFORMATION& information) {
    // A high half of 1 and a low half of 0 give 4294967296; widening before the shift keeps the
    // high bits.
    return (std::uint64_t{information.nFileSizeHigh} << 32U) | information.nFileSizeLow;
}

bool IsRegularFile(const FileHandle& file, const BY_HANDLE_FILE_INFORMATION& information) {
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0 &&
           ::GetFileType(file.Get()) == FILE_TYPE_DISK;
}

}  // namespace kitforge
