/*
 * Joins a line edit and a list into one control and keeps the two in step. Typing goes through
 * UserEdited, which moves the list's selection to a match. A pick with the mouse goes through
 * UserPicked and an arrow key through StepSelection; both write the item's text into the field and
 * select it. SetListCurSel changes both parts and sends nothing, so a caller that acts for the
 * user sends the notification itself.
 */
#include "platform/qt/QtComboBoxControl.h"

#include "base/AsciiCase.h"
#include "platform/ControlHook.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QValidator>

#include <algorithm>

namespace kitforge {
namespace {

// Refuses text wider than the field, for an edit field that does not scroll.
class FitsFieldValidator final : public QValidator {
public:
    explicit FitsFieldValidator(QLineEdit* edit) : QValidator(edit), edit_(edit) {}

    // The width is read on each call, so the limit follows the field when Place resizes it. In a
    // field 100 pixels wide without text margins the room is 94: text 94 wide is accepted, and a
    // keystroke that makes it 95 is refused.
    State validate(QString& input, int& /*position*/) const override {
        const QMargins margins = edit_->textMargins();
        const int room = edit_->width() - margins.left() - margins.right() - 6;
        return edit_->fontMetrics().horizontalAdvance(input) <= room ? Acceptable : Invalid;
    }

private:
    QLineEdit* edit_;
};

class ArrowKeys final : public QObject {
public:
    ArrowKeys(QtComboBoxControl* combo, QObject* parent) : QObject(parent), combo_(combo) {}

    // Both arrow keys are consumed, even when the selection can't move, so the line edit never
    // handles them itself.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Down || key == Qt::Key_Up) {
                combo_->StepSelection(key == Qt::Key_Down ? 1 : -1);
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QtComboBoxControl* combo_;
};

}  // namespace

// The inner widgets, the validator and the event filter all have Qt parents, so they go with the
// container widget and the raw pointers here own nothing.
QtComboBoxControl::QtComboBoxControl(const ControlTemplate& row, QWidget* parent, int editHeight,
                                     Notifier notifier)
    : QtControl(row, new QWidget(parent), std::move(notifier)),
      edit_(new QLineEdit(Widget())),
      listWidget_(new QListWidget(Widget())),
      list_(listWidget_),
      editHeight_(editHeight) {
    Widget()->setFocusProxy(edit_);
    // The list never takes the focus, so after a click in it the arrow keys still reach the field
    // and its filter.
    listWidget_->setFocusPolicy(Qt::NoFocus);
    listWidget_->setSelectionMode(QAbstractItemView::SingleSelection);
    listWidget_->setVerticalScrollBarPolicy(
        (row.style & style::kVScroll) != 0 ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    listWidget_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if ((row.style & style::kAutoHScroll) == 0) {
        edit_->setValidator(new FitsFieldValidator(edit_));
    }
    edit_->installEventFilter(new ArrowKeys(this, edit_));
    // QLineEdit emits textEdited for the user's edits but not for setText, so writing an item's
    // text into the field doesn't come back through UserEdited.
    QObject::connect(edit_, &QLineEdit::textEdited, edit_, [this] { UserEdited(); });
    list_.OnUserSelection([this] { UserPicked(); });
}

void QtComboBoxControl::Place(const QRect& rect, int /*runOnLimit*/) {
    Widget()->setGeometry(rect);
    // Both rectangles are relative to the container, so they start at 0: with a box 100 high and a
    // field of 20, the list gets the lower 80.
    edit_->setGeometry(0, 0, rect.width(), editHeight_);
    listWidget_->setGeometry(0, editHeight_, rect.width(), rect.height() - editHeight_);
}

std::string QtComboBoxControl::Text() const {
    return ToStdString(edit_->text());
}

void QtComboBoxControl::SetText(std::string_view text) {
    edit_->setText(ToQString(text));
}

void QtComboBoxControl::SelectAll() {
    edit_->selectAll();
}

void QtComboBoxControl::SetListCurSel(int row) {
    list_.SetCurSel(row);
    edit_->setText(row >= 0 ? ToQString(list_.Text(row)) : QString());
}

// The search is circular and tries startAfter itself last: with 5 rows and startAfter 3 it visits
// 4, 0, 1, 2, 3. A startAfter outside the list starts at row 0. An empty list skips the loop, so
// the modulo never sees a zero count.
int QtComboBoxControl::FindPrefix(int startAfter, std::string_view prefix) const {
    const int count = list_.Count();
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int step = 0; step < count; ++step) {
        const int row = (first + step) % count;
        if (StartsWithIgnoringAsciiCase(list_.Text(row), prefix)) {
            return row;
        }
    }
    return -1;
}

int QtComboBoxControl::SelectString(int startAfter, std::string_view prefix) {
    const int row = FindPrefix(startAfter, prefix);
    if (row >= 0) {
        SetListCurSel(row);
    }
    return row;
}

// Packs the selection into one value, start in the low 16 bits and end in the high 16, counted in
// bytes of the converted text rather than in QString positions. Bytes 2 to 5 give 0x00050002.
// Without a selection both halves hold the cursor.
std::int32_t QtComboBoxControl::EditSel() const {
    const QString text = edit_->text();
    int start = static_cast<int>(edit_->cursorPosition());
    int end = start;
    if (edit_->hasSelectedText()) {
        start = static_cast<int>(edit_->selectionStart());
        end = start + static_cast<int>(edit_->selectionLength());
    }
    const auto startBytes = static_cast<std::uint32_t>(ByteOffsetOf(text, start)) & 0xFFFFU;
    const auto endBytes = static_cast<std::uint32_t>(ByteOffsetOf(text, end)) & 0xFFFFU;
    return static_cast<std::int32_t>(startBytes | (endBytes << 16U));
}

// Takes byte offsets, as EditSel returns them; a negative one stands for the end of the text. So 0
// and -1 select everything, and -1 and -1 put the cursor at the end.
void QtComboBoxControl::SetEditSel(int start, int end) {
    const QString text = edit_->text();
    const int length = static_cast<int>(text.size());
    const int from = start < 0 ? length : PositionOfByteOffset(text, start);
    const int to = end < 0 ? length : PositionOfByteOffset(text, end);
    edit_->setSelection(from, to - from);
    if (from == to) {
        edit_->setCursorPosition(from);
    }
}

void QtComboBoxControl::StepSelection(int delta) {
    const int count = list_.Count();
    if (count == 0) {
        return;
    }
    const int current = list_.CurSel();
    // With nothing selected, either key picks the first row. At the ends the clamp gives the
    // current row again (row 2 of 3 plus 1 stays 2), and the method returns without a
    // notification.
    const int row = current < 0 ? 0 : std::clamp(current + delta, 0, count - 1);
    if (row == current) {
        return;
    }
    SetListCurSel(row);
    edit_->selectAll();
    Send(Notify::SelChange);
}

void QtComboBoxControl::UserEdited() {
    // The list follows the typed text: the first item that begins with it, or none.
    const QString typed = edit_->text();
    // Only the list moves here. SetListCurSel would also replace the half-typed text with the
    // whole item. Starting after -1 makes the search begin at row 0.
    list_.SetCurSel(typed.isEmpty() ? -1 : FindPrefix(-1, ToStdString(typed)));
    if (Hook() == nullptr || !Hook()->OnReflectedNotify(Notify::EditUpdate)) {
        Send(Notify::EditUpdate);
    }
    Send(Notify::EditChange);
}

void QtComboBoxControl::UserPicked() {
    edit_->setText(ToQString(list_.Text(list_.CurSel())));
    edit_->selectAll();
    Send(Notify::SelChange);
}

}  // namespace kitforge
