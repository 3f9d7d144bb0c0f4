#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kitforge {

// How the bytes of an options file hold its text. The installer's profile functions read a
// file that starts with a UTF-16 byte-order mark (FF FE for little-endian, FE FF for
// big-endian) as UTF-16 in that byte order, and every other file as bytes; IniText and the
// wizard's names and values work on UTF-8 bytes. So a UTF-16 file is decoded to UTF-8 without
// its mark, and its edited text is encoded back in the same byte order behind the same mark:
// characters that were not edited come back as the very bytes they were read from. Every
// other file is its text byte for byte, a UTF-8 mark included.
//
// A UTF-16 file that holds an unpaired surrogate or ends in an odd byte has no exact UTF-8
// text. It is decoded as far as it goes, each such unit or byte read as U+FFFD, and marked
// inexact: encoding that text would not give the file back, so callers never rewrite such a
// file. Text that is not valid UTF-8 has no UTF-16 form and is never encoded.
class IniEncoding {
public:
    struct Decoded {
        std::string text;
        bool exact = true;  // encoding text in the same form gives the contents back
    };

    // The encoding that the first bytes of a file's contents announce.
    static IniEncoding Of(std::string_view contents);

    bool IsUtf16() const { return form_ != Form::Bytes; }

    // The text that contents in this encoding hold.
    Decoded Decode(std::string contents) const;
    // The contents in this encoding that hold text, or nothing when this encoding cannot hold
    // it (text that is not valid UTF-8, for UTF-16).
    std::optional<std::string> Encode(std::string text) const;

private:
    enum class Form { Bytes, Utf16LittleEndian, Utf16BigEndian };

    explicit IniEncoding(Form form) : form_(form) {}

    bool BigEndian() const { return form_ == Form::Utf16BigEndian; }

    Form form_;
};

}  // namespace kitforge
