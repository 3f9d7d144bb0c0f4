#include "platform/qt/QtIcons.h"

#include "res/DialogIds.h"
#include "res/ProgramIcon.h"

#include <QApplication>
#include <QPixmap>
#include <QStyle>

namespace kitforge {

QIcon IconResource(int iconId) {
    if (iconId == IDI_PROGRAM) {
        QPixmap pixmap;
        const auto bytes = ProgramIconPng();
        pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "PNG");
        return QIcon(pixmap);
    }
    if (iconId == IDI_WARNING) {
        // The program has no icon of that number: the toolkit's warning symbol stands in.
        return QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    }
    return {};
}

}  // namespace kitforge
