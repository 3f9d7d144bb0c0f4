#include "platform/qt/QtStaticControl.h"

#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>

namespace kitforge {
namespace {

// The text as shown without a buddy: markers dropped, "&&" kept as one ampersand.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        shown += text[i];
    }
    return shown;
}

}  // namespace

QtStaticControl::QtStaticControl(const ControlTemplate& row, QWidget* parent, Notifier notifier)
    : QtControl(row, new QLabel(parent), std::move(notifier)), text_(row.text) {
    QLabel* label = Label();
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    const Qt::Alignment horizontal =
        (row.style & style::kCenter) != 0 ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(horizontal | Qt::AlignTop);
    Render();
}

QLabel* QtStaticControl::Label() const {
    return static_cast<QLabel*>(Widget());
}

void QtStaticControl::SetText(std::string_view text) {
    text_ = std::string(text);
    Render();
}

void QtStaticControl::SetBuddy(QWidget* buddy) {
    buddy_ = buddy;
    Render();
}

void QtStaticControl::Place(const QRect& rect) {
    rect_ = rect;
    Fit();
}

// A one-line text that the stand-in font makes a little wider than the template's box runs on
// past the box instead of wrapping into a second line that the box would cut off.
void QtStaticControl::Fit() {
    QLabel* label = Label();
    const QFontMetrics metrics(label->font());
    const int width = metrics.horizontalAdvance(label->text()) + 2;
    const bool oneLine = rect_.height() < 2 * metrics.height() && !label->text().contains(u'\n');
    const bool overflows = oneLine && width > rect_.width();
    label->setWordWrap(!overflows);
    label->setGeometry(overflows ? QRect(rect_.topLeft(), QSize(width, rect_.height())) : rect_);
}

void QtStaticControl::Render() {
    const QString text = ToQString(text_);
    if ((Style() & style::kNoPrefix) != 0) {
        Label()->setText(text);
        Fit();
        return;
    }
    Label()->setBuddy(buddy_);
    Label()->setText(buddy_ != nullptr ? text : WithoutMnemonics(text));
    Fit();
}

}  // namespace kitforge
