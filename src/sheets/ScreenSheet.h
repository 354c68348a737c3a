#pragma once

#include "SheetLayout.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <map>
#include <tuple>

// How sheets show on a screen: `DotsPerMm` device pixels a millimetre, each strip's rod drawn at
// `RodPixelsPerInch` and fitted into its rectangle, as PaintSheet draws them.
struct TScreenScale {
    double DotsPerMm = 1;
    int RodPixelsPerInch = 1;
    friend bool operator==(const TScreenScale &, const TScreenScale &) = default;
};

// Where a strip stands on a sheet for the screen: its rectangle's top-left corner moved to the
// nearest whole device pixel, less than half a pixel away.
QPoint ScreenStripOrigin(const TStrip &strip, const TScreenScale &scale);
// The device pixels a strip may draw on, from its origin: its rectangle and a rod unit round it.
QRect ScreenStripBox(const TStrip &strip, const TSheetSettings &settings,
                     const TScreenScale &scale);

// The picture of each distinct strip of the sheets (its kind, digit and turn) for the screen,
// drawn the first time it is asked for and kept while the strips' measures and the scale stay
// the same: the strips of 30 sets are 23 pictures, whatever the paper, margins or gutters.
class TStripPictures {
public:
    struct TPicture {
        QImage Image;  // ScreenStripBox, transparent where the strip leaves the sheet as it is
        QPoint Offset; // the box's top-left corner from the strip's origin
    };
    // An ARGB32_Premultiplied picture; drops those of other measures or another scale first.
    const TPicture &Of(const TStrip &strip, const TSheetSettings &settings,
                       const TScreenScale &scale);
    // Forgets the pictures drawn so far.
    void Release() { pictures_.clear(); }
    int Kept() const { return int(pictures_.size()); }

private:
    struct TLook {
        double RodWidthMm = 0;
        double UnitHeightMm = 0;
        int FontSize = 0;
        TScreenScale Scale;
        friend bool operator==(const TLook &, const TLook &) = default;
    };
    TLook look_;
    std::map<std::tuple<TStripKind, int, bool>, TPicture> pictures_;
};

// Draws one sheet of the layout for the screen on `sheet`, an RGB32 bitmap of white whose
// top-left corner is the sheet's: what PaintSheet draws at the scale, with every strip (and the
// text written on it) moved to ScreenStripOrigin, each strip cut to its box. Every fill and line
// lands on the very pixels PaintSheet's painter gives it there, but is drawn in device pixels
// without a transform. Each strip is copied from `pictures`, or without them drawn in place; both
// give the same pixels.
void PaintScreenSheet(QImage &sheet, const TSheetLayout &layout, int index,
                      const TScreenScale &scale, TStripPictures *pictures = nullptr);
