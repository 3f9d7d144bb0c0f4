#pragma once

#include "platform/DialogUnits.h"
#include "platform/qt/QtControl.h"

#include <memory>

namespace kitforge {

// Makes the control of a template row inside the dialog widget, placed from its dialog units.
std::unique_ptr<QtControl> MakeControl(const ControlTemplate& row, QWidget* dialogWidget,
                                       BaseUnits units, QtControl::Notifier notifier);

}  // namespace kitforge
