#include "platform/qt/QtIcons.h"

#include "platform/DialogTemplate.h"

#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QImageReader>
#include <QPixmap>
#include <QStyle>

namespace kitforge {

QIcon IconResource(int iconId) {
    if (const std::span<const unsigned char> bytes = FindIconResource(iconId); !bytes.empty()) {
        QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                                  static_cast<qsizetype>(bytes.size()));
        QBuffer buffer(&data);
        // The format is known: asking the reader to guess would load every image plugin.
        QImageReader reader(&buffer, "png");
        reader.setAutoDetectImageFormat(false);
        return QIcon(QPixmap::fromImage(reader.read()));
    }
    if (iconId == kWarningIconId) {
        // The program has no icon of that number: the toolkit's warning symbol stands in.
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    return {};
}

}  // namespace kitforge
