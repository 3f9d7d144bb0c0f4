#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kitforge {

// The program's texts are UTF-8 byte strings; the toolkits and the system take UTF-16. Every
// byte string survives the trip to UTF-16 and back: a byte that is no part of well-formed UTF-8
// becomes the lone low surrogate U+DC00 + byte, which no valid UTF-8 text yields.
std::u16string Utf16FromText(std::string_view text);

// Whether unit is one of those escapes, and the byte it stands for.
bool IsByteEscape(char16_t unit);
char ByteOfEscape(char16_t unit);

// The length of the longest start of text that is well-formed UTF-8.
std::size_t WellFormedUtf8Length(std::string_view text);

// Appends the UTF-8 form of a code point.
void AppendUtf8(std::string& text, char32_t point);

}  // namespace kitforge
