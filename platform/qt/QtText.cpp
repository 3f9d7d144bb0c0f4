#include "platform/qt/QtText.h"

#include <cstddef>
#include <cstdint>

namespace kitforge {
namespace {

// The unpaired low surrogates that stand for the bytes 0x80 to 0xFF of invalid UTF-8.
constexpr char16_t kEscapeBase = 0xDC00;

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0U) == 0x80U;
}

// The length of the valid UTF-8 sequence at the start of text, or 0 when it is not one.
std::size_t SequenceLength(std::string_view text, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    char32_t minimum = 0;
    if (lead < 0x80U) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0U) == 0xC0U) {
        length = 2;
        minimum = 0x80;
        codePoint = lead & 0x1FU;
    } else if ((lead & 0xF0U) == 0xE0U) {
        length = 3;
        minimum = 0x800;
        codePoint = lead & 0x0FU;
    } else if ((lead & 0xF8U) == 0xF0U) {
        length = 4;
        minimum = 0x10000;
        codePoint = lead & 0x07U;
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!IsContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6U) | (byte & 0x3FU);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < minimum || codePoint > 0x10FFFF || surrogate) {
        return 0;
    }
    return length;
}

void AppendUtf8(std::string& out, char32_t codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0U | (codePoint >> 6U));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0U | (codePoint >> 12U));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    } else {
        out += static_cast<char>(0xF0U | (codePoint >> 18U));
        out += static_cast<char>(0x80U | ((codePoint >> 12U) & 0x3FU));
        out += static_cast<char>(0x80U | ((codePoint >> 6U) & 0x3FU));
        out += static_cast<char>(0x80U | (codePoint & 0x3FU));
    }
}

// Appends the character that starts at unit i and returns how many units it took.
qsizetype AppendUnit(std::string& out, const QString& text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        AppendUtf8(out, QChar::surrogateToUcs4(unit, text[i + 1].unicode()));
        return 2;
    }
    if (unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF) {
        out += static_cast<char>(unit - kEscapeBase);
    } else if (QChar::isSurrogate(unit)) {
        AppendUtf8(out, char32_t{0xFFFD});
    } else {
        AppendUtf8(out, unit);
    }
    return 1;
}

}  // namespace

QString ToQString(std::string_view text) {
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    while (!text.empty()) {
        char32_t codePoint = 0;
        std::size_t length = SequenceLength(text, codePoint);
        if (length == 0) {
            codePoint = kEscapeBase + static_cast<unsigned char>(text[0]);
            length = 1;
            result += QChar(static_cast<char16_t>(codePoint));
        } else if (codePoint >= 0x10000) {
            result += QChar(QChar::highSurrogate(codePoint));
            result += QChar(QChar::lowSurrogate(codePoint));
        } else {
            result += QChar(static_cast<char16_t>(codePoint));
        }
        text.remove_prefix(length);
    }
    return result;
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
