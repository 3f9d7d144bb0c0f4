#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// The dialog backend's texts: UTF-8 on the framework's side, UTF-16 in the controls, converted
// without loss as WideText.h describes, so a value shown and written back unchanged stays byte
// for byte the same, bytes that are no UTF-8 included.
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

// Controls count positions in UTF-16 units and the framework in bytes of the UTF-8 text.
// The byte offset of a unit position, and the unit position of a byte offset; a position past
// the end stands for the end, and a position inside a character for its end.
int ByteOffsetOfUnit(std::wstring_view text, int unit);
int UnitOfByteOffset(std::wstring_view text, int byteOffset);

}  // namespace kitforge
