#include "platform/ControlNames.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"
#include "tests/platform/qt/ProgramTemplates.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace kitforge {
namespace {

// What a screen reader says for the widget: the name the toolkit's accessibility interface
// gives it.
std::string SaidName(QWidget* widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? ToStdString(accessible->text(QAccessible::Name)) : "";
}

// A control's name: the label before it for a field, a list or a combo box, else its own
// text as it shows it.
std::string ExpectedName(std::span<const ControlTemplate> rows, std::size_t index) {
    const ControlTemplate& row = rows[index];
    const std::string_view label = LabelBefore(rows, index);
    if (!label.empty()) {
        return WithoutMnemonicMarkers(label);
    }
    const bool markers = row.kind != ControlKind::Static || (row.style & style::kNoPrefix) == 0;
    return markers ? WithoutMnemonicMarkers(row.text) : std::string(row.text);
}

// Only decorations carry no name: an icon beside a message, a frame without a title.
bool IsDecoration(const ControlTemplate& row) {
    return row.kind == ControlKind::Icon || (row.kind == ControlKind::GroupBox && row.text.empty());
}

class AccessibleNames : public testing::TestWithParam<int> {};

TEST_P(AccessibleNames, EveryControlIsNamedByItsTextOrTheLabelBeforeIt) {
    Dialog dialog{GetParam()};
    ASSERT_TRUE(dialog.Create(nullptr));
    QtDialogWindow* window = WindowOf(dialog);
    ASSERT_NE(window, nullptr);
    const std::span<const ControlTemplate> rows = FindDialogTemplate(GetParam())->controls;
    const auto controls = window->Controls();
    ASSERT_EQ(controls.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (IsDecoration(rows[i])) {
            continue;
        }
        SCOPED_TRACE(testing::Message() << "control " << i << " (" << rows[i].id << ")");
        const std::string expected = ExpectedName(rows, i);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(SaidName(controls[i]->FocusWidget()), expected);
    }
}

INSTANTIATE_TEST_SUITE_P(AllTemplates, AccessibleNames, testing::ValuesIn(ProgramTemplateIds()),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string("Template") + std::to_string(param.param);
                         });

}  // namespace
}  // namespace kitforge
