#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The program's texts are UTF-8 byte strings; the system's wide functions take UTF-16. Every
// byte string survives the trip to UTF-16 and back unchanged, bytes that are no UTF-8 included:
// each such byte b becomes the lone low surrogate U+DC00 + b, which no valid UTF-8 text
// yields, and turns back into b. The wide texts that the system hands out (listings, paths)
// come back as UTF-8; a lone surrogate of another value, which no UTF-8 text can spell, is
// written as the three bytes UTF-8 would give it.
std::wstring WideFromText(std::string_view text);
std::string TextFromWide(std::wstring_view wide);

// Controls count positions in UTF-16 units and the framework in bytes of the UTF-8 text.
// The byte offset of a unit position, and the unit position of a byte offset; a position past
// the end stands for the end, and a position inside a character for its end.
int ByteOffsetOfUnit(std::wstring_view text, int unit);
int UnitOfByteOffset(std::wstring_view text, int byteOffset);

}  // namespace kitforge
