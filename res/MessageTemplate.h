#pragma once

#include "platform/DialogTemplate.h"
#include "res/DialogIds.h"

namespace kitforge {

// Template 1084: the wizard's OK/Cancel question box. The text control holds a placeholder that
// the dialog replaces with its question before it is seen; OK and Cancel are kIdOk and kIdCancel.
inline constexpr int IDC_MESSAGE_TEXT = 1085;
inline constexpr int IDC_MESSAGE_ICON = 1323;

extern const DialogTemplate kMessageTemplate;

}  // namespace kitforge
