#pragma once

#include "MultiplicationPicture.h"
#include "rods/RodSettings.h"

#include <QString>

class TBitmap;

// Drawing a multiplication at a rod width and unit height in device units, with the rods RodGap
// apart and the automatic font size: for the command line, written as NUMBERxMULTIPLIER, and for
// the window, as a number and a multiplier. Input the rods cannot work with raises EInputError
// with the message the user reads, before anything is drawn; an error of the drawing surface
// (a picture too large for a bitmap, EOutOfResources) passes through unchanged.

struct TMultiplyMeasures {
    static constexpr int MinRodWidth = 10;
    static constexpr int MaxRodWidth = 400;
    static constexpr int MinUnitHeight = 10;
    static constexpr int MaxUnitHeight = 200;
    static constexpr int RodGap = RodSettings::DrawGap;

    int RodWidth = RodSettings::RodWidth.Initial;
    int UnitHeight = RodSettings::UnitHeight.Initial;

    // Measures outside the ranges above raise EInputError.
    void Check() const;
    // A rod set with these measures, the gap and the automatic font size.
    TRodSet Rods() const;
};

// The picture, its size known before anything is drawn. The multiplication is checked first,
// then the measures.
TMultiplicationPicture MultiplicationPictureFor(const QString &argument,
                                                const TMultiplyMeasures &measures);
TMultiplicationPicture MultiplicationPictureFor(const QString &number, const QString &multiplier,
                                                const TMultiplyMeasures &measures);

// The picture as the view shows it (whole by default), on a bitmap sized to it. On failure the
// bitmap is left as it was.
void RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                          TBitmap &bitmap);
void RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                          TBitmap &bitmap);
void RenderMultiplication(const QString &number, const QString &multiplier,
                          const TMultiplyMeasures &measures, TBitmap &bitmap);

// Draws the picture from the origin of a surface that should be at least as large as the
// picture (see MultiplicationPictureFor). For bad input nothing is drawn.
void RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                          TCanvas &canvas);
