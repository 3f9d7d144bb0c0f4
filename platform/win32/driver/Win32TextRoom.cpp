#include "platform/win32/driver/Win32TextRoom.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"

#include <commctrl.h>

#include <string>

namespace kitforge {
namespace {

// The text's extent in the control's font as DrawText lays it out in the area's width.
SIZE NeededSize(HWND control, const std::wstring& text, const RECT& area, UINT format) {
    HDC context = GetDC(control);
    HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT needed{0, 0, area.right - area.left, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &needed, format | DT_CALCRECT);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return SIZE{needed.right - needed.left, needed.bottom - needed.top};
}

int AverageCharacterWidth(HWND control) {
    HDC context = GetDC(control);
    HGDIOBJ previous =
        SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return metrics.tmAveCharWidth;
}

// A group's title is drawn on one line at the top of its box, between indents at both ends.
RECT TitleArea(HWND control, const RECT& client) {
    const int indent = AverageCharacterWidth(control);
    RECT title{client.left + indent, client.top, client.right - indent, client.top};
    title.bottom += NeededSize(control, L"X", title, DT_SINGLELINE).cy;
    return title;
}

}  // namespace

std::optional<Win32TextRoom> MeasureTextRoom(HWND control, const ControlTemplate& row) {
    const std::wstring text = WindowTextOf(control);
    if (text.empty()) {
        return std::nullopt;
    }
    RECT client{};
    GetClientRect(control, &client);
    const UINT prefix = (row.style & style::kNoPrefix) != 0 ? DT_NOPREFIX : 0U;
    switch (row.kind) {
        case ControlKind::Static:
            // A label wraps its words to its width.
            return Win32TextRoom{
                NeededSize(control, text, client, DT_WORDBREAK | DT_EXPANDTABS | prefix), client};
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton: {
            // The common controls' buttons say how much room their box, margins and text take.
            SIZE ideal{0, 0};
            if (SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) ==
                FALSE) {
                return std::nullopt;
            }
            return Win32TextRoom{ideal, client};
        }
        case ControlKind::GroupBox: {
            const RECT title = TitleArea(control, client);
            return Win32TextRoom{NeededSize(control, text, title, DT_SINGLELINE | prefix), title};
        }
        default:
            return std::nullopt;
    }
}

}  // namespace kitforge
