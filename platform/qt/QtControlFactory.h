#pragma once

#include "platform/DialogUnits.h"
#include "platform/qt/QtControl.h"

#include <memory>

namespace kitforge {

// Makes the control of a template row inside the dialog widget, for the box that its dialog
// units give it (rect); the window places it there once every control exists.
std::unique_ptr<QtControl> MakeControl(const ControlTemplate& row, QWidget* dialogWidget,
                                       const QRect& rect, BaseUnits units,
                                       QtControl::Notifier notifier);

}  // namespace kitforge
