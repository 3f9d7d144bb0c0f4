#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/win32/Win32Control.h"
#include "platform/win32/Win32DialogWindow.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32WindowText.h"
#include "platform/win32/driver/Win32TextRoom.h"
#include "platform/windows/WideText.h"
#include "tests/platform/ProgramTemplateIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace kitforge {
namespace {

std::string Describe(const RECT& rect) {
    return std::to_string(rect.left) + "," + std::to_string(rect.top) + " " +
           std::to_string(rect.right - rect.left) + "x" + std::to_string(rect.bottom - rect.top);
}

// The first and the last column of the control's client area in which its own painting leaves
// anything but the background: where its text is drawn.
std::pair<int, int> InkColumns(HWND control) {
    RECT client{};
    GetClientRect(control, &client);
    const int width = client.right;
    const int height = client.bottom;
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory),
                 PRF_CLIENT | PRF_ERASEBKGND);
    GdiFlush();
    const std::span<const std::uint32_t> pixels(static_cast<const std::uint32_t*>(bits),
                                                static_cast<std::size_t>(width * height));
    const std::uint32_t background = pixels[static_cast<std::size_t>(width - 1)];
    std::pair<int, int> ink{width, -1};
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] != background) {
            const int x = static_cast<int>(i % static_cast<std::size_t>(width));
            ink = {std::min(ink.first, x), std::max(ink.second, x)};
        }
    }
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return ink;
}

// The dialog as the program makes it, at the DPI that the Wine prefix of this run has; CTest
// runs the program at more than one.
class TemplateText : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create(nullptr));
        for (Win32DialogWindow* window : Win32DialogWindow::All()) {
            if (&window->OwnerDialog() == &dialog_) {
                window_ = window->Handle();
            }
        }
        ASSERT_NE(window_, nullptr);
    }

    // The controls in template order: the dialog manager makes them in that order, and labels
    // nobody addresses share one number.
    std::vector<HWND> Controls() const {
        std::vector<HWND> controls;
        for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            controls.push_back(child);
        }
        return controls;
    }

    BaseUnits Units() const { return Win32DialogWindow::FromHandle(window_)->Units(); }

    // The control's rectangle in the dialog's client area.
    RECT Shown(HWND control) const {
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }

    const DialogTemplate& template_ = *FindDialogTemplate(GetParam());
    Dialog dialog_{GetParam()};
    HWND window_ = nullptr;
};

TEST_P(TemplateText, EveryControlShowsItsWholeText) {
    const std::vector<HWND> controls = Controls();
    ASSERT_GE(controls.size(), template_.controls.size());
    SCOPED_TRACE(testing::Message() << "at " << WindowDpi(window_) << " dpi");
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const std::optional<Win32TextRoom> room =
            MeasureTextRoom(controls[i], template_.controls[i]);
        if (!room) {
            continue;
        }
        EXPECT_TRUE(room->Fits()) << "\"" << TextFromWide(WindowTextOf(controls[i])) << "\" needs "
                                  << room->needed.cx << "x" << room->needed.cy
                                  << " px and is drawn in " << Describe(room->area);
    }
}

// A text that runs on past its box, to the right or below, stays in the window and covers no
// control beside or below it.
TEST_P(TemplateText, TextRunsOnOnlyWhereNothingStandsBesideIt) {
    const std::vector<HWND> controls = Controls();
    ASSERT_GE(controls.size(), template_.controls.size());
    RECT client{};
    GetClientRect(window_, &client);
    std::vector<RECT> boxes;
    for (const ControlTemplate& row : template_.controls) {
        const Rect box = DialogRectToPixels(row.x, row.y, row.width, row.height, Units());
        boxes.push_back(RECT{box.left, box.top, box.right, box.bottom});
    }
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const RECT shown = Shown(controls[i]);
        const RECT& box = boxes[i];
        SCOPED_TRACE(testing::Message() << "\"" << TextFromWide(WindowTextOf(controls[i]))
                                        << "\" at " << Describe(shown));
        RECT inside{};
        UnionRect(&inside, &client, &shown);
        EXPECT_TRUE(EqualRect(&inside, &client) != FALSE) << "window " << Describe(client);
        if (EqualRect(&shown, &box) != FALSE) {
            continue;
        }
        EXPECT_EQ(shown.left, box.left);
        EXPECT_EQ(shown.top, box.top);
        const RECT runOns[] = {{box.right, box.top, shown.right, shown.bottom},
                               {box.left, box.bottom, shown.right, shown.bottom}};
        for (std::size_t j = 0; j < boxes.size(); ++j) {
            RECT both{};
            const bool encloses =
                IntersectRect(&both, &boxes[j], &box) != FALSE && EqualRect(&both, &box) != FALSE;
            for (const RECT& runOn : runOns) {
                if (j != i && !encloses) {
                    EXPECT_FALSE(IntersectRect(&both, &runOn, &boxes[j]) != FALSE)
                        << "covers \"" << TextFromWide(WindowTextOf(controls[j])) << "\" at "
                        << Describe(boxes[j]);
                }
            }
        }
    }
}

