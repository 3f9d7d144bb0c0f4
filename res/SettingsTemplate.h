#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 133: the wizard page that lists and edits the client settings to preset.
inline constexpr int IDC_SETTING_LIST = 1057;
inline constexpr int IDC_SETTING_VALUE = 1018;
inline constexpr int IDC_SETTING_DESCRIPTION = 1058;
inline constexpr int IDC_USE_DEFAULT = 1060;
inline constexpr int IDC_ADD_SETTING = 1064;
inline constexpr int IDC_DELETE_SETTING = 1059;
inline constexpr int IDC_SETTING_NAME = 1065;
inline constexpr int IDC_HELP_SETTINGS = 1079;

extern const DialogTemplate kSettingsTemplate;

}  // namespace kitforge
