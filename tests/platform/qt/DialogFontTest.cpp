#include "platform/qt/QtDialogFont.h"

#include <QFontInfo>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kitforge {
namespace {

struct FontCase {
    const char* templateFont;
    const char* shownFamily;
};

void PrintTo(const FontCase& fontCase, std::ostream* out) {
    *out << fontCase.templateFont;
}

class DialogFont : public testing::TestWithParam<FontCase> {};

// The test machine has the stand-ins that the program's set-up installs (Liberation Sans and
// DejaVu Sans) and not the templates' own font.
TEST_P(DialogFont, TemplateFontOrItsFirstInstalledStandInIsShown) {
    const DialogFontAndUnits made = MakeDialogFont(GetParam().templateFont, 8);
    EXPECT_EQ(QFontInfo(made.font).family().toStdString(), GetParam().shownFamily);
    EXPECT_GT(made.units.horizontal, 0);
    EXPECT_GT(made.units.vertical, 0);
}

INSTANTIATE_TEST_SUITE_P(Families, DialogFont,
                         testing::Values(FontCase{"MS Sans Serif", "Liberation Sans"},
                                         FontCase{"ms sans serif", "Liberation Sans"},
                                         FontCase{"DejaVu Sans", "DejaVu Sans"}));

}  // namespace
}  // namespace kitforge
