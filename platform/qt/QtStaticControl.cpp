#include "platform/qt/QtStaticControl.h"

#include "platform/ControlNames.h"
#include "platform/DialogTemplate.h"
#include "platform/qt/QtText.h"

#include <QFontMetrics>

#include <algorithm>

namespace kitforge {

QtStaticControl::QtStaticControl(const ControlTemplate& row, QWidget* parent, int lineHeight,
                                 Notifier notifier)
    : QtControl(row, new QLabel(parent), std::move(notifier)),
      text_(row.text),
      lineHeight_(lineHeight) {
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
    if ((Style() & style::kNoPrefix) != 0) {
        return;
    }
    // Only markers read differently with a buddy; the text is laid out anew only then.
    if (text_.find('&') != std::string::npos) {
        Render();
    } else {
        Label()->setBuddy(buddy_);
    }
}

void QtStaticControl::Place(const QRect& rect, int runOnLimit) {
    rect_ = rect;
    runOnLimit_ = runOnLimit;
    Fit();
}

// A one-line text that the stand-in font makes a little wider than the template's box runs on
// past the box, as far as the limit allows, instead of wrapping into a second line that the box
// would cut off. Nothing is measured before the control has its box.
void QtStaticControl::Fit() {
    QLabel* label = Label();
    if (rect_.isNull()) {
        return;
    }
    const bool oneLine = rect_.height() < 2 * lineHeight_ && !label->text().contains(u'\n');
    const int width =
        oneLine ? QFontMetrics(label->font()).horizontalAdvance(label->text()) + 2 : rect_.width();
    const bool overflows = width > rect_.width();
    label->setWordWrap(!overflows);
    const int shown = std::max(rect_.width(), std::min(width, runOnLimit_ - rect_.left()));
    label->setGeometry(QRect(rect_.topLeft(), QSize(shown, rect_.height())));
}

void QtStaticControl::Render() {
    const QString text = ToQString(text_);
    if ((Style() & style::kNoPrefix) != 0) {
        Label()->setText(text);
        Fit();
        return;
    }
    Label()->setBuddy(buddy_);
    // Without a buddy the label draws markers as they stand: the text is shown without them.
    Label()->setText(buddy_ != nullptr ? text : ToQString(WithoutMnemonicMarkers(text_)));
    Fit();
}

}  // namespace kitforge
