#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QEvent;

namespace kitforge {

// Ends a start-up measurement as soon as a window has really been shown: its top-level widget
// is exposed on the screen and has received its first paint event. The end action then runs
// once, from the event loop, after that paint has finished. If no paint comes within the
// time limit, the end action runs all the same and Painted() stays false, so that a start that
// never shows its window fails instead of hanging.
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(std::function<void()> end, int timeLimitMilliseconds);
    FirstPaintWatch(const FirstPaintWatch&) = delete;
    FirstPaintWatch& operator=(const FirstPaintWatch&) = delete;

    // Watches widget for its first paint. A widget that is already exposed is asked to paint
    // again, so the paint that ends the watch is never missed. A null widget ends the watch at
    // once, unpainted.
    void Watch(QWidget* widget);
    bool Painted() const { return painted_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void End();

    std::function<void()> end_;
    QPointer<QWidget> widget_;
    bool painted_ = false;
    bool ended_ = false;
};

}  // namespace kitforge
