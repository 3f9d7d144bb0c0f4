// A minimal Win32 program: one dialog from an in-memory template with a label and two buttons
// in "MS Sans Serif" 8, ended by its Cancel once it is shown and painted, as the start-up probe
// ends the wizard.

#include "bench/win32/Win32PaintWatch.h"

#include <windows.h>

#include <cstdint>
#include <vector>

namespace {

constexpr DWORD kTimeLimitMilliseconds = 20000;

void Add(std::vector<std::uint16_t>& bytes, const wchar_t* text) {
    for (; *text != L'\0'; ++text) {
        bytes.push_back(static_cast<std::uint16_t>(*text));
    }
    bytes.push_back(0);
}

// An item header must start on a DWORD boundary. The vector counts 16-bit words, so an odd size
// needs one zero word: the dialog header, title and font take 41 words, and the first item starts
// at 42.
void Align(std::vector<std::uint16_t>& bytes) {
    if (bytes.size() % 2 != 0) {
        bytes.push_back(0);
    }
}

void AddItem(std::vector<std::uint16_t>& bytes, DWORD style, short x, short y, short cx, short cy,
             WORD id, WORD kind, const wchar_t* text) {
    Align(bytes);
    const DLGITEMTEMPLATE item{WS_CHILD | WS_VISIBLE | style, 0, x, y, cx, cy, id};
    const auto* words = reinterpret_cast<const std::uint16_t*>(&item);
    bytes.insert(bytes.end(), words, words + sizeof item / 2);
    // 0xFFFF announces a predefined window class given by number: 0x0080 is a button, 0x0082 a
    // static label.
    bytes.push_back(0xFFFF);
    bytes.push_back(kind);
    Add(bytes, text);
    // The closing zero is the length of the creation data, of which there is none.
    bytes.push_back(0);
}

std::vector<std::uint16_t> Template() {
    std::vector<std::uint16_t> bytes;
    // The item count, 3 here, must match the number of AddItem calls below.
    const DLGTEMPLATE dialog{
        DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 3, 0, 0, 200, 80};
    const auto* words = reinterpret_cast<const std::uint16_t*>(&dialog);
    bytes.insert(bytes.end(), words, words + sizeof dialog / 2);
    // Two zero words stand for no menu and the default dialog class.
    bytes.push_back(0);
    bytes.push_back(0);
    Add(bytes, L"Minimal dialog");
    // DS_SETFONT makes the system read a point size and a face name straight after the title.
    bytes.push_back(8);
    Add(bytes, L"MS Sans Serif");
    AddItem(bytes, 0, 10, 10, 180, 10, 100, 0x0082, L"One dialog from a template in memory.");
    AddItem(bytes, BS_DEFPUSHBUTTON | WS_TABSTOP, 80, 56, 50, 14, IDOK, 0x0080, L"OK");
    AddItem(bytes, WS_TABSTOP, 140, 56, 50, 14, IDCANCEL, 0x0080, L"Cancel");
    return bytes;
}

HWND& Shown() {
    static HWND window = nullptr;
    return window;
}

INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM /*lParam*/) {
    if (message == WM_INITDIALOG) {
        Shown() = window;
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(window, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

int main() {
    const kitforge::Win32PaintWatch watch(
        [] {
            // Shown() is null until WM_INITDIALOG, and IsPainted answers false for null, so early
            // ticks simply wait.
            if (!kitforge::Win32PaintWatch::IsPainted(Shown())) {
                return false;
            }
            kitforge::Win32PaintWatch::Click(Shown(), IDCANCEL);
            return true;
        },
        kTimeLimitMilliseconds);
    // The watch must exist before the modal call below, which blocks until the dialog ends and
    // whose message loop runs the timer.
    const std::vector<std::uint16_t> bytes = Template();
    const auto result = DialogBoxIndirectParamW(GetModuleHandleW(nullptr),
                                                reinterpret_cast<const DLGTEMPLATE*>(bytes.data()),
                                                nullptr, Procedure, 0);
    return result == IDCANCEL ? 0 : 1;
}
