/*
 * Checks the layout of each program template's dialog under Qt: measurable texts fit the area they
 * are drawn in, and a control that differs from its template box has grown only to the right,
 * clear of its neighbours. The fixture makes the dialog and finds its window before each test.
 * Box() turns a template row into pixels with that window's units, and the tests hold the widget's
 * real geometry against it, matching controls and rows by index.
 */
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/driver/QtScreen.h"
#include "platform/qt/driver/QtTextRoom.h"
#include "tests/platform/qt/ProgramTemplates.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kitforge {
namespace {

std::string Describe(const QRect& rect) {
    return std::to_string(rect.x()) + "," + std::to_string(rect.y()) + " " +
           std::to_string(rect.width()) + "x" + std::to_string(rect.height());
}

// QRect::bottom() is the last row inside the rectangle, hence the "<=": rows 10 to 19 and 19 to 30
// share row 19, rows 10 to 19 and 20 to 30 share none.
bool ShareRows(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The dialog as the program makes it, in the font and at the resolution that this process
// runs with; CTest runs the program at more than one.
class TemplateText : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create(nullptr));
        window_ = WindowOf(dialog_);
        ASSERT_NE(window_, nullptr);
    }

    QRect Box(const ControlTemplate& row) const {
        const Rect box = DialogRectToPixels(row.x, row.y, row.width, row.height, window_->Units());
        return {box.left, box.top, box.Width(), box.Height()};
    }

    // Dereferenced while the fixture is constructed, so each parameter has to be a number that
    // FindDialogTemplate knows.
    const DialogTemplate& template_ = *FindDialogTemplate(GetParam());
    Dialog dialog_{GetParam()};
    QtDialogWindow* window_ = nullptr;
};

TEST_P(TemplateText, EveryControlShowsItsWholeText) {
    const auto controls = window_->Controls();
    ASSERT_EQ(controls.size(), template_.controls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const std::optional<TextRoom> room = MeasureTextRoom(*controls[i]);
        // A control without a measured room has nothing to compare.
        if (!room) {
            continue;
        }
        EXPECT_TRUE(room->Fits()) << "\"" << ShownText(*controls[i]) << "\" needs "
                                  << room->needed.width() << "x" << room->needed.height()
                                  << " px and is drawn in " << Describe(room->area);
    }
}

// A text that runs on past its box stays in the window and covers no control beside it.
TEST_P(TemplateText, TextRunsOnOnlyWhereNothingStandsBesideIt) {
    const auto controls = window_->Controls();
    const QRect client = window_->Widget()->rect();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const QRect shown = controls[i]->Widget()->geometry();
        const QRect box = Box(template_.controls[i]);
        SCOPED_TRACE(testing::Message()
                     << "\"" << ShownText(*controls[i]) << "\" at " << Describe(shown));
        EXPECT_TRUE(client.contains(shown)) << "window " << Describe(client);
        if (shown == box) {
            continue;
        }
        EXPECT_EQ(shown.topLeft(), box.topLeft());
        EXPECT_EQ(shown.height(), box.height());
        // QRect::right() is the last column inside, so the strip starts one past it. A box over
        // columns 10 to 49, shown up to column 79, gives a strip from 50 that is 30 wide.
        const QRect runOn(box.right() + 1, box.top(), shown.right() - box.right(), box.height());
        for (std::size_t j = 0; j < controls.size(); ++j) {
            const QRect other = Box(template_.controls[j]);
            // A box around this one, such as a group's frame, overlaps the strip without standing
            // beside it.
            const bool encloses = other.contains(box);
            if (j != i && !encloses && ShareRows(other, box)) {
                EXPECT_FALSE(runOn.intersects(other))
                    << "covers \"" << ShownText(*controls[j]) << "\" at " << Describe(other);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, TemplateText, testing::ValuesIn(ProgramTemplateIds()),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string("Template") + std::to_string(param.param);
                         });

}  // namespace
}  // namespace kitforge
