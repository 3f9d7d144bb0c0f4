#include "platform/Application.h"
#include "platform/MessageBox.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"
#include "platform/qt/QtText.h"

#include <QMessageBox>

namespace kitforge {

void ShowWarning(std::string_view text) {
    QtDialogWindow* owner = QtDialogWindow::TopmostVisible();
    const Application* application = Application::Current();
    QMessageBox box(QMessageBox::Warning,
                    application != nullptr ? ToQString(application->Title()) : QString(),
                    ToQString(text), QMessageBox::Ok, owner != nullptr ? owner->Widget() : nullptr);
    box.setTextFormat(Qt::PlainText);
    // Like the program's own dialogs, the box blocks the window it belongs to, not the help
    // window.
    if (owner != nullptr) {
        box.setWindowModality(Qt::WindowModal);
    }
    box.exec();
}

}  // namespace kitforge
