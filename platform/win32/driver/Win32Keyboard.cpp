/*
 * Turns a key, a character or a mnemonic into messages posted to a target window. A character the
 * layout types with at most Shift goes out as a key press, the rest as WM_CHAR. Posting only fills
 * the queue, so the thread's Shift state is set at once and reset by a function queued behind the
 * key messages. That state belongs to the calling thread, which must therefore be the one whose
 * loop handles the messages.
 */
#include "platform/win32/driver/Win32Keyboard.h"

#include "platform/win32/driver/Win32GuiThread.h"

#include <array>

namespace kitforge {
namespace {

constexpr unsigned kExtendedKey = 1U << 24;
constexpr unsigned kContextCode = 1U << 29;  // Alt is down
// Bit 30 says the key was down before, bit 31 that it is now going up.
constexpr unsigned kKeyReleased = (1U << 30) | (1U << 31);

// The grey keys beside the main block: the keyboard reports them with the extended flag.
bool IsExtendedKey(UINT virtualKey) {
    switch (virtualKey) {
        case VK_LEFT:
        case VK_RIGHT:
        case VK_UP:
        case VK_DOWN:
        case VK_HOME:
        case VK_END:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_INSERT:
        case VK_DELETE:
            return true;
        default:
            return false;
    }
}

LPARAM KeyData(UINT virtualKey, unsigned flags) {
    const unsigned scanCode = MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC) & 0xFFU;
    unsigned data = 1U | (scanCode << 16) | flags;
    if (IsExtendedKey(virtualKey)) {
        data |= kExtendedKey;
    }
    // Going through LONG extends the sign on a 64-bit build when bit 31 is set. Enter, scan code
    // 0x1C, gives 0x001C0001 pressed and 0xC01C0001 released.
    return static_cast<LPARAM>(static_cast<LONG>(data));
}

void PostKeyMessage(HWND target, UINT message, UINT virtualKey, unsigned flags) {
    PostMessageW(target, message, virtualKey, KeyData(virtualKey, flags));
}

void SetShiftState(bool down) {
    std::array<BYTE, 256> state{};
    // Posted key messages leave the thread's key state alone, so it is changed here; reading it
    // first keeps the other keys as they are.
    GetKeyboardState(state.data());
    state[VK_SHIFT] = down ? 0x80 : 0;
    state[VK_LSHIFT] = state[VK_SHIFT];
    SetKeyboardState(state.data());
}

}  // namespace

void PostKeyPress(HWND target, UINT virtualKey, bool shift) {
    if (shift) {
        SetShiftState(true);
        PostKeyMessage(target, WM_KEYDOWN, VK_SHIFT, 0);
    }
    PostKeyMessage(target, WM_KEYDOWN, virtualKey, 0);
    PostKeyMessage(target, WM_KEYUP, virtualKey, kKeyReleased);
    if (shift) {
        PostKeyMessage(target, WM_KEYUP, VK_SHIFT, kKeyReleased);
        // The key's WM_KEYDOWN reads the state when the loop takes it, so Shift is let go only
        // after it, in the same queue.
        PostToUserInterface([] { SetShiftState(false); });
    }
}

void PostCharacter(HWND target, std::wstring_view character) {
    if (character.size() == 1) {
        // The low byte is the key, the high byte its modifiers: on a US layout 'A' gives 0x0141,
        // key 0x41 with Shift.
        const SHORT key = VkKeyScanW(character.front());
        const auto virtualKey = static_cast<UINT>(LOBYTE(key));
        const unsigned modifiers = HIBYTE(key);
        // Only Shift is ever held: a character that needs Ctrl or Alt has no key of its own.
        if (key != -1 && (modifiers & ~1U) == 0) {
            PostKeyPress(target, virtualKey, (modifiers & 1U) != 0);
            return;
        }
    }
    for (const wchar_t unit : character) {
        PostMessageW(target, WM_CHAR, unit, 1);
    }
}

void PostMnemonic(HWND target, wchar_t letter) {
    // Only the key byte is used, so 'F' and 'f' post the same messages.
    const SHORT key = VkKeyScanW(letter);
    const auto virtualKey = static_cast<UINT>(LOBYTE(key));
    PostKeyMessage(target, WM_SYSKEYDOWN, VK_MENU, kContextCode);
    PostKeyMessage(target, WM_SYSKEYDOWN, virtualKey, kContextCode);
    PostKeyMessage(target, WM_SYSKEYUP, virtualKey, kContextCode | kKeyReleased);
    PostKeyMessage(target, WM_KEYUP, VK_MENU, kKeyReleased);
}

std::vector<std::wstring> CharactersOf(std::wstring_view text) {
    std::vector<std::wstring> characters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair =
            IS_HIGH_SURROGATE(text[i]) && i + 1 < text.size() && IS_LOW_SURROGATE(text[i + 1]);
        characters.emplace_back(text.substr(i, pair ? 2 : 1));
        // Steps over the low half just taken; a surrogate without its partner stays a character of
        // its own.
        i += pair ? 1 : 0;
    }
    return characters;
}

}  // namespace kitforge
