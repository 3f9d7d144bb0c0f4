#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 129: the last wizard page, for the voice component, up to three extra files and how
// the installer treats an existing file.
inline constexpr int IDC_INSTALL_TONEBRISK = 1030;
inline constexpr int IDC_FILES_PROMPT = 1052;
inline constexpr int IDC_FILE1_LABEL = 1007;
inline constexpr int IDC_FILE1 = 1010;
inline constexpr int IDC_FILE2_LABEL = 1008;
inline constexpr int IDC_FILE2 = 1011;
inline constexpr int IDC_FILE3_LABEL = 1009;
inline constexpr int IDC_FILE3 = 1005;  // numbered below the first two
inline constexpr int IDC_MODE_PROMPT = 1053;
inline constexpr int IDC_NEVER_OVERWRITE = 1054;
inline constexpr int IDC_ALWAYS_OVERWRITE = 1055;
inline constexpr int IDC_OVERWRITE_OLDER = 1056;
inline constexpr int IDC_HELP_COMPONENTS = 1074;

extern const DialogTemplate kComponentsTemplate;

}  // namespace kitforge
