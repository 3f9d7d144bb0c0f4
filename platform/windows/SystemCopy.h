#pragma once

#include <windows.h>

namespace kitforge {

// The system's copy of one file, with its progress routine and cancel flag, as CopyFileExW takes
// them.
using SystemCopyFunction = BOOL(WINAPI*)(LPCWSTR source, LPCWSTR target,
                                         LPPROGRESS_ROUTINE progress, LPVOID context, LPBOOL cancel,
                                         DWORD flags);

// The copy that the file transfer calls: CopyFileExW. Tests put one in its place that does what
// Windows does and Wine does not (report its steps, heed a cancel, fail half-way on a full
// disk), so that the transfer's handling of those is proved under Wine too.
SystemCopyFunction& SystemCopy();

}  // namespace kitforge
