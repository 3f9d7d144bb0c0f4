#include "platform/win32/Win32ControlFactory.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"

#include <commctrl.h>

#include <algorithm>
#include <iterator>
#include <span>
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

// A template style bit and the window style it stands for.
struct StyleRow {
    unsigned bit;
    DWORD value;
};

using namespace style;

// A missing kCenter leaves SS_LEFT, ES_LEFT; a missing kDefault leaves BS_PUSHBUTTON.
// clang-format off
constexpr StyleRow kStaticRows[] = {
    {kCenter,      SS_CENTER},
    {kNoPrefix,    SS_NOPREFIX},
};
constexpr StyleRow kEditRows[] = {
    {kCenter,      ES_CENTER},
    {kAutoHScroll, ES_AUTOHSCROLL},
    {kMultiLine,   ES_MULTILINE},
    {kReadOnly,    ES_READONLY},
    {kAutoVScroll, ES_AUTOVSCROLL},
    {kVScroll,     WS_VSCROLL},
};
constexpr StyleRow kPushButtonRows[] = {
    {kDefault,     BS_DEFPUSHBUTTON},
};
constexpr StyleRow kListBoxRows[] = {
    {kNotify,      LBS_NOTIFY},
    {kSort,        LBS_SORT},
    {kVScroll,     WS_VSCROLL},
};
constexpr StyleRow kComboBoxRows[] = {
    {kAutoHScroll, CBS_AUTOHSCROLL},
    {kSort,        CBS_SORT},
    {kVScroll,     WS_VSCROLL},
};
// Every kind's window takes these.
constexpr StyleRow kWindowRows[] = {
    {kTabStop,     WS_TABSTOP},
    {kDisabled,    WS_DISABLED},
    {kBorder,      WS_BORDER},
};
// clang-format on

// A kind's window style: what it always has, and its rows for the template's bits.
struct KindRow {
    ControlKind kind;
    DWORD always;
    std::span<const StyleRow> rows;
};

// The list and the combo box keep the height the template gives them rather than shrinking to
// whole rows, so they cover the same area on every system.
// clang-format off
constexpr KindRow kKindRows[] = {
    {ControlKind::Static,      SS_LEFT,                            kStaticRows},
    {ControlKind::Edit,        ES_LEFT,                            kEditRows},
    {ControlKind::PushButton,  BS_PUSHBUTTON,                      kPushButtonRows},
    {ControlKind::CheckBox,    BS_AUTOCHECKBOX,                    {}},
    {ControlKind::RadioButton, BS_AUTORADIOBUTTON,                 {}},
    {ControlKind::GroupBox,    BS_GROUPBOX,                        {}},
    {ControlKind::ListBox,     LBS_NOINTEGRALHEIGHT,               kListBoxRows},
    {ControlKind::ComboBox,    CBS_SIMPLE | CBS_NOINTEGRALHEIGHT,  kComboBoxRows},
    {ControlKind::Icon,        SS_ICON,                            {}},
};
// clang-format on

DWORD Mapped(const ControlTemplate& row, std::span<const StyleRow> rows) {
    DWORD value = 0;
    for (const StyleRow& mapped : rows) {
        if (Has(row, mapped.bit)) {
            value |= mapped.value;
        }
    }
    return value;
}

DWORD KindStyle(const ControlTemplate& row) {
    const auto* kind = std::ranges::find(kKindRows, row.kind, &KindRow::kind);
    if (kind == std::end(kKindRows)) {
        return 0;
    }
    return kind->always | Mapped(row, kind->rows);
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
    return WS_CHILD | WS_VISIBLE | KindStyle(row) | Mapped(row, kWindowRows);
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
