#pragma once

#include "platform/TemporaryNames.h"

#include <functional>
#include <string>
#include <string_view>

namespace kitforge {

// Removes from folder the regular files whose names isLeftover accepts; links, whatever they
// lead to, and folders stay, and so do files that cannot be removed.
void RemoveLeftoverFiles(const std::string& folder,
                         const std::function<bool(std::string_view name)>& isLeftover);

}  // namespace kitforge
