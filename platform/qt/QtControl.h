#pragma once

#include "platform/Notify.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kitforge {

class ControlHook;
struct ControlTemplate;

// One control of a dialog window: the widget made from its template row and the operations
// that make sense for its kind. Operations that do not fit the kind do nothing and read as
// empty, zero or -1. Notifications go to the function given at construction.
class QtControl {
public:
    using Notifier = std::function<void(int controlId, Notify code)>;

    QtControl(const ControlTemplate& row, QWidget* widget, Notifier notifier);
    virtual ~QtControl() = default;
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
    ControlHook* Hook() const { return hook_; }
    void SetHook(ControlHook* hook) { hook_ = hook; }

    virtual std::string Text() const { return {}; }
    virtual void SetText(std::string_view /*text*/) {}
    virtual int Check() const { return 0; }
    virtual void SetCheck(int /*state*/) {}
    virtual void SelectAll() {}

    virtual int ListCount() const { return 0; }
    virtual int ListAdd(std::string_view /*text*/) { return -1; }
    virtual int ListDelete(int /*row*/) { return -1; }
    virtual std::intptr_t ListData(int /*row*/) const { return -1; }
    virtual void SetListData(int /*row*/, std::intptr_t /*data*/) {}
    virtual int ListCurSel() const { return -1; }
    virtual void SetListCurSel(int /*row*/) {}
    virtual std::string ListText(int /*row*/) const { return {}; }

    virtual int SelectString(int /*startAfter*/, std::string_view /*prefix*/) { return -1; }
    virtual std::int32_t EditSel() const { return -1; }
    virtual void SetEditSel(int /*start*/, int /*end*/) {}

protected:
    void Send(Notify code) const;

private:
    int id_;
    unsigned style_;
    QPointer<QWidget> widget_;
    Notifier notifier_;
    ControlHook* hook_ = nullptr;
};

}  // namespace kitforge
