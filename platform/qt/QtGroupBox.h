#pragma once

#include <QGroupBox>

namespace kitforge {

// A group box drawn as the templates expect one: the frame's top line runs through the middle
// of the caption's line, and the caption sits on it with the frame cleared behind it, so the
// controls the template puts a line below the box's top stand inside the frame.
class QtGroupBox final : public QGroupBox {
public:
    QtGroupBox(const QString& title, QWidget* parent);

    // Where the caption is drawn, in the box's own coordinates; empty without a caption.
    QRect CaptionRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace kitforge
