#include "platform/win32/Win32StaticControl.h"

#include "platform/DialogTemplate.h"
#include "platform/win32/Win32WindowText.h"

#include <algorithm>
#include <string>

namespace kitforge {
namespace {

// A missing kCenter leaves SS_LEFT.
// clang-format off
constexpr Win32Control::StyleRow kStaticRows[] = {
    {style::kCenter,   SS_CENTER},
    {style::kNoPrefix, SS_NOPREFIX},
};
// clang-format on

// The text's extent on one line and wrapped to the width, in the control's own font.
struct TextExtent {
    int lineHeight;
    RECT line;
    RECT wrapped;
};

TextExtent MeasureText(HWND control, const std::wstring& text, int width, UINT prefix) {
    TextExtent extent{0, RECT{0, 0, 0, 0}, RECT{0, 0, width, 0}};
    HDC context = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    HGDIOBJ previous = SelectObject(context, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(context, &metrics);
    extent.lineHeight = metrics.tmHeight;
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent.line,
              DT_CALCRECT | DT_SINGLELINE | prefix);
    DrawTextW(context, text.c_str(), static_cast<int>(text.size()), &extent.wrapped,
              DT_CALCRECT | DT_WORDBREAK | DT_EXPANDTABS | prefix);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return extent;
}

}  // namespace

const Win32Control::Blueprint Win32StaticControl::kBlueprint{kClassAtom, SS_LEFT, kStaticRows};

void Win32StaticControl::FitText(const RECT& rect, POINT runOnLimit) {
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    const int widest = std::max(width, static_cast<int>(runOnLimit.x - rect.left));
    const int highest = std::max(height, static_cast<int>(runOnLimit.y - rect.top));
    const std::wstring text = WindowTextOf(Handle());
    const UINT prefix = (Row().style & style::kNoPrefix) != 0 ? DT_NOPREFIX : 0U;
    const TextExtent extent = MeasureText(Handle(), text, width, prefix);
    const bool oneLine = height < 2 * extent.lineHeight && text.find(L'\n') == std::wstring::npos;
    const int shownWidth =
        oneLine && extent.line.right > width ? std::min<int>(extent.line.right, widest) : width;
    const int shownHeight = !oneLine && extent.wrapped.bottom > height
                                ? std::min<int>(extent.wrapped.bottom, highest)
                                : height;
    SetWindowPos(Handle(), nullptr, rect.left, rect.top, shownWidth, shownHeight,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace kitforge
