/*
 * Finds the largest font size whose digits and headers fit a rod of given millimetre measures, and
 * refuses measures that leave the digits too small to read. Sizes are compared in whole units of
 * the sheet's rod resolution, against font measures cached by pixel size. The check runs the same
 * search again on larger measures, so that its error can name the smallest one that works.
 */
#include "SheetDigits.h"

#include "Millimetres.h"
#include "SheetPainter.h"
#include "canvas/Canvas.h"
#include "canvas/PainterCanvas.h"
#include "canvas/Units.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHash>
#include <cmath>

namespace {

constexpr double UnitsPerMm = SheetRodPixelsPerInch / Units::MmPerInch;

int units(double mm) {
    return int(std::lround(mm * UnitsPerMm));
}

QString mm(double value) {
    return LocalMillimetreText(value);
}

// What a font of one pixel size takes, in units.
struct TFontMeasures {
    double Cell = 0;    // ascent + descent
    double Digit = 0;   // the digits' ink from top to bottom
    double Advance = 0; // the widest digit's
    double Header = 0;  // the widest header's: "Index", "Div", "Rem"
};

// Measured once per pixel size and kept, as the searches ask for the same sizes again and again.
// Use the reference before the next call: an insertion can move the entries.
const TFontMeasures &measuresAt(int pixelSize) {
    static QHash<int, TFontMeasures> known;
    auto it = known.constFind(pixelSize);
    if (it == known.constEnd()) {
        QFont font(TPainterCanvas::StandInFamily());
        font.setStyleStrategy(QFont::NoAntialias);
        font.setPixelSize(pixelSize);
        const QFontMetricsF metrics(font);
        TFontMeasures m;
        m.Cell = metrics.height();
        m.Digit = metrics.tightBoundingRect(QStringLiteral("0123456789")).height();
        for (int d = 0; d <= 9; ++d)
            m.Advance = std::max(m.Advance, metrics.horizontalAdvance(QString::number(d)));
        for (const char *header : {"Index", "Div", "Rem"})
            m.Header = std::max(m.Header, metrics.horizontalAdvance(QLatin1String(header)));
        it = known.insert(pixelSize, m);
    }
    return it.value();
}

} // namespace

TSheetDigit AutomaticSheetDigit(double rodWidthMm, double unitHeightMm) {
    const int unit = units(unitHeightMm), width = units(rodWidthMm);
    // The narrowest column: right of a digit box's divider (and left of the dividing set's), or
    // right of the index rod's carry line; the index's number, centred on the rod, stays left
    // of the carry line.
    const int column = std::min(width - (3 * width) / 4, width - (2 * width) / 3);
    // The number is centred at half the width and the carry line stands at two thirds, so its room
    // is twice the distance between them: for a width of 100, 2 * (66 - 50) = 32.
    const int indexColumn = 2 * ((2 * width) / 3 - width / 2);
    // Counts down, so the first size that passes every test is the largest.
    for (int size = 72; size >= 1; --size) {
        // The sign is turned because setPixelSize needs a positive size.
        const int pixelSize = -TCanvas::HeightForSize(size, SheetRodPixelsPerInch);
        const TFontMeasures &m = measuresAt(pixelSize);
        if (m.Cell <= unit - 2 && m.Digit <= DigitShareOfRow * unit &&
            m.Advance <= std::min(DigitShareOfColumn * column, column - 2.0) &&
            m.Advance <= indexColumn - 2 && m.Header <= width - 2)
            return {size, m.Digit / UnitsPerMm};
    }
    // No size fits. The height of 0 makes CheckSheetDigits take the measures as unreadable for a
    // positive MinDigitMm.
    return {1, 0};
}

// Returns quietly for a font size given explicitly or for readable digits; otherwise it throws an
// ESheetError naming the field to change.
void CheckSheetDigits(const TSheetSettings &settings) {
    if (settings.FontSize > 0)
        return;
    const double width = settings.RodWidthMm, unit = settings.UnitHeightMm;
    auto readable = [](double w, double u) {
        return AutomaticSheetDigit(w, u).HeightMm >= MinDigitMm;
    };
    if (readable(width, unit))
        return;
    const QString digit =
        QCoreApplication::translate("SheetDigits", "digits a person can read, %1 mm high")
            .arg(mm(MinDigitMm));
    // In hundredths of a millimetre, as the settings are given.
    const auto hundredths = [](double mm) { return int(std::lround(mm * 100)); };
    // Raises the height alone, in whole hundredths so that no rounding error builds up: from 5.5
    // mm it tries 551, then 552, up to and including the maximum. The first hit is the smallest
    // height that works.
    for (int taller = hundredths(unit) + 1; taller <= hundredths(SheetSettings::UnitHeight.Max);
         ++taller)
        if (readable(width, taller / 100.0))
            throw ESheetError(ESheetError::TField::UnitHeight,
                              QCoreApplication::translate(
                                  "SheetDigits",
                                  "A unit height of %1 mm is too small for %2; the smallest that "
                                  "works is %3 mm")
                                  .arg(mm(unit), digit, mm(taller / 100.0)));
    // Reached only when no allowed height helps at this width, so the width is raised instead,
    // with the height as given.
    for (int wider = hundredths(width) + 1; wider <= hundredths(SheetSettings::RodWidth.Max);
         ++wider)
        if (readable(wider / 100.0, unit))
            throw ESheetError(ESheetError::TField::RodWidth,
                              QCoreApplication::translate(
                                  "SheetDigits",
                                  "A rod %1 mm wide leaves too narrow columns for %2; the "
                                  "narrowest that works is %3 mm")
                                  .arg(mm(width), digit, mm(wider / 100.0)));
    // Neither measure is enough when changed alone.
    throw ESheetError(ESheetError::TField::UnitHeight,
                      QCoreApplication::translate(
                          "SheetDigits",
                          "A rod %1 mm wide with a unit height of %2 mm has no room for %3; give "
                          "a font size")
                          .arg(mm(width), mm(unit), digit));
}
