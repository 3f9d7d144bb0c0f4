#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 132: the wizard page for the install directories, the desktop shortcut and the data
// directory.
inline constexpr int IDC_SILENT_INSTALL_DIRECTORY = 1013;
inline constexpr int IDC_SUPPRESS_REGISTRY_WARNINGS = 1015;
inline constexpr int IDC_CREATE_SHORTCUT = 1016;
inline constexpr int IDC_SHORTCUT_CAPTION = 1021;
inline constexpr int IDC_DATA_DIRECTORY = 1042;
inline constexpr int IDC_PROMPT_DATA_DIRECTORY = 1041;
inline constexpr int IDC_HELP_DIRECTORIES = 1078;

extern const DialogTemplate kDirectoriesTemplate;

}  // namespace kitforge
