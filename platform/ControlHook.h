#pragma once

#include "platform/Notify.h"

namespace kitforge {

// What a control subclass sees before the control itself: every key pressed in it, and the
// notifications the control reflects back to itself instead of sending them to the dialog.
class ControlHook {
public:
    virtual ~ControlHook() = default;
    // Called for each key press before the control acts on it. The key is never consumed.
    virtual void PreTranslateKeyDown(int key) = 0;
    // True when the hook handled the notification, so the dialog does not receive it.
    virtual bool OnReflectedNotify(Notify code) = 0;
};

}  // namespace kitforge
