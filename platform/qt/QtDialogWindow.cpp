#include "platform/qt/QtDialogWindow.h"

#include "platform/ControlNames.h"
#include "platform/Dialog.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogWindowRegistry.h"
#include "platform/RunOnLimit.h"
#include "platform/WindowFrame.h"
#include "platform/qt/QtControl.h"
#include "platform/qt/QtControlFactory.h"
#include "platform/qt/QtDialogFont.h"
#include "platform/qt/QtDialogWidget.h"
#include "platform/qt/QtIcons.h"
#include "platform/qt/QtKeyRouter.h"
#include "platform/qt/QtStaticControl.h"
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QEventLoop>

#include <algorithm>

namespace kitforge {
namespace {

DialogWindowRegistry<QtDialogWindow>& Registry() {
    static DialogWindowRegistry<QtDialogWindow> registry;
    return registry;
}

}  // namespace

QtDialogWindow::QtDialogWindow(Dialog& dialog, const DialogTemplate& dialogTemplate,
                               QtDialogWindow* owner)
    : dialog_(dialog),
      widget_(new QtDialogWidget(this, owner != nullptr ? owner->Widget() : nullptr)),
      owned_(owner != nullptr) {
    InstallKeyRouter();
    const DialogFontAndUnits font =
        MakeDialogFont(dialogTemplate.fontName, dialogTemplate.pointSize);
    // The program's other windows (warnings, the folder browser, the copy's progress) speak in
    // the dialog font too, as the desktop the templates were drawn for shows its dialogs. It
    // also spares a field the layout of its empty text in the toolkit's own default font,
    // which it makes before it takes the font of the dialog.
    if (QApplication::font() != font.font) {
        QApplication::setFont(font.font);
    }
    widget_->setFont(font.font);
    units_ = font.units;
    widget_->setWindowTitle(ToQString(dialogTemplate.caption));
    widget_->setFixedSize(HorizontalUnitsToPixels(dialogTemplate.width, units_),
                          VerticalUnitsToPixels(dialogTemplate.height, units_));
    BuildControls(dialogTemplate);
    Registry().Add(this);
}

QtDialogWindow::~QtDialogWindow() {
    Registry().Remove(this);
    if (loop_ != nullptr) {
        loop_->exit();
    }
    if (widget_) {
        widget_->ForgetWindow();
        widget_->hide();
        widget_->setEnabled(false);
    }
    // The window may go inside a handler of one of its own controls, so the controls and the
    // widget stay until the event loop comes back, knowing that their window is gone.
    if (widget_) {
        widget_->AdoptControls(std::move(controls_));
        widget_->deleteLater();
    }
}

QtDialogWidget* QtDialogWindow::Widget() const {
    return widget_.data();
}

// The controls are placed only once all exist and the mnemonics are linked, so that each text
// is laid out once, knowing what stands beside it.
void QtDialogWindow::BuildControls(const DialogTemplate& dialogTemplate) {
    std::vector<Rect> boxes;
    boxes.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& row : dialogTemplate.controls) {
        const Rect box = DialogRectToPixels(row.x, row.y, row.width, row.height, units_);
        boxes.push_back(box);
        QPointer<QtDialogWidget> widget = widget_;
        controls_.push_back(
            MakeControl(row, widget_, QRect(box.left, box.top, box.Width(), box.Height()), units_,
                        [widget](int id, Notify code) {
                            if (widget && widget->Window() != nullptr) {
                                widget->Window()->OwnerDialog().HandleCommand(id, code);
                            }
                        }));
    }
    NameUnlabelledControls(dialogTemplate);
    LinkFocusChain();
    PlaceControls(boxes);
}

void QtDialogWindow::PlaceControls(const std::vector<Rect>& boxes) {
    const int clientWidth = widget_->width();
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const Rect& box = boxes[i];
        controls_[i]->Place(QRect(box.left, box.top, box.Width(), box.Height()),
                            RunOnLimit(boxes, i, clientWidth));
    }
}

// A control that shows no text of its own is named by the label before it, for screen readers;
// the others are named by their own text, which the toolkit says as the control shows it.
void QtDialogWindow::NameUnlabelledControls(const DialogTemplate& dialogTemplate) {
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        const std::string_view label = LabelBefore(dialogTemplate.controls, i);
        if (label.empty()) {
            continue;
        }
        const QString name = ToQString(WithoutMnemonicMarkers(label));
        controls_[i]->Widget()->setAccessibleName(name);
        controls_[i]->FocusWidget()->setAccessibleName(name);
    }
}

void QtDialogWindow::LinkFocusChain() {
    QWidget* previous = nullptr;
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        QtControl& control = *controls_[i];
        if ((control.Style() & style::kTabStop) == 0) {
            continue;
        }
        if (previous != nullptr) {
            QWidget::setTabOrder(previous, control.FocusWidget());
        }
        previous = control.FocusWidget();
    }
    // A mnemonic of a static text hands the focus on to the next control with a tab stop.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        auto* label = dynamic_cast<QtStaticControl*>(controls_[i].get());
        if (label == nullptr) {
            continue;
        }
        const auto next = std::find_if(
            controls_.begin() + static_cast<std::ptrdiff_t>(i) + 1, controls_.end(),
            [](const auto& control) { return (control->Style() & style::kTabStop) != 0; });
        label->SetBuddy(next != controls_.end() ? (*next)->FocusWidget() : nullptr);
    }
}

QtControl* QtDialogWindow::FindControl(int controlId) const {
    for (const auto& control : controls_) {
        if (control->Id() == controlId && controlId != kNoControlId) {
            return control.get();
        }
    }
    return nullptr;
}

