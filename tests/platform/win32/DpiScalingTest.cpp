/*
 * Sends WM_DPICHANGED to real windows and reads back what they use afterwards: the help window's
 * font and rectangle, and the widths of a dialog's big and small icons. The expected values are
 * worked out from the DPI the window starts with, not from fixed pixel counts.
 */
#include "platform/Dialog.h"
#include "platform/HelpFile.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32HelpWindow.h"
#include "res/DialogIds.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kitforge {
namespace {

int FontHeight(HWND window) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)), sizeof(font),
               &font);
    // lfHeight is negative when it gives a character height and positive for a cell height; only
    // its size matters here.
    return std::abs(font.lfHeight);
}

RECT WindowRectOf(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

// Wine gives every monitor one DPI, so the move to a monitor of another DPI is the message
// that Windows sends then.
TEST(HelpWindowDpi, TakesTheFontAndTheRectangleOfTheMonitorItMovesTo) {
    HelpTopic topic{6, "Output folder", {{0, 0, false, "Where the copy goes."}}};
    Win32HelpWindow::Show(topic);
    HWND window = Win32HelpWindow::Handle();
    ASSERT_NE(window, nullptr);
    const UINT dpi = WindowDpi(window);
    const int height = FontHeight(Win32HelpWindow::TextHandle());
    ASSERT_GT(height, 0);

    const RECT before = WindowRectOf(window);
    // To a monitor of half the DPI, where the system proposes half the size.
    RECT proposed{before.left + 10, before.top + 10,
                  before.left + 10 + (before.right - before.left) / 2,
                  before.top + 10 + (before.bottom - before.top) / 2};
    // Both halves of wParam carry the new DPI. SendMessageW returns only after the window has
    // handled the message, so a pointer to a local rectangle is enough.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(dpi / 2, dpi / 2),
                 reinterpret_cast<LPARAM>(&proposed));
    const RECT after = WindowRectOf(window);
    EXPECT_TRUE(EqualRect(&after, &proposed) != FALSE)
        << after.left << "," << after.top << " " << after.right << "," << after.bottom;
    // One pixel of tolerance absorbs rounding: a height of 13 gives MulDiv 7, and 6 to 8 pass.
    EXPECT_NEAR(FontHeight(Win32HelpWindow::TextHandle()), MulDiv(height, 1, 2), 1);
    Win32HelpWindow::Close();
    EXPECT_EQ(Win32HelpWindow::Handle(), nullptr);
}

int IconWidth(HWND window, bool big) {
    auto* icon =
        reinterpret_cast<HICON>(SendMessageW(window, WM_GETICON, big ? ICON_BIG : ICON_SMALL, 0));
    ICONINFO info{};
    // No icon counts as width 0, which then fails against the expected size.
    if (icon == nullptr || GetIconInfo(icon, &info) == FALSE) {
        return 0;
    }
    BITMAP picture{};
    GetObjectW(info.hbmColor, sizeof(picture), &picture);
    // GetIconInfo makes new bitmaps that the caller must delete. The icon itself is left alone, as
    // the window still uses it.
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return picture.bmWidth;
}

TEST(ProgramIconDpi, HasTheSystemsIconSizesAtTheWindowsDpiAndAtTheMonitorsItMovesTo) {
    Dialog dialog{IDD_OUTPUT_FOLDER};
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND window = Win32DialogWindow::All().back()->Handle();
    const UINT dpi = WindowDpi(window);
    for (const bool big : {true, false}) {
        Win32DialogWindow::All().back()->SetIcon(IDI_PROGRAM, big);
    }
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big ? "big" : "small");
        EXPECT_EQ(IconWidth(window, big), SystemMetricAt(big ? SM_CXICON : SM_CXSMICON, dpi));
        EXPECT_EQ(IconWidth(window, big), ScaledForDpi(big ? 32 : 16, dpi));
    }
    RECT rect{};
    GetWindowRect(window, &rect);
    // The proposed rectangle is the present one, so only the DPI changes.
    SendMessageW(window, WM_DPICHANGED, MAKEWPARAM(2 * dpi, 2 * dpi),
                 reinterpret_cast<LPARAM>(&rect));
    for (const bool big : {true, false}) {
        SCOPED_TRACE(big ? "big, moved" : "small, moved");
        EXPECT_EQ(IconWidth(window, big), ScaledForDpi(big ? 32 : 16, 2 * dpi));
    }
    dialog.DestroyWindow();
}

}  // namespace
}  // namespace kitforge
