#include "platform/qt/QtDialogFont.h"

#include "platform/qt/QtText.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace kitforge {
namespace {

constexpr int kLetterCount = static_cast<int>(kBaseUnitLetters.size());

QFont TemplateFont(const QString& family, int pointSize) {
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                                    QStringLiteral("DejaVu Sans")});
        return true;
    }();
    static_cast<void>(substituted);
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

}  // namespace

DialogFontAndUnits MakeDialogFont(std::string_view name, int pointSize) {
    const QString family = ToQString(name);
    QFont font = TemplateFont(family, pointSize);
    // The text layout starts each line on a whole pixel, so lines are the fractional line
    // spacing rounded up apart; QFontMetrics rounds ascent and descent each and comes out a
    // pixel short.
    const int linePitch = static_cast<int>(std::ceil(QFontMetricsF(font).lineSpacing()));
    const int letters = QFontMetrics(font).horizontalAdvance(ToQString(kBaseUnitLetters));
    const BaseUnits units = BaseUnitsFromLetters(letters, linePitch);
    // The template's font averages close to its whole-pixel unit, and its texts were fitted to
    // boxes in that unit. A stand-in whose letters average more than the unit is set that much
    // tighter, so that its texts take as many units as the template's font would. Spacing,
    // unlike a condensed face, keeps the one font the toolkit has already loaded.
    const int unitLetters = units.horizontal * kLetterCount;
    if (QFontInfo(font).family() != family && letters > unitLetters) {
        font.setLetterSpacing(QFont::PercentageSpacing, 100.0 * unitLetters / letters);
    }
    return {font, units};
}

}  // namespace kitforge
