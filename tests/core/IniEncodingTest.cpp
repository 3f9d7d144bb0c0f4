#include "options/IniEncoding.h"
#include "tests/support/PosixOnly.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace kitforge {
namespace {

using namespace std::string_literals;

TEST(IniEncodingOf, OnlyAUtf16MarkMakesAFileUtf16) {
    const struct {
        const char* name;
        std::string contents;
        bool utf16;
    } cases[] = {
        {"little-endian mark", "\xFF\xFE[\0S\0]\0"s, true},
        {"big-endian mark", "\xFE\xFF\0[\0S\0]"s, true},
        {"mark alone", "\xFE\xFF", true},
        {"UTF-8 mark", "\xEF\xBB\xBF[S]", false},
        {"half a mark", "\xFF", false},
        {"mark bytes later on", "[S]\xFF\xFE", false},
        {"empty", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IniEncoding::Of(c.contents, 1252).IsUtf16(), c.utf16);
    }
}

struct DecodeCase {
    const char* name;
    std::string contents;
    std::string text;
    // False when U+FFFD had to stand in for input that could not be read. A U+FFFD that the file
    // itself holds leaves it true.
    bool exact;
};

// Every exact case must also come back as the same bytes from Encode.
TEST(IniEncodingDecode, DecodesEitherByteOrderAndReEncodesExactTextToTheSameBytes) {
    const DecodeCase cases[] = {
        {"no mark: the bytes themselves", "\xEF\xBB\xBF[S]\r\n\xFF\0\xC3"s,
         "\xEF\xBB\xBF[S]\r\n\xFF\0\xC3"s, true},
        {"mark alone", "\xFF\xFE", "", true},
        {"little-endian", "\xFF\xFE[\0S\0]\0\r\0\n\0"s, "[S]\r\n", true},
        {"big-endian", "\xFE\xFF\0[\0S\0]\0\r\0\n"s, "[S]\r\n", true},
        {"NUL unit",
         "\xFF\xFE"
         "a\0\0\0b\0"s,
         "a\0b"s, true},
        {"two-byte UTF-8", "\xFF\xFE\xE9\0\xFF\x07"s, "\xC3\xA9\xDF\xBF", true},
        {"three-byte UTF-8", "\xFF\xFE\0\x08\xAC\x20\xFF\xFF"s,
         "\xE0\xA0\x80\xE2\x82\xAC\xEF\xBF\xBF", true},
        {"units beside the surrogates", "\xFE\xFF\xD7\xFF\xE0\x00"s, "\xED\x9F\xBF\xEE\x80\x80",
         true},
        {"a U+FFFD of the file's own", "\xFF\xFE\xFD\xFF", "\xEF\xBF\xBD", true},
        {"a second mark is text", "\xFF\xFE\xFF\xFE", "\xEF\xBB\xBF", true},
        {"pair, little-endian", "\xFF\xFE\x3D\xD8\x00\xDE"s, "\xF0\x9F\x98\x80", true},
        {"pair, big-endian", "\xFE\xFF\xD8\x3D\xDE\x00"s, "\xF0\x9F\x98\x80", true},
        {"lowest and highest pair", "\xFE\xFF\xD8\x00\xDC\x00\xDB\xFF\xDF\xFF"s,
         "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF", true},
        {"high surrogate last",
         "\xFF\xFE"
         "a\0\x3D\xD8"s,
         "a\xEF\xBF\xBD", false},
        {"high surrogate before a letter",
         "\xFF\xFE\x3D\xD8"
         "a\0"s,
         "\xEF\xBF\xBD"
         "a",
         false},
        {"low surrogate alone", "\xFE\xFF\xDE\x00\0a"s,
         "\xEF\xBF\xBD"
         "a",
         false},
        {"two highs, then a low", "\xFE\xFF\xD8\x3D\xD8\x3D\xDE\x00"s,
         "\xEF\xBF\xBD\xF0\x9F\x98\x80", false},
        {"odd last byte",
         "\xFF\xFE"
         "a\0b"s,
         "a\xEF\xBF\xBD", false},
        {"one byte after the mark", "\xFE\xFF\0"s, "\xEF\xBF\xBD", false},
    };
    for (const DecodeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const IniEncoding encoding = IniEncoding::Of(c.contents, 1252);
        const IniEncoding::Decoded decoded = encoding.Decode(c.contents);
        EXPECT_EQ(decoded.text, c.text);
        EXPECT_EQ(decoded.exact, c.exact);
        if (c.exact) {
            EXPECT_EQ(encoding.Encode(decoded.text), c.contents);
        }
    }
}

TEST(IniEncodingEncode, RefusesTextThatIsNotUtf8) {
    const char* const texts[] = {
        "\x80",                      // continuation without a lead
        "a\xC3",                     // sequence cut off at the end
        "\xE2\x82\x41",              // sequence cut off by an ASCII letter
        "\xC0\xAF",                  // two-byte form of an ASCII character
        "\xE0\x9F\xBF",              // three-byte form of a two-byte character
        "\xF0\x8F\xBF\xBF",          // four-byte form of a three-byte character
        "\xED\xA0\x80",              // a surrogate written as a character
        "\xED\xA0\xBD\xED\xB8\x80",  // a surrogate pair written as two characters
        "\xF4\x90\x80\x80",          // beyond U+10FFFF
        "\xF8\x88\x80\x80\x80",      // a lead of five bytes
        "\xFF",                      // a byte no UTF-8 holds
    };
    for (const char* text : texts) {
        SCOPED_TRACE(testing::PrintToString(std::string(text)));
        EXPECT_EQ(IniEncoding::Of("\xFF\xFE", 1252).Encode(text), std::nullopt);
        EXPECT_EQ(IniEncoding::Of("\xFE\xFF", 1252).Encode(text), std::nullopt);
        EXPECT_EQ(IniEncoding::Of("", 1252).Encode(text), text);
    }
}

TEST(IniEncodingOf, AFileWithoutAMarkIsInTheCodePageAndAUtf8MarkIsUtf8) {
    EXPECT_EQ(IniEncoding::Of("[S]\xE9", 1251).CodePage(), 1251);
    EXPECT_EQ(IniEncoding::Of("", 932).CodePage(), 932);
    EXPECT_EQ(IniEncoding::Of("\xEF\xBB\xBF[S]", 1251).CodePage(), std::nullopt);
    EXPECT_EQ(IniEncoding::Of("\xFF\xFE", 1251).CodePage(), std::nullopt);
}

// iconv leaves 88 and D2 undefined in code page 1253, and the two bytes kept as they stand
// spell a UTF-8 character: the text would be encoded as another file, so it is inexact.
TEST(IniEncodingDecode, KeptBytesThatReadAsUtf8MakeTheTextInexact) {
    if (!test::kPosixSystem) {
        GTEST_SKIP() << "Windows decodes both bytes";
    }
    const IniEncoding encoding = IniEncoding::Of("", 1253);
    const IniEncoding::Decoded joined = encoding.Decode("A=\xD2\x88\r\n");
    EXPECT_EQ(joined.text, "A=\xD2\x88\r\n");
    EXPECT_FALSE(joined.exact);
    const IniEncoding::Decoded apart = encoding.Decode("A=\x88\xD2\r\n");
    EXPECT_EQ(apart.text, "A=\x88\xD2\r\n");
    EXPECT_TRUE(apart.exact);
    EXPECT_EQ(encoding.Encode(apart.text), "A=\x88\xD2\r\n");
}

}  // namespace
}  // namespace kitforge
