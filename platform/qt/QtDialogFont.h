#pragma once

#include "platform/DialogUnits.h"

#include <QFont>

#include <string_view>

namespace kitforge {

// The font of a dialog template, with a stand-in of the same proportions where the template's
// font is not installed, so that texts fit the fields they were laid out for.
QFont DialogFont(std::string_view name, int pointSize);

// The dialog base units of a font as its texts are laid out: the letters' average advance, and
// the pitch of its lines in whole pixels, so that 8 vertical units hold one line of text.
BaseUnits MeasureUnits(const QFont& font);

}  // namespace kitforge
