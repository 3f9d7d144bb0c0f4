#include "platform/qt/QtText.h"

#include "base/Utf16Text.h"

#include <cstddef>
#include <cstdint>

namespace kitforge {
namespace {

// Appends the character that starts at unit i and returns how many units it took.
qsizetype AppendUnit(std::string& out, const QString& text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
        return 2;
    }
    // Byte escapes are themselves unpaired surrogates, so they must be tested first; otherwise the
    // replacement character would take the place of the original byte.
    if (IsByteEscape(unit)) {
        out += ByteOfEscape(unit);
    } else if (QChar::isSurrogate(unit)) {
        AppendUtf8(out, char32_t{0xFFFD});
    } else {
        AppendUtf8(out, unit);
    }
    return 1;
}

}  // namespace

QString ToQString(std::string_view text) {
    return QStringView(Utf16FromText(text)).toString();
}

std::string ToStdString(const QString& text) {
    std::string result;
    result.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size();) {
        i += AppendUnit(result, text, i);
    }
    return result;
}

int ByteOffsetOf(const QString& text, int position) {
    return static_cast<int>(ToStdString(text.left(position)).size());
}

// An offset inside a character moves on to the next one: in "aé", three bytes long, offset 2 gives
// position 2. Offsets past the end give the text's length.
int PositionOfByteOffset(const QString& text, int byteOffset) {
    std::string bytes;
    for (qsizetype i = 0; i < text.size();) {
        if (static_cast<int>(bytes.size()) >= byteOffset) {
            return static_cast<int>(i);
        }
        i += AppendUnit(bytes, text, i);
    }
    return static_cast<int>(text.size());
}

}  // namespace kitforge
