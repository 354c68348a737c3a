#pragma once

#include "SheetPainter.h"
#include "SheetTextMetrics.h"

#include <vector>

// The texts of a sheet's footer, placed in its band (TSheet::Footer) so that none overlaps
// another or the scale's L and all lie inside the band, on any paper the sheets are made for and
// in any language.
//
// Where they fit, they stand as on every ordinary paper: the contents at the top left, the
// sheet's number and the advice to print at actual size at the bottom left, and the scale's
// label right of them, beside its upright arm. Where they do not, they are set smaller and in rows
// from the top of the band, and give way in this order: the contents are cut short with an
// ellipsis, then left out; the scale's label shrinks to its length alone ("50 mm"); the sheet's
// number is left out, then the label. The advice to print at actual size goes last, and only
// where even it alone finds no room.
std::vector<TSheetText> FooterTexts(const TSheet &sheet);
// The same, measured through `metrics`, which the sheets of a set share.
std::vector<TSheetText> FooterTexts(const TSheet &sheet, TSheetTextMetrics &metrics);
