#pragma once

#include <windows.h>

#include <filesystem>
#include <functional>

namespace kitforge {

// One call that puts the file replacement in the place of replaced and leaves the replaced
// file under the name backup, as ReplaceFileW does: ERROR_SUCCESS, or the system's error code
// with the files as the call left them. Tests pass their own to give the documented failures.
using ReplaceCall = std::function<DWORD(const std::filesystem::path& replaced,
                                        const std::filesystem::path& replacement,
                                        const std::filesystem::path& backup)>;

// ReplaceFileW itself, the replaced file's attributes and security going to the replacement.
DWORD CallReplaceFile(const std::filesystem::path& replaced,
                      const std::filesystem::path& replacement,
                      const std::filesystem::path& backup);

enum class ReplaceOutcome {
    Replaced,  // the replacement stands under the replaced file's name
    KeptOld,   // the replaced file stands under its name again; the replacement is left
    Stranded,  // neither could be put under the name, or no file stands there: both stay
};

// Puts replacement in the place of replaced through replace, which must leave the replaced
// file under backup (a name no file has) if it moves it away. ReplaceFileW may fail half-way:
// with the replaced file gone and the replacement still under its own name, or the replaced
// file under the backup name. Whatever the call left, the name is then given a whole file,
// the old one where it can be put back, else the replacement, and the backup is removed once
// it is no longer the only whole copy of the old file.
ReplaceOutcome ReplaceKeepingAWholeFile(const std::filesystem::path& replaced,
                                        const std::filesystem::path& replacement,
                                        const std::filesystem::path& backup,
                                        const ReplaceCall& replace);

}  // namespace kitforge
