#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

namespace kitforge {

// Keys posted as the keyboard sends them: WM_KEYDOWN and WM_KEYUP with the key's scan code and
// flags, which the program's message loop turns into characters (TranslateMessage) and dialog
// navigation (IsDialogMessage) as it does for a real keyboard. Called on the user-interface
// thread; the messages arrive once its loop runs again.

// Presses and releases the key, with Shift held for it when asked. The thread's keyboard state
// shows Shift down until the key's messages have been handled.
void PostKeyPress(HWND target, UINT virtualKey, bool shift = false);
// The key that types the character on the keyboard, with Shift when it needs it; a character
// with no key of its own (a letter with an accent, say) arrives as WM_CHAR alone, as an input
// method delivers it, a pair of surrogates as two.
void PostCharacter(HWND target, std::wstring_view character);
// Alt with the letter, as for a mnemonic: system key messages with the context flag.
void PostMnemonic(HWND target, wchar_t letter);

// The text's characters, a surrogate pair kept together.
std::vector<std::wstring> CharactersOf(std::wstring_view text);

}  // namespace kitforge
