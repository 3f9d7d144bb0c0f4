/*
 * Turns Windows error codes into std::error_code values: a code listed in PortableCause becomes an
 * errno value in the generic category, and one that is not keeps its number in the system
 * category.
 */
#include "platform/windows/SystemError.h"

#include <windows.h>

#include <cerrno>

namespace kitforge {

namespace {

int PortableCause(DWORD code) {
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return ENOENT;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_PRIVILEGE_NOT_HELD:
            return EACCES;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            return EEXIST;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return ENOSPC;
        case ERROR_DIRECTORY:
            return ENOTDIR;
        case ERROR_DIR_NOT_EMPTY:
            return ENOTEMPTY;
        case ERROR_FILENAME_EXCED_RANGE:
            return ENAMETOOLONG;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            return ENOMEM;
        default:
            // Zero is no errno value, so it can mark a code without a portable cause.
            // ERROR_SUCCESS ends here too and becomes a system-category 0, which tests as no
            // error.
            return 0;
    }
}

}  // namespace

std::error_code SystemError(unsigned long code) {
    if (const int cause = PortableCause(code); cause != 0) {
        return {cause, std::generic_category()};
    }
    return {static_cast<int>(code), std::system_category()};
}

// Call it before any other system call, which may overwrite the thread's last error.
std::error_code LastSystemError() {
    return SystemError(::GetLastError());
}

}  // namespace kitforge
