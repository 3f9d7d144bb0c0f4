#pragma once

#include "platform/DialogControl.h"
#include "platform/Notify.h"

#include <QPointer>
#include <QWidget>

#include <functional>

namespace kitforge {

struct ControlTemplate;

// One control of a dialog window: the widget made from its template row, which its kind's
// class drives. Notifications go to the function given at construction.
class QtControl : public DialogControl {
public:
    using Notifier = std::function<void(int controlId, Notify code)>;

    QtControl(const ControlTemplate& row, QWidget* widget, Notifier notifier);
    ~QtControl() override = default;
    QtControl(const QtControl&) = delete;
    QtControl& operator=(const QtControl&) = delete;

    int Id() const { return id_; }
    unsigned Style() const { return style_; }
    QWidget* Widget() const { return widget_; }
    // The widget that takes the keyboard focus for this control.
    virtual QWidget* FocusWidget() const { return widget_; }
    // Puts the control on its box. A control whose text may run on past the box's right edge
    // may widen up to runOnLimit.
    virtual void Place(const QRect& rect, int /*runOnLimit*/) { widget_->setGeometry(rect); }

protected:
    void Send(Notify code) const;

private:
    int id_;
    unsigned style_;
    QPointer<QWidget> widget_;
    Notifier notifier_;
};

}  // namespace kitforge
