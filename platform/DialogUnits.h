#pragma once

#include "platform/Geometry.h"

#include <string_view>

namespace kitforge {

// The dialog base units of a font: the horizontal one is the average width of the 52 letters
// A-Z and a-z, rounded to the nearest pixel, the vertical one is the height of one line of the
// font, so that 8 vertical units hold one line of text.
struct BaseUnits {
    int horizontal = 0;
    int vertical = 0;
};

// Base units from the total advance width of the 52 letters and the line height in pixels.
BaseUnits BaseUnitsFromLetters(int widthOfAllLetters, int lineHeight);

// The 52 letters whose average width gives the horizontal base unit.
inline constexpr std::string_view kBaseUnitLetters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// x pixels = x units * horizontal / 4, y pixels = y units * vertical / 8, rounded to nearest.
int HorizontalUnitsToPixels(int units, BaseUnits base);
int VerticalUnitsToPixels(int units, BaseUnits base);

// A control's rectangle in the dialog's client area, from its position and size in units: the
// origin and the size are each mapped and rounded, and the right and bottom edges follow from
// them, as the Windows dialog manager places controls.
Rect DialogRectToPixels(int x, int y, int width, int height, BaseUnits base);

}  // namespace kitforge
