#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// How the bytes of an options file hold its text. The installer's profile functions read a
// file that starts with a UTF-16 byte-order mark (FF FE for little-endian, FE FF for
// big-endian) as UTF-16 in that byte order, and a file without a mark as text in the system's
// ANSI code page; IniText and the wizard's names and values work on UTF-8 bytes. So a UTF-16 file
// is decoded to UTF-8 without its mark, and its edited text is encoded back in the same byte order
// behind the same mark: characters that were not edited come back as the very bytes they were read
// from. A file in the code page is decoded whole to UTF-8 (a double-byte character whose second
// byte is "[" or "\" stays one character) and encoded back through the system's converter
// (CodePage.h): a byte that does not decode is kept in the text as itself and comes back as itself.
// A file that starts with the UTF-8 mark is taken as UTF-8, its text byte for byte, the mark
// included.
//
// A file in the code page whose text does not encode back to its very bytes (an escaped byte
// that reads as part of a UTF-8 character beside it) is marked inexact, as below.
//
// A UTF-16 file that holds an unpaired surrogate or ends in an odd byte has no exact UTF-8
// text. It is decoded as far as it goes, each such unit or byte read as U+FFFD, and marked
// inexact: encoding that text would not give the file back, so callers never rewrite such a
// file. Text that is not valid UTF-8 has no UTF-16 form and is never encoded; text with a
// character that the code page lacks has no form in it and is never encoded either.
class IniEncoding {
public:
    struct Decoded {
        std::string text;
        bool exact = true;  // encoding text in the same form gives the contents back
    };

    // The encoding that the first bytes of a file's contents announce, where a file without
    // a mark is in codePage, the system's ANSI code page (see AnsiCodePage).
    static IniEncoding Of(std::string_view contents, int codePage);

    bool IsUtf16() const {
        return form_ == Form::Utf16LittleEndian || form_ == Form::Utf16BigEndian;
    }
    // The code page of a file without a mark; nothing for a file with one.
    std::optional<int> CodePage() const;

    // The text that contents in this encoding hold.
    Decoded Decode(std::string contents) const;
    // The contents in this encoding that hold text, or nothing when this encoding cannot hold
    // it (text that is not valid UTF-8, for UTF-16; a character that the code page lacks).
    std::optional<std::string> Encode(std::string text) const;

private:
    enum class Form { Utf8, CodePage, Utf16LittleEndian, Utf16BigEndian };

    explicit IniEncoding(Form form, int codePage = 0) : form_(form), codePage_(codePage) {}

    bool BigEndian() const { return form_ == Form::Utf16BigEndian; }
    Decoded DecodeUtf16(std::string_view contents) const;
    std::optional<std::string> EncodeUtf16(std::string_view text) const;

    Form form_;
    int codePage_;
};

}  // namespace kitforge