// A centred label draws its text in the middle of its box.
TEST_P(TemplateText, CentredLabelsDrawTheirTextInTheMiddle) {
    const std::vector<HWND> controls = Controls();
    ASSERT_GE(controls.size(), template_.controls.size());
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const ControlTemplate& row = template_.controls[i];
        if (row.kind != ControlKind::Static || (row.style & style::kCenter) == 0) {
            continue;
        }
        SCOPED_TRACE("\"" + TextFromWide(WindowTextOf(controls[i])) + "\"");
        RECT client{};
        GetClientRect(controls[i], &client);
        const auto [first, last] = InkColumns(controls[i]);
        ASSERT_LE(first, last) << "draws nothing";
        const int leftGap = first;
        const int rightGap = client.right - 1 - last;
        EXPECT_LE(std::abs(leftGap - rightGap), client.right / 10)
            << "drawn from " << first << " to " << last << " of " << client.right;
    }
}

// A key typed into a field reaches its text unless the template makes the field read-only,
// also when the field already holds more than the system lets a user type by default.
TEST_P(TemplateText, OnlyReadOnlyFieldsRefuseTyping) {
    const std::vector<HWND> controls = Controls();
    ASSERT_GE(controls.size(), template_.controls.size());
    const std::wstring longText(40000, L'a');
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        const ControlTemplate& row = template_.controls[i];
        if (row.kind != ControlKind::Edit) {
            continue;
        }
        SCOPED_TRACE("edit " + std::to_string(row.id));
        const bool readOnly = (row.style & style::kReadOnly) != 0;
        const std::wstring before = readOnly ? std::wstring() : longText;
        SetWindowTextW(controls[i], before.c_str());
        SendMessageW(controls[i], WM_CHAR, L'x', 0);
        EXPECT_EQ(WindowTextOf(controls[i]).size(), before.size() + (readOnly ? 0 : 1));
    }
}

// A click inside a group box's frame goes through the frame, to a control in the group or to
// the dialog.
TEST_P(TemplateText, GroupBoxesLetClicksThrough) {
    const std::vector<HWND> controls = Controls();
    ASSERT_GE(controls.size(), template_.controls.size());
    for (std::size_t i = 0; i < template_.controls.size(); ++i) {
        if (template_.controls[i].kind != ControlKind::GroupBox) {
            continue;
        }
        RECT box{};
        GetWindowRect(controls[i], &box);
        const LPARAM middle = MAKELPARAM((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        EXPECT_EQ(SendMessageW(controls[i], WM_NCHITTEST, 0, middle), HTTRANSPARENT)
            << "group at " << Describe(Shown(controls[i]));
    }
}

// A description field breaks its lines where the program's text does, holding them as the
// system's edit fields break lines (CR LF, where Wine would break at a lone LF too), and gives
// the text back as it was set.
TEST_P(TemplateText, MultiLineFieldsBreakLinesWhereTheTextDoes) {
    Win32DialogWindow* window = Win32DialogWindow::FromHandle(window_);
    for (const ControlTemplate& row : template_.controls) {
        if (row.kind != ControlKind::Edit || (row.style & style::kMultiLine) == 0) {
            continue;
        }
        SCOPED_TRACE("field " + std::to_string(row.id));
        window->SetText(row.id, "First\nSecond");
        HWND field = window->FindControl(row.id)->Handle();
        EXPECT_EQ(SendMessageW(field, EM_GETLINECOUNT, 0, 0), 2);
        EXPECT_EQ(WindowTextOf(field), L"First\r\nSecond");
        EXPECT_EQ(window->Text(row.id), "First\nSecond");
    }
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, TemplateText, testing::ValuesIn(ProgramTemplateIds()),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string("Template") + std::to_string(param.param);
                         });

}  // namespace
}  // namespace kitforge
