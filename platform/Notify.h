#pragma once

namespace kitforge {

// The notifications a control sends to its dialog.
enum class Notify {
    Clicked,     // push button, check box or radio button pressed
    Change,      // edit text changed (by typing or by the program)
    SelChange,   // list or combo list selection changed by the user
    EditChange,  // combo edit text changed by the user, after it is shown
    EditUpdate,  // combo edit text changed by the user, before it is shown
};

enum class ShowCommand { Show, Hide, Restore };

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

// Keys that controls observe before they act on them.
inline constexpr int kKeyBackspace = 0x08;
inline constexpr int kKeyDelete = 0x2E;

}  // namespace kitforge
