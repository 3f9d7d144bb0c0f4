/*
 * Checks how a control without a text of its own gets a name from the labels around it.
 * LabelBefore takes a template's rows and the index of one of them, and looks at the order of the
 * rows first, then at their positions. The label comes back with its mnemonic marker still in it;
 * WithoutMnemonicMarkers is the separate step that makes it fit to be said.
 */
#include "platform/ControlNames.h"

#include <gtest/gtest.h>

#include <vector>

namespace kitforge {
namespace {

// A doubled marker stands for one real ampersand, and one at the very end marks no letter, so it
// stays.
TEST(ControlNames, MnemonicMarkersAreNotSaid) {
    EXPECT_EQ(WithoutMnemonicMarkers("&Setting:"), "Setting:");
    EXPECT_EQ(WithoutMnemonicMarkers("File #&1:"), "File #1:");
    EXPECT_EQ(WithoutMnemonicMarkers("Save && close"), "Save & close");
    EXPECT_EQ(WithoutMnemonicMarkers("Trailing &"), "Trailing &");
}

// Without an id or a style, only kind, text, place and order can decide the result.
ControlTemplate Row(ControlKind kind, std::string_view text, int x, int y, int width, int height) {
    return {kind, kNoControlId, text, x, y, width, height, style::kNone};
}

// The row right before the field wins wherever it lies: "&Name:" is at the top left, far from the
// field. Otherwise the nearest label counts: "Left:" ends at 10 + 60 = 70, closer to the field's
// 100 than "Further left:", which ends at 8.
TEST(ControlNames, AFieldIsNamedByTheLabelBeforeItInTheTemplateElseOnTheDialog) {
    using enum ControlKind;
    struct Case {
        const char* name;
        std::vector<ControlTemplate> before;  // the rows before the field
        std::vector<ControlTemplate> after;   // the rows after it
        std::string_view expected;
    };
    // The field is always an edit at {100, 50, 80, 12}.
    const Case cases[] = {
        {"the label right before it", {Row(Static, "&Name:", 0, 0, 10, 8)}, {}, "&Name:"},
        {"a button between",
         {Row(Static, "Far:", 10, 50, 40, 8), Row(PushButton, "OK", 0, 0, 9, 9)},
         {},
         "Far:"},
        {"the label left of it, later in the template",
         {},
         {Row(Static, "Left:", 10, 52, 60, 8), Row(Static, "Further left:", 0, 52, 8, 8)},
         "Left:"},
        {"the label above it", {}, {Row(Static, "Above:", 100, 38, 60, 8)}, "Above:"},
        {"labels below it and right of it",
         {},
         {Row(Static, "Below:", 100, 70, 60, 8), Row(Static, "Right:", 190, 50, 30, 8)},
         ""},
        {"an empty label", {Row(Static, "", 10, 50, 40, 8)}, {}, ""},
        {"no label", {Row(PushButton, "OK", 10, 50, 40, 8)}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<ControlTemplate> rows = c.before;
        // The field follows its "before" rows, so its index is their count, 0 when there are none.
        rows.push_back(Row(Edit, "", 100, 50, 80, 12));
        rows.insert(rows.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(LabelBefore(rows, c.before.size()), c.expected);
    }
}

// A combo box whose list the template draws tall, with a note beside the list below its field.
TEST(ControlNames, ALabelBesideATallControlNamesItOnlyBesideItsFirstLine) {
    using enum ControlKind;
    // The combo box spans y 4 to 80, so the note at 24 to 68 is beside it too, and its right end,
    // 131, is nearer to 141 than the label's 127. Measured by the full height, the note would win.
    const std::vector<ControlTemplate> rows{Row(ComboBox, "", 141, 4, 128, 76),
                                            Row(Static, "Name to add:", 16, 8, 111, 8),
                                            Row(Static, "A note.", 20, 24, 111, 44)};
    EXPECT_EQ(LabelBefore(rows, 0), "Name to add:");
}

TEST(ControlNames, AControlWithATextOfItsOwnTakesNoLabel) {
    using enum ControlKind;
    // The label stands right before the control, where it would name a field, so the empty result
    // comes from the kind alone.
    for (const ControlKind kind : {Static, PushButton, CheckBox, RadioButton, GroupBox, Icon}) {
        const std::vector<ControlTemplate> rows{Row(Static, "Label:", 0, 0, 40, 8),
                                                Row(kind, "Own", 50, 0, 40, 8)};
        EXPECT_EQ(LabelBefore(rows, 1), "") << static_cast<int>(kind);
    }
    for (const ControlKind kind : {ListBox, ComboBox}) {
        const std::vector<ControlTemplate> rows{Row(Static, "Label:", 0, 0, 40, 8),
                                                Row(kind, "", 50, 0, 40, 8)};
        EXPECT_EQ(LabelBefore(rows, 1), "Label:") << static_cast<int>(kind);
    }
}

}  // namespace
}  // namespace kitforge
