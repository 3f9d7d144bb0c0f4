#include "platform/windows/WideText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

namespace kitforge {
namespace {

std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char byte : bytes) {
        hex += "0123456789abcdef"[(static_cast<unsigned char>(byte) >> 4U) & 0xFU];
        hex += "0123456789abcdef"[static_cast<unsigned char>(byte) & 0xFU];
        hex += ' ';
    }
    return hex;
}

TEST(WideText, TurnsUtf8IntoUtf16AndBack) {
    struct Case {
        const char* name;
        std::string text;
        std::wstring wide;
    };
    const Case cases[] = {
        {"empty", "", L""},
        {"ASCII", "Instopt.ini", L"Instopt.ini"},
        {"two bytes", "\xc3\xa9t\xc3\xa9", L"\u00e9t\u00e9"},
        {"three bytes", "\xe2\x82\xac", L"\u20ac"},
        {"the last of the plane", "\xef\xbf\xbf", L"\uffff"},
        {"four bytes: a pair", "\xf0\x9f\x93\x81", L"\xd83d\xdcc1"},
        {"the highest code point", "\xf4\x8f\xbf\xbf", L"\xdbff\xdfff"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WideFromText(c.text), c.wide);
        EXPECT_EQ(TextFromWide(c.wide), c.text);
    }
}

// Each byte of an ill-formed sequence stands alone for U+DC00 plus the byte, and what follows
// it is read afresh.
TEST(WideText, KeepsBytesThatAreNoUtf8) {
    struct Case {
        const char* name;
        std::string text;
        std::wstring wide;
    };
    const Case cases[] = {
        {"a lone high byte",
         "a\xff"
         "b",
         L"a\xdcff"
         L"b"},
        {"a lone continuation", "\x80", L"\xdc80"},
        {"a cut sequence before ASCII",
         "\xe2\x82"
         "x",
         L"\xdce2\xdc82"
         L"x"},
        {"a cut sequence at the end", "\xf0\x9f\x93", L"\xdcf0\xdc9f\xdc93"},
        {"an overlong slash", "\xc0\xaf", L"\xdcc0\xdcaf"},
        {"an encoded surrogate", "\xed\xa0\x80", L"\xdced\xdca0\xdc80"},
        {"beyond the highest code point", "\xf4\x90\x80\x80", L"\xdcf4\xdc90\xdc80\xdc80"},
        {"a Latin-1 name", "Ausgab\xe9", L"Ausgab\xdce9"},
        {"a good sequence after a bad lead", "\xc3\xc3\xa9", L"\xdcc3\u00e9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WideFromText(c.text), c.wide);
        EXPECT_EQ(TextFromWide(WideFromText(c.text)), c.text);
    }
}

TEST(WideText, EveryByteStringComesBackUnchanged) {
    std::mt19937 random(20261221);
    std::uniform_int_distribution<int> length(0, 24);
    // Bytes from a few ranges, so that good and bad sequences both come up often.
    const std::string alphabet =
        "a/\x7f\x80\x8f\x9f\xa0\xbf\xc0\xc2\xdf\xe0\xed\xef\xf0\xf4\xf5\xff";
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int i = length(random); i > 0; --i) {
            text += alphabet[pick(random)];
        }
        ASSERT_EQ(TextFromWide(WideFromText(text)), text) << Hex(text);
    }
}

// Names the system hands out: well-formed UTF-16 comes back whole; a lone surrogate of
// another value than an escape is written as UTF-8 would write it.
TEST(WideText, GivesWideNamesOfTheSystemAsUtf8) {
    EXPECT_EQ(TextFromWide(L"\xd83d\xdcc1 x"), "\xf0\x9f\x93\x81 x");
    EXPECT_EQ(TextFromWide(L"\xd800"
                           L"a"),
              "\xed\xa0\x80"
              "a");
    EXPECT_EQ(TextFromWide(L"\xdc7f"), "\xed\xb1\xbf");
    EXPECT_EQ(TextFromWide(L"\xdbff"), "\xed\xaf\xbf");
}

}  // namespace
}  // namespace kitforge
