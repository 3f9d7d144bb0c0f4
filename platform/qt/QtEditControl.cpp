/*
 * Puts the text fields of a dialog template on Qt's line and plain-text editors. Each constructor
 * hands a new editor to the QtControl base and turns the row's style bits into widget settings; it
 * connects the text signal last, so set-up itself sends no Change. Later calls fetch the editor
 * back through Edit() and convert between the program's std::string and Qt's QString on the way.
 */
#include "platform/qt/QtEditControl.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

#include <QPalette>

#include <limits>

namespace kitforge {
namespace {

// A read-only field has the dialog's own background, as the three-dimensional look shows one,
// so that it does not read as a field to type in.
void GiveReadOnlyLook(QWidget& edit) {
    // The change is made on a copy and reaches the widget only through setPalette. Only the Base
    // role is replaced, so the text keeps its colours.
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Window));
    edit.setPalette(palette);
}

}  // namespace

QtEditControl::QtEditControl(const ControlTemplate& row, QWidget* parent, Notifier notifier)
    : QtControl(row, new QLineEdit(parent), std::move(notifier)) {
    QLineEdit* edit = Edit();
    // A stored value of any length is shown and written back whole.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setFrame((row.style & style::kBorder) != 0);
    edit->setReadOnly((row.style & style::kReadOnly) != 0);
    if (edit->isReadOnly()) {
        GiveReadOnlyLook(*edit);
    }
    // setAlignment replaces the whole alignment, so the vertical centring has to be named again
    // beside the horizontal one.
    if ((row.style & style::kCenter) != 0) {
        edit->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    // textChanged, unlike textEdited, also fires for SetText. Setting the text the field already
    // has sends nothing.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [this] { Send(Notify::Change); });
}

QLineEdit* QtEditControl::Edit() const {
    return static_cast<QLineEdit*>(Widget());
}

std::string QtEditControl::Text() const {
    return ToStdString(Edit()->text());
}

void QtEditControl::SetText(std::string_view text) {
    Edit()->setText(ToQString(text));
    // setText leaves the cursor at the end, which would scroll a long value to its tail; the field
    // shows its start instead.
    Edit()->setCursorPosition(0);
}

void QtEditControl::SelectAll() {
    Edit()->setCursorPosition(0);
    Edit()->selectAll();
}

QtMultiLineEditControl::QtMultiLineEditControl(const ControlTemplate& row, QWidget* parent,
                                               Notifier notifier)
    : QtControl(row, new QPlainTextEdit(parent), std::move(notifier)) {
    QPlainTextEdit* edit = Edit();
    edit->setReadOnly((row.style & style::kReadOnly) != 0);
    if (edit->isReadOnly()) {
        GiveReadOnlyLook(*edit);
    }
    // The editor has a frame by default, so only a row without the border bit needs a call.
    if ((row.style & style::kBorder) == 0) {
        edit->setFrameShape(QFrame::NoFrame);
    }
    edit->setVerticalScrollBarPolicy((row.style & style::kVScroll) != 0 ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
    edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { Send(Notify::Change); });
}

QPlainTextEdit* QtMultiLineEditControl::Edit() const {
    return static_cast<QPlainTextEdit*>(Widget());
}

std::string QtMultiLineEditControl::Text() const {
    return ToStdString(Edit()->toPlainText());
}

void QtMultiLineEditControl::SetText(std::string_view text) {
    // setPlainText puts the cursor back at the start, so no cursor move follows as in the
    // single-line field.
    Edit()->setPlainText(ToQString(text));
}

void QtMultiLineEditControl::SelectAll() {
    Edit()->selectAll();
}

}  // namespace kitforge
