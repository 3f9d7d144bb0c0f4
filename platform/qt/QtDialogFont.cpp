#include "platform/qt/QtDialogFont.h"

#include "platform/qt/QtText.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace kitforge {

QFont DialogFont(std::string_view name, int pointSize) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(ToQString(name));
    font.setPointSize(pointSize);
    return font;
}

BaseUnits MeasureUnits(const QFont& font) {
    // The text layout starts each line on a whole pixel, so lines are the fractional line
    // spacing rounded up apart; QFontMetrics rounds ascent and descent each and comes out a
    // pixel short.
    const int linePitch = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
    return BaseUnitsFromLetters(QFontMetrics(font).horizontalAdvance(ToQString(kBaseUnitLetters)),
                                linePitch);
}

}  // namespace kitforge
