#pragma once

#include "SheetSettings.h"

// The automatic digit of the sheets' rods, sized in millimetres: the largest font, in whole
// points, whose digits are at most DigitShareOfRow of the unit height high and at most
// DigitShareOfColumn of the narrowest digit column wide, and whose text cells leave a line's
// width free at each side of their row and column, so that no digit, nor the cell cleared
// behind it, covers a line. It depends on the rods' measures alone, so every output shows the
// same digits.
struct TSheetDigit {
    int FontSize = 0;    // points, for TCanvas::SetFontSize
    double HeightMm = 0; // the digits' own height
};

inline constexpr double DigitShareOfRow = 0.55;
inline constexpr double DigitShareOfColumn = 0.8;
// The smallest digit a person reads on a strip: a digit of 6-point type.
inline constexpr double MinDigitMm = 1.4;

TSheetDigit AutomaticSheetDigit(double rodWidthMm, double unitHeightMm);

// Raises ESheetError when the automatic digit would be smaller than MinDigitMm: UnitHeight,
// naming the smallest unit height that works, or RodWidth, naming the narrowest rod, where the
// columns are what is too small. Nothing when the settings give a font size.
void CheckSheetDigits(const TSheetSettings &settings);
