#pragma once

#include "MultiplicationPicture.h"
#include "rods/RodSettings.h"

#include <QString>
#include <optional>

class TBitmap;

// Drawing a multiplication at a rod width and unit height in device units, with the rods RodGap
// apart and the automatic font size: for the command line, written as NUMBERxMULTIPLIER, and for
// the window, as a number and a multiplier. Each function returns the message for bad input,
// empty on success.

struct TMultiplyMeasures {
    static constexpr int MinRodWidth = 10;
    static constexpr int MaxRodWidth = 400;
    static constexpr int MinUnitHeight = 10;
    static constexpr int MaxUnitHeight = 200;
    static constexpr int RodGap = RodSettings::DrawGap;

    int RodWidth = RodSettings::RodWidth.Initial;
    int UnitHeight = RodSettings::UnitHeight.Initial;

    // What is wrong with the measures; empty when they lie in the ranges above.
    QString Error() const;
    // A rod set with these measures, the gap and the automatic font size.
    TRodSet Rods() const;
};

// The picture, its size known before anything is drawn; nothing, with the reason in `error`.
std::optional<TMultiplicationPicture> MultiplicationPictureFor(const QString &argument,
                                                               const TMultiplyMeasures &measures,
                                                               QString &error);
std::optional<TMultiplicationPicture> MultiplicationPictureFor(const QString &number,
                                                               const QString &multiplier,
                                                               const TMultiplyMeasures &measures,
                                                               QString &error);

// Sizes the bitmap to the picture and draws it there. On failure, a picture too large for a
// bitmap included, the bitmap is left as it was.
QString RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                             TBitmap &bitmap);
QString RenderMultiplication(const QString &number, const QString &multiplier,
                             const TMultiplyMeasures &measures, TBitmap &bitmap);

// The picture as the view shows it, on a bitmap sized to it; on failure, a picture too large
// for a bitmap included, the bitmap is left as it was and the message returned.
QString RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                             TBitmap &bitmap);

// Draws the picture from the origin of a surface that should be at least as large as the
// picture (see MultiplicationPictureFor). For bad input nothing is drawn.
QString RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                             TCanvas &canvas);
