#pragma once

#include "platform/TemporaryNames.h"

#include <filesystem>
#include <functional>
#include <string_view>

namespace kitforge {

// Removes from folder the regular files whose names isLeftover accepts; links, whatever they
// lead to, and folders stay, and so do files that cannot be removed, such as one that a live
// writer still holds open.
void RemoveLeftoverFiles(const std::filesystem::path& folder,
                         const std::function<bool(std::string_view name)>& isLeftover);

// A name for a new file in folder: prefix, a unique part and end. Tries until makeFile, which
// must refuse an existing name, succeeds or fails for another reason; false then.
bool MakeUniqueFile(const std::filesystem::path& folder, std::string_view prefix,
                    std::string_view end,
                    const std::function<bool(const std::filesystem::path&)>& makeFile,
                    std::filesystem::path& made);

}  // namespace kitforge
