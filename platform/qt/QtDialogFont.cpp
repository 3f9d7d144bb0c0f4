#include "platform/qt/QtDialogFont.h"

#include "platform/qt/QtText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>

#include <cmath>

namespace kitforge {
namespace {

constexpr int kLetterCount = static_cast<int>(kBaseUnitLetters.size());

// The fonts that stand in for the template's font where it is not installed, closest first.
QStringList StandIns(const QString& family) {
    if (family.compare(QStringLiteral("MS Sans Serif"), Qt::CaseInsensitive) == 0) {
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                QStringLiteral("DejaVu Sans")};
    }
    return {};
}

// The template's family if it is installed, else the first installed stand-in. The font is
// asked for by a name that the font database holds: for a name that it lacks, the toolkit sorts
// all of the system's fonts into lists of fallbacks before it takes the stand-in, which costs
// more than loading the font itself.
QString InstalledFamily(const QString& family) {
    const QStringList installed = QFontDatabase::families();
    if (installed.contains(family, Qt::CaseInsensitive)) {
        return family;
    }
    for (const QString& standIn : StandIns(family)) {
        if (installed.contains(standIn, Qt::CaseInsensitive)) {
            return standIn;
        }
    }
    return family;
}

QFont TemplateFont(const QString& family, int pointSize) {
    QFont font(InstalledFamily(family));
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