QtControl* QtDialogWindow::ControlOf(const QWidget* widget) const {
    for (; widget != nullptr && widget != widget_; widget = widget->parentWidget()) {
        for (const auto& control : controls_) {
            if (control->Widget() == widget) {
                return control.get();
            }
        }
    }
    return nullptr;
}

int QtDialogWindow::DefaultButton() const {
    for (const auto& control : controls_) {
        if ((control->Style() & style::kDefault) != 0) {
            return control->Id();
        }
    }
    return kIdOk;
}

QtDialogWindow* QtDialogWindow::TopmostVisible() {
    return Registry().TopmostVisible();
}

const std::vector<QtDialogWindow*>& QtDialogWindow::All() {
    return Registry().All();
}

int QtDialogWindow::RunModal() {
    // A modal dialog blocks its owners, not the whole program: the help window stays usable
    // beside it.
    if (owned_) {
        widget_->setWindowModality(Qt::WindowModal);
    }
    Show(ShowCommand::Show);
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    widget_->hide();
    return result_;
}

void QtDialogWindow::EndModal(int result) {
    result_ = result;
    if (loop_ != nullptr) {
        loop_->exit();
    }
}

void QtDialogWindow::Show(ShowCommand command) {
    switch (command) {
        case ShowCommand::Hide:
            widget_->hide();
            return;
        case ShowCommand::Show:
            widget_->show();
            break;
        case ShowCommand::Restore:
            widget_->showNormal();
            break;
    }
    Registry().MarkShown(this);
    // The offscreen platform has no stacking order to change, and says so on every call.
    if (QGuiApplication::platformName() != QStringLiteral("offscreen")) {
        widget_->raise();
    }
    widget_->activateWindow();
}

bool QtDialogWindow::IsVisible() const {
    return widget_ && widget_->isVisible();
}

Rect QtDialogWindow::WindowRect() const {
    const QRect frame = widget_->frameGeometry();
    return Rect{frame.left(), frame.top(), frame.left() + frame.width(),
                frame.top() + frame.height()};
}

Rect QtDialogWindow::ClientRect() const {
    const QRect client = widget_->geometry();
    return Rect{client.left(), client.top(), client.left() + client.width(),
                client.top() + client.height()};
}

// The toolkit moves a window by its frame's origin only once the window manager has framed it,
// which it does some time after the window is first shown; until then that origin is taken for
// the client area's. The client area is placed instead, inside the frame that this window has
// or, not framed yet, the frame that another shown dialog window has: they are framed alike.
void QtDialogWindow::Move(const Rect& rect) {
    const Rect client = ClientRectIn(rect, ExpectedFrameMargins());
    widget_->setGeometry(client.left, client.top, widget_->width(), widget_->height());
}

FrameMargins QtDialogWindow::ExpectedFrameMargins() const {
    const FrameMargins none;
    const FrameMargins own = MarginsBetween(WindowRect(), ClientRect());
    if (own != none) {
        return own;
    }
    for (const QtDialogWindow* window : Registry().All()) {
        if (window != this && window->IsVisible()) {
            const FrameMargins margins = MarginsBetween(window->WindowRect(), window->ClientRect());
            if (margins != none) {
                return margins;
            }
        }
    }
    return none;
}

void QtDialogWindow::PostCommand(int controlId, Notify code) {
    QPointer<QtDialogWidget> target = widget_;
    // Queued, so it runs after the handler that asked for it; a window gone by then drops it.
    QMetaObject::invokeMethod(
        widget_,
        [target, controlId, code] {
            if (target && target->Window() != nullptr) {
                target->Window()->OwnerDialog().HandleCommand(controlId, code);
            }
        },
        Qt::QueuedConnection);
}

void QtDialogWindow::SetIcon(int iconId, bool /*big*/) {
    // One icon serves both sizes; the toolkit scales it for the title bar and the task bar. A
    // page sets it for each size in turn: it is decoded and handed to the window only once.
    if (iconId_ == iconId) {
        return;
    }
    iconId_ = iconId;
    widget_->setWindowIcon(IconResource(iconId));
}

void QtDialogWindow::FocusFirstTabStop() {
    for (const auto& control : controls_) {
        if ((control->Style() & style::kTabStop) != 0 && control->Widget()->isEnabled()) {
            control->FocusWidget()->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void QtDialogWindow::SetText(int controlId, std::string_view text) {
    if (QtControl* control = FindControl(controlId)) {
        control->SetText(text);
    }
}

void QtDialogWindow::Enable(int controlId, bool enable) {
    if (QtControl* control = FindControl(controlId)) {
        control->Widget()->setEnabled(enable);
    }
}

bool QtDialogWindow::IsEnabled(int controlId) const {
    const QtControl* control = FindControl(controlId);
    return control != nullptr && control->Widget()->isEnabled();
}

void QtDialogWindow::Focus(int controlId) {
    if (QtControl* control = FindControl(controlId)) {
        control->FocusWidget()->setFocus(Qt::OtherFocusReason);
    }
}

bool QtDialogWindow::MakeBold(int controlId) {
    QtControl* control = FindControl(controlId);
    if (control == nullptr) {
        return false;
    }
    QFont font = control->Widget()->font();
    font.setWeight(QFont::Bold);
    control->Widget()->setFont(font);
    control->Widget()->update();
    return true;
}

std::unique_ptr<DialogWindow> CreateDialogWindow(Dialog& dialog,
                                                 const DialogTemplate& dialogTemplate,
                                                 DialogWindow* owner) {
    return std::make_unique<QtDialogWindow>(dialog, dialogTemplate,
                                            static_cast<QtDialogWindow*>(owner));
}

Dialog* ActiveDialog() {
    return Registry().ActiveDialog();
}

}  // namespace kitforge
