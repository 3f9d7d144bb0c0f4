#pragma once

#include "platform/qt/QtControl.h"

#include <QLabel>

namespace kitforge {

// A static text. Unless the template says otherwise, "&" marks the mnemonic that hands the
// focus to the next control in tab order, and "&&" shows one ampersand.
class QtStaticControl final : public QtControl {
public:
    // lineHeight: the pitch of the font's lines, which tells a one-line box from a taller one.
    QtStaticControl(const ControlTemplate& row, QWidget* parent, int lineHeight, Notifier notifier);

    void Place(const QRect& rect, int runOnLimit) override;
    std::string Text() const override { return text_; }
    void SetText(std::string_view text) override;
    // The control that the mnemonic hands the focus to; none shows the text without markers.
    void SetBuddy(QWidget* buddy);

private:
    void Render();
    void Fit();
    QLabel* Label() const;

    std::string text_;
    int lineHeight_;
    QRect rect_;
    int runOnLimit_ = 0;
    QWidget* buddy_ = nullptr;
};

}  // namespace kitforge
