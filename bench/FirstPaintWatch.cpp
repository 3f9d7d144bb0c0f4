/*
 * Filters the watched widget's events for a paint while its window is exposed; that paint, the
 * time limit and a null widget all lead to End(), which acts once.
 */
#include "bench/FirstPaintWatch.h"

#include <QEvent>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace kitforge {
namespace {

bool IsExposed(const QWidget& widget) {
    // Null until the widget has a native window, so one not yet shown counts as unexposed.
    const QWindow* window = widget.windowHandle();
    return widget.isVisible() && window != nullptr && window->isExposed();
}

}  // namespace

FirstPaintWatch::FirstPaintWatch(std::function<void()> end, int timeLimitMilliseconds)
    : end_(std::move(end)) {
    QTimer::singleShot(timeLimitMilliseconds, this, [this] { End(); });
}

void FirstPaintWatch::Watch(QWidget* widget) {
    widget_ = widget;
    if (widget == nullptr) {
        End();
        return;
    }
    widget->installEventFilter(this);
    if (IsExposed(*widget)) {
        widget->update();
    }
}

bool FirstPaintWatch::eventFilter(QObject* watched, QEvent* event) {
    if (!painted_ && watched == widget_ && event->type() == QEvent::Paint && IsExposed(*widget_)) {
        painted_ = true;
        // Queued, so that this paint and those of the controls finish first.
        QTimer::singleShot(0, this, [this] { End(); });
    }
    // False lets the widget still handle its paint.
    return false;
}

void FirstPaintWatch::End() {
    if (ended_) {
        return;
    }
    // Set before end_ runs, so a late timer or a nested call returns above.
    ended_ = true;
    if (widget_) {
        widget_->removeEventFilter(this);
    }
    end_();
}

}  // namespace kitforge
