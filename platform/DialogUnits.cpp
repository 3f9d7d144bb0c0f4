#include "platform/DialogUnits.h"

namespace kitforge {
namespace {

// Multiplies and divides with rounding to the nearest integer, halves away from zero.
int MulDivRounded(int value, int numerator, int denominator) {
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    const long long rounded =
        product >= 0 ? (product + half) / denominator : (product - half) / denominator;
    return static_cast<int>(rounded);
}

}  // namespace

BaseUnits BaseUnitsFromLetters(int widthOfAllLetters, int lineHeight) {
    const int letters = static_cast<int>(kBaseUnitLetters.size());
    return BaseUnits{MulDivRounded(widthOfAllLetters, 1, letters), lineHeight};
}

int HorizontalUnitsToPixels(int units, BaseUnits base) {
    return MulDivRounded(units, base.horizontal, 4);
}

int VerticalUnitsToPixels(int units, BaseUnits base) {
    return MulDivRounded(units, base.vertical, 8);
}

Rect DialogRectToPixels(int x, int y, int width, int height, BaseUnits base) {
    // The origin and the size are scaled and rounded, not the far edges: a control's size in
    // pixels then depends on its size in units alone, wherever the template puts it.
    const int left = HorizontalUnitsToPixels(x, base);
    const int top = VerticalUnitsToPixels(y, base);
    return Rect{left, top, left + HorizontalUnitsToPixels(width, base),
                top + VerticalUnitsToPixels(height, base)};
}

}  // namespace kitforge
