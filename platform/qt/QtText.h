#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace kitforge {

// Texts cross the framework's line as UTF-8; positions inside them are byte offsets.
inline QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string ToStdString(const QString& text) {
    return text.toUtf8().toStdString();
}

// Byte offset in the UTF-8 form of the position-th character, and back.
inline int ByteOffsetOf(const QString& text, int position) {
    return static_cast<int>(text.left(position).toUtf8().size());
}

inline int PositionOfByteOffset(const QString& text, int byteOffset) {
    int bytes = 0;
    for (int position = 0; position < text.size(); ++position) {
        if (bytes >= byteOffset) {
            return position;
        }
        bytes += static_cast<int>(text.mid(position, 1).toUtf8().size());
    }
    return static_cast<int>(text.size());
}

}  // namespace kitforge
