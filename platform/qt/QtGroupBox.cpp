#include "platform/qt/QtGroupBox.h"

#include <QFontMetrics>
#include <QStylePainter>
#include <qdrawutil.h>

#include <algorithm>

namespace kitforge {
namespace {

// The frame cleared on each side of the caption.
constexpr int kCaptionGap = 2;

}  // namespace

QtGroupBox::QtGroupBox(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

QRect QtGroupBox::CaptionRect() const {
    if (title().isEmpty()) {
        return {};
    }
    const QFontMetrics metrics(font());
    const int indent = metrics.height() / 2 + kCaptionGap;
    const QSize text = metrics.size(Qt::TextShowMnemonic, title());
    return {indent, 0, std::min(text.width(), width() - 2 * indent), text.height()};
}

void QtGroupBox::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    // An etched line, as the three-dimensional dialog look draws group frames; the style's own
    // group frame would start below the caption.
    const QRect frame = rect().adjusted(0, QFontMetrics(font()).height() / 2, 0, 0);
    qDrawShadeRect(&painter, frame, palette(), true, 1, 0);
    const QRect caption = CaptionRect();
    if (caption.isEmpty()) {
        return;
    }
    painter.fillRect(caption.adjusted(-kCaptionGap, 0, kCaptionGap, 0), palette().window());
    painter.drawItemText(caption, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(),
                         isEnabled(), title(), QPalette::WindowText);
}

}  // namespace kitforge
