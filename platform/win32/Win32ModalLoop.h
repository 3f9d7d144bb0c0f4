#pragma once

#include <windows.h>

namespace kitforge {

// A modal run of our own: takes the thread's messages until End, handing each key message of
// a dialog to that dialog's keyboard handling first. The dialog functions' own modal loop gives
// Tab, Enter and Esc only to the one dialog it runs, so the modeless wizard pages inside the
// first page's run would never get them. Runs nest; an outer run that is ended returns once
// the runs inside it have.
class Win32ModalLoop {
public:
    Win32ModalLoop() = default;
    Win32ModalLoop(const Win32ModalLoop&) = delete;
    Win32ModalLoop& operator=(const Win32ModalLoop&) = delete;

    // The result given to End. A WM_QUIT ends the run and is posted again for the loop outside.
    int Run();
    void End(int result);
    bool Ended() const { return ended_; }

    // What every loop of the backend does with a message before dispatching it: F1 in one of
    // our dialogs becomes a help request (WM_HELP) to that dialog, and every other message for
    // a dialog or its controls goes through IsDialogMessageW. True when it was handled so.
    static bool Translate(MSG& message);

private:
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace kitforge
