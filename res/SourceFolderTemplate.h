#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 1085: the second wizard page, which takes the folder of the original installer files.
inline constexpr int IDC_SOURCE_FOLDER = 1068;
inline constexpr int IDC_BROWSE_SOURCE = 1063;
inline constexpr int IDC_SITE_NOTE = 1047;  // a format: the page fills in its "%s"
inline constexpr int IDC_HELP_SOURCE = 1046;

extern const DialogTemplate kSourceFolderTemplate;

}  // namespace kitforge
