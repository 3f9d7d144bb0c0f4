#include "platform/win32/Win32ControlFactory.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <string>

namespace kitforge {
namespace {

// The predefined classes' atoms in a dialog template.
constexpr WORD kButtonAtom = 0x0080;
constexpr WORD kEditAtom = 0x0081;
constexpr WORD kStaticAtom = 0x0082;
constexpr WORD kListBoxAtom = 0x0083;
constexpr WORD kComboBoxAtom = 0x0085;

bool Has(const ControlTemplate& row, unsigned bit) {
    return (row.style & bit) != 0;
}

DWORD StaticStyle(const ControlTemplate& row) {
    DWORD value = Has(row, style::kCenter) ? SS_CENTER : SS_LEFT;
    if (Has(row, style::kNoPrefix)) {
        value |= SS_NOPREFIX;
    }
    return value;
}

DWORD EditStyle(const ControlTemplate& row) {
    DWORD value = Has(row, style::kCenter) ? ES_CENTER : ES_LEFT;
    if (Has(row, style::kAutoHScroll)) {
        value |= ES_AUTOHSCROLL;
    }
    if (Has(row, style::kMultiLine)) {
        value |= ES_MULTILINE;
    }
    if (Has(row, style::kReadOnly)) {
        value |= ES_READONLY;
    }
    if (Has(row, style::kAutoVScroll)) {
        value |= ES_AUTOVSCROLL;
    }
    if (Has(row, style::kVScroll)) {
        value |= WS_VSCROLL;
    }
    return value;
}

DWORD ListBoxStyle(const ControlTemplate& row) {
    // The list keeps the height the template gives it rather than shrinking to whole rows, so
    // it covers the same area on every system.
    DWORD value = LBS_NOINTEGRALHEIGHT;
    if (Has(row, style::kNotify)) {
        value |= LBS_NOTIFY;
    }
    if (Has(row, style::kSort)) {
        value |= LBS_SORT;
    }
    if (Has(row, style::kVScroll)) {
        value |= WS_VSCROLL;
    }
    return value;
}

DWORD ComboBoxStyle(const ControlTemplate& row) {
    DWORD value = CBS_SIMPLE | CBS_NOINTEGRALHEIGHT;
    if (Has(row, style::kAutoHScroll)) {
        value |= CBS_AUTOHSCROLL;
    }
    if (Has(row, style::kSort)) {
        value |= CBS_SORT;
    }
    if (Has(row, style::kVScroll)) {
        value |= WS_VSCROLL;
    }
    return value;
}

DWORD PushButtonStyle(const ControlTemplate& row) {
    return Has(row, style::kDefault) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

DWORD KindStyle(const ControlTemplate& row) {
    switch (row.kind) {
        case ControlKind::Static:
            return StaticStyle(row);
        case ControlKind::Edit:
            return EditStyle(row);
        case ControlKind::PushButton:
            return PushButtonStyle(row);
        case ControlKind::CheckBox:
            return BS_AUTOCHECKBOX;
        case ControlKind::RadioButton:
            return BS_AUTORADIOBUTTON;
        case ControlKind::GroupBox:
            return BS_GROUPBOX;
        case ControlKind::ListBox:
            return ListBoxStyle(row);
        case ControlKind::ComboBox:
            return ComboBoxStyle(row);
        case ControlKind::Icon:
            return SS_ICON;
    }
    return 0;
}

}  // namespace

WORD Win32ControlFactory::ClassAtom(const ControlTemplate& row) {
    switch (row.kind) {
        case ControlKind::Static:
        case ControlKind::Icon:
            return kStaticAtom;
        case ControlKind::Edit:
            return kEditAtom;
        case ControlKind::ListBox:
            return kListBoxAtom;
        case ControlKind::ComboBox:
            return kComboBoxAtom;
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            return kButtonAtom;
    }
    return kStaticAtom;
}

DWORD Win32ControlFactory::WindowStyle(const ControlTemplate& row) {
    DWORD value = WS_CHILD | WS_VISIBLE | KindStyle(row);
    if (Has(row, style::kTabStop)) {
        value |= WS_TABSTOP;
    }
    if (Has(row, style::kDisabled)) {
        value |= WS_DISABLED;
    }
    if (Has(row, style::kBorder)) {
        value |= WS_BORDER;
    }
    return value;
}

bool Win32ControlFactory::NamesIcon(const ControlTemplate& row) {
    return row.kind == ControlKind::Icon;
}

void Win32ControlFactory::Prepare(HWND control, const ControlTemplate& row) {
    // A stored value of any length is shown, typed and written back whole.
    if (row.kind == ControlKind::Edit) {
        SendMessageW(control, EM_SETLIMITTEXT, 0, 0);
    } else if (row.kind == ControlKind::ComboBox) {
        SendMessageW(control, CB_LIMITTEXT, 0, 0);
    }
}

void Win32ControlFactory::FitLabel(HWND control, const ControlTemplate& row, const RECT& rect,
                                   POINT runOnLimit) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int widest = std::max(width, static_cast<int>(runOnLimit.x - rect.left));
    const int highest = std::max(height, static_cast<int>(runOnLimit.y - rect.top));
    if (row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton) {
        // Buttons of the common controls say how wide their box, gap and text are together.
        SIZE ideal{0, 0};
        const bool told =
            SendMessageW(control, BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)) != FALSE;
        const int shownWidth = told && ideal.cx > width ? std::min<int>(ideal.cx, widest) : width;
        SetWindowPos(control, nullptr, rect.left, rect.top, shownWidth, height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (row.kind != ControlKind::Static) {
        return;
    }
    const std::wstring text = WindowTextOf(control);
    const UINT prefix = Has(row, style::kNoPrefix) ? DT_NOPREFIX : 0U;
    HDC context = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    RECT line{0, 0, 0, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &line,
              DT_CALCRECT | DT_SINGLELINE | prefix);
    RECT wrapped{0, 0, width, 0};
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &wrapped,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    const bool oneLine = height < 2 * metrics.tmHeight && text.find(L'\n') == std::wstring::npos;
    const int shownWidth =
        oneLine && line.right > width ? std::min<int>(line.right, widest) : width;
    const int shownHeight =
        !oneLine && wrapped.bottom > height ? std::min<int>(wrapped.bottom, highest) : height;
    SetWindowPos(control, nullptr, rect.left, rect.top, shownWidth, shownHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kitforge
