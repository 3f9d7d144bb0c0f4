#pragma once

#include <QRect>
#include <QSize>

#include <optional>

namespace kitforge {

class QtControl;

// The room a control's text takes, measured in its widget's font the way the widget lays the
// text out, against the area of the widget in which that text is drawn.
struct TextRoom {
    QSize needed;
    QRect area;

    bool Fits() const { return needed.width() <= area.width() && needed.height() <= area.height(); }
};

// The room of the control's own text: a label's, a button's caption, a group's title. None for
// a control that shows no text of its own (an edit, a list, an icon).
std::optional<TextRoom> MeasureTextRoom(const QtControl& control);

}  // namespace kitforge
