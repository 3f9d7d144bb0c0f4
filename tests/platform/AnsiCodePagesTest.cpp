/*
 * Checks how the ANSI code page is chosen from a locale's name, from a setting's text and from the
 * environment that supplies both. The first two tests are tables of plain calls. The last sets
 * variables step by step in one process and expects each call to follow the change. It is left out
 * on Windows, since setenv and unsetenv are POSIX functions.
 */
#include "platform/AnsiCodePages.h"
#include "platform/CodePage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kitforge {
namespace {

// The encoding after the dot does not count: pt_BR.ISO-8859-1 and de_DE.UTF-8 both give 1252. The
// modifier does, as sr_RS gives 1251 but sr_RS@latin 1250, and so does the region, which parts
// zh_CN (936) from zh_TW (950). Names without an entry of their own, such as xx_YY, fall back to
// 1252.
TEST(CodePageOfLocale, GivesTheCodePageWindowsGivesTheLanguageAndRegion) {
    const struct {
        const char* locale;
        int codePage;
    } cases[] = {
        {"de_DE.UTF-8", 1252}, {"en_US", 1252},          {"pt_BR.ISO-8859-1", 1252},
        {"pl_PL.UTF-8", 1250}, {"cs_CZ", 1250},          {"ru_RU.UTF-8", 1251},
        {"uk_UA", 1251},       {"sr_RS", 1251},          {"sr_RS@latin", 1250},
        {"el_GR.UTF-8", 1253}, {"tr_TR", 1254},          {"he_IL", 1255},
        {"ar_EG.UTF-8", 1256}, {"lt_LT", 1257},          {"vi_VN", 1258},
        {"th_TH", 874},        {"ja_JP.UTF-8", 932},     {"zh_CN.GB18030", 936},
        {"zh_SG", 936},        {"ko_KR.EUC-KR", 949},    {"zh_TW.UTF-8", 950},
        {"zh_HK", 950},        {"uz_UZ@cyrillic", 1251}, {"C", 1252},
        {"POSIX", 1252},       {"C.UTF-8", 1252},        {"", 1252},
        {"hi_IN", 1252},       {"xx_YY", 1252},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(CodePageOfLocale(c.locale), c.codePage);
    }
}

// The whole text must match, so a trailing space refuses "1251 ". The last case is too large for a
// 32-bit int and must be refused, not wrapped.
TEST(ParseCodePage, TakesTheNumberOfAnAnsiCodePageOnly) {
    const struct {
        const char* setting;
        std::optional<int> codePage;
    } cases[] = {
        {"1251", 1251},
        {"cp1251", 1251},
        {"CP932", 932},
        {"65001", 65001},
        {"874", 874},
        {"", std::nullopt},
        {"cp", std::nullopt},
        {"437", std::nullopt},
        {"1259", std::nullopt},
        {"1251 ", std::nullopt},
        {"-1252", std::nullopt},
        {"windows-1252", std::nullopt},
        {"12345678901", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(ParseCodePage(c.setting), c.codePage);
    }
}

#if !defined(_WIN32)
// The variables of the environment that choose the code page, set for one test and put back.
class CodePageEnvironment : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, which may invalidate getenv's pointer. Null is
            // kept apart from an empty text, so that TearDown removes a variable that was not set
            // instead of leaving it empty.
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            ::unsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) {
                ::setenv(kNames[i], saved_[i]->c_str(), 1);
            } else {
                ::unsetenv(kNames[i]);
            }
        }
    }

    static constexpr const char* kNames[] = {kCodePageVariable, "LC_ALL", "LC_CTYPE", "LANG"};
    std::vector<std::optional<std::string>> saved_;
};

// The variables are set from the weakest to the strongest and the earlier ones stay, so each new
// result shows which one wins.
TEST_F(CodePageEnvironment, TheVariableNamesItElseTheFirstLocaleSetGivesIt) {
    EXPECT_EQ(AnsiCodePage(), 1252);
    ::setenv("LANG", "el_GR.UTF-8", 1);
    EXPECT_EQ(AnsiCodePage(), 1253);
    ::setenv("LC_CTYPE", "ja_JP.UTF-8", 1);
    EXPECT_EQ(AnsiCodePage(), 932);
    // An empty variable counts as unset, as for the C library.
    ::setenv("LC_ALL", "", 1);
    EXPECT_EQ(AnsiCodePage(), 932);
    ::setenv("LC_ALL", "ru_RU", 1);
    EXPECT_EQ(AnsiCodePage(), 1251);
    ::setenv(kCodePageVariable, "cp1250", 1);
    EXPECT_EQ(AnsiCodePage(), 1250);
    // A setting that names no code page is passed over; the program says so at its start.
    ::setenv(kCodePageVariable, "latin1", 1);
    // LC_ALL still holds ru_RU here, hence 1251 and not the default 1252.
    EXPECT_EQ(AnsiCodePage(), 1251);
}
#endif

}  // namespace
}  // namespace kitforge
