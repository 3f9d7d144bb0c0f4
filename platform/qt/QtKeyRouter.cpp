#include "platform/qt/QtKeyRouter.h"

#include "platform/Application.h"
#include "platform/ControlHook.h"
#include "platform/Dialog.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtDialogWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace kitforge {
namespace {

int VirtualKeyOf(const QKeyEvent& event) {
    switch (event.key()) {
        case Qt::Key_Backspace:
            return kKeyBackspace;
        case Qt::Key_Delete:
            return kKeyDelete;
        default:
            return event.key();
    }
}

// Enter presses the push button with the focus, else the dialog's default button.
void PressDefault(QtDialogWindow& window, QWidget* focus) {
    if (auto* button = dynamic_cast<QPushButton*>(focus)) {
        button->click();
        return;
    }
    const int id = window.DefaultButton();
    if (window.IsEnabled(id) || window.FindControl(id) == nullptr) {
        window.OwnerDialog().HandleCommand(id, Notify::Clicked);
    }
}

class KeyRouter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Shortcut) {
            ShowFocusMarks(qobject_cast<QWidget*>(watched));
            return false;
        }
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        QtDialogWindow* window = DialogWindowOf(widget);
        // Only the first delivery of a key counts, not its propagation to the parents.
        if (window == nullptr ||
            (QApplication::focusWidget() != nullptr && widget != QApplication::focusWidget())) {
            return false;
        }
        return Route(*window, widget, *static_cast<QKeyEvent*>(event));
    }

private:
    // A mnemonic is a move from the keyboard, so the window shows its focus marks from then on,
    // as after Tab. The toolkit does not do it when a check box or radio button takes the focus
    // by its own mnemonic, which clicks it and focuses it as a mouse click would.
    static void ShowFocusMarks(QWidget* widget) {
        if (widget != nullptr && DialogWindowOf(widget) != nullptr) {
            widget->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        }
    }

    static bool Route(QtDialogWindow& window, QWidget* widget, const QKeyEvent& key) {
        if (QtControl* control = window.ControlOf(widget); control != nullptr && control->Hook()) {
            control->Hook()->PreTranslateKeyDown(VirtualKeyOf(key));
        }
        switch (key.key()) {
            case Qt::Key_F1:
                if (Application* application = Application::Current()) {
                    application->OnHelp();
                }
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                PressDefault(window, widget);
                return true;
            case Qt::Key_Escape:
                window.OwnerDialog().HandleCommand(kIdCancel, Notify::Clicked);
                return true;
            default:
                return false;
        }
    }
};

}  // namespace

void InstallKeyRouter() {
    static KeyRouter* router = nullptr;
    if (router == nullptr) {
        router = new KeyRouter(qApp);
        qApp->installEventFilter(router);
    }
}

}  // namespace kitforge
