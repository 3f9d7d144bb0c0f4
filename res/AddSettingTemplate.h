#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 1067: the modal dialog that names one more client setting for the settings page.
// OK and Cancel are kIdOk and kIdCancel.
inline constexpr int IDC_ADD_SETTING_COMBO = 1057;
inline constexpr int IDC_ADD_SETTING_NAME = 1065;
inline constexpr int IDC_ADD_SETTING_DESCRIPTION = 1058;

extern const DialogTemplate kAddSettingTemplate;

}  // namespace kitforge
