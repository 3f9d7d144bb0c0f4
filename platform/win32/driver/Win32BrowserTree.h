#pragma once

#include <windows.h>

#include <filesystem>
#include <string_view>

namespace kitforge {

// Selects the folder in the open folder browser's tree the way a user does: from the drive,
// one folder's item after the other by its name. False when an item on the way is missing.
bool SelectFolderInTree(HWND browser, const std::filesystem::path& folder);

// Whether two names, or paths, are the same to the file system, which on Windows compares
// letters without their case.
bool SameName(std::wstring_view one, std::wstring_view other);

}  // namespace kitforge
