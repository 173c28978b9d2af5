// Win32 error codes as the program's portable errors: the common ones as their POSIX
// counterparts (std::errc), which the rest of the program names and explains; the others in
// the system's category, with the system's message. For the _windows sources only.
#pragma once

#include <cerrno>
#include <system_error>

#include "platform/windows_api.h"

namespace platform {

inline std::error_code WindowsError(DWORD code) {
    int posix = 0;
    switch (code) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            posix = ENOENT;
            break;
        case ERROR_ACCESS_DENIED:
        case ERROR_PRIVILEGE_NOT_HELD:
            posix = EACCES;
            break;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_BUSY:
            posix = EBUSY;
            break;
        case ERROR_FILE_EXISTS:
        case ERROR_ALREADY_EXISTS:
            posix = EEXIST;
            break;
        case ERROR_WRITE_PROTECT:
            posix = EROFS;
            break;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            posix = ENOSPC;
            break;
        case ERROR_BROKEN_PIPE:
        case ERROR_NO_DATA:
            posix = EPIPE;
            break;
        case ERROR_FILENAME_EXCED_RANGE:
            posix = ENAMETOOLONG;
            break;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_INVALID_PARAMETER:
            posix = EINVAL;
            break;
        case ERROR_DIRECTORY:
            posix = ENOTDIR;
            break;
        case ERROR_DIR_NOT_EMPTY:
            posix = ENOTEMPTY;
            break;
        case ERROR_NOT_ENOUGH_MEMORY:
        case ERROR_OUTOFMEMORY:
            posix = ENOMEM;
            break;
        case ERROR_NOT_SAME_DEVICE:
            posix = EXDEV;
            break;
        case ERROR_TOO_MANY_OPEN_FILES:
            posix = EMFILE;
            break;
        case ERROR_INVALID_HANDLE:
            posix = EBADF;
            break;
        case ERROR_CRC:
        case ERROR_READ_FAULT:
        case ERROR_WRITE_FAULT:
        case ERROR_GEN_FAILURE:
            posix = EIO;
            break;
        default:
            break;
    }
    if (posix != 0) return {posix, std::generic_category()};
    return {static_cast<int>(code), std::system_category()};
}

inline std::error_code LastWindowsError() { return WindowsError(::GetLastError()); }

}  // namespace platform
