#pragma once

#include "platform/DialogUnits.h"

#include <QFont>

#include <string_view>

namespace kitforge {

// A dialog's font and its dialog base units, measured together once per dialog.
struct DialogFontAndUnits {
    QFont font;
    BaseUnits units;
};

// The font of a dialog template, with a stand-in of the same proportions where the template's
// font is not installed, so that texts fit the fields they were laid out for. The base units
// are those of the font as its texts are laid out: the letters' average advance, and the pitch
// of its lines in whole pixels, so that 8 vertical units hold one line of text.
DialogFontAndUnits MakeDialogFont(std::string_view name, int pointSize);

}  // namespace kitforge
