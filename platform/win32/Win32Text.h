#pragma once

#include <string>
#include <string_view>

namespace kitforge {

// Texts cross the framework's line as UTF-8 bytes and the wide Windows functions take UTF-16.
// The conversion loses nothing: a byte that is no part of valid UTF-8 (a value stored in an
// older code page, say) becomes one unpaired low surrogate, U+DC80 to U+DCFF, on the way in and
// the same byte again on the way out, as the Qt backend does, so a value shown and written back
// unchanged stays byte for byte the same. Any other unpaired surrogate comes out as U+FFFD.
std::wstring ToWide(std::string_view text);
std::string FromWide(std::wstring_view text);

// Byte offset in the UTF-8 form of the text's first position UTF-16 units, and back; offsets
// past the end stand for the end.
int ByteOffsetOfUnit(std::wstring_view text, int unit);
int UnitOfByteOffset(std::wstring_view text, int byteOffset);

}  // namespace kitforge
