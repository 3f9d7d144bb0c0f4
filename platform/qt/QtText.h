#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kitforge {

// Texts cross the framework's line as UTF-8 bytes; positions inside them are byte offsets.
// The conversion loses nothing: a byte that is no part of valid UTF-8 (a value stored in an
// older code page, say) becomes one unpaired surrogate on the way in and the same byte again
// on the way out, so a value shown and written back unchanged stays byte for byte the same.
QString ToQString(std::string_view text);
std::string ToStdString(const QString& text);

// Byte offset in the UTF-8 form of the position-th character, and back.
int ByteOffsetOf(const QString& text, int position);
int PositionOfByteOffset(const QString& text, int byteOffset);

}  // namespace kitforge
