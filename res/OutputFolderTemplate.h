#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 1071: the first wizard page, which takes the output folder.
inline constexpr int IDC_TITLE = 1051;  // a format: the page fills in its "%s"
inline constexpr int IDC_OUTPUT_FOLDER = 1069;
inline constexpr int IDC_BROWSE_OUTPUT = 1064;
inline constexpr int IDC_HELP_OUTPUT = 1075;

extern const DialogTemplate kOutputFolderTemplate;

}  // namespace kitforge
