#pragma once

#include <windows.h>

#include <filesystem>

namespace kitforge {

// Selects the folder in the open folder browser's tree the way a user does: from the drive,
// one folder's item after the other by its name. False when an item on the way is missing.
bool SelectFolderInTree(HWND browser, const std::filesystem::path& folder);

}  // namespace kitforge
