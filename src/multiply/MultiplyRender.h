#pragma once

#include "MultiplicationPicture.h"
#include "worked/WorkedMeasures.h"

#include <QString>

class TBitmap;

// Drawing a multiplication at the worked examples' measures (TWorkedMeasures): for the command
// line, written as NUMBERxMULTIPLIER, and for the window, as a number and a multiplier. Input the
// rods cannot work with raises EInputError with the message the user reads, before anything is
// drawn; an error of the drawing surface (a picture too large for a bitmap, EOutOfResources) passes
// through unchanged.

// The picture, its size known before anything is drawn. The multiplication is checked first,
// then the measures.
TMultiplicationPicture MultiplicationPictureFor(const QString &argument,
                                                const TWorkedMeasures &measures);
TMultiplicationPicture MultiplicationPictureFor(const QString &number, const QString &multiplier,
                                                const TWorkedMeasures &measures);

// The picture as the view shows it (whole by default), on a bitmap sized to it. On failure the
// bitmap is left as it was.
void RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                          TBitmap &bitmap);
void RenderMultiplication(const QString &argument, const TWorkedMeasures &measures,
                          TBitmap &bitmap);
void RenderMultiplication(const QString &number, const QString &multiplier,
                          const TWorkedMeasures &measures, TBitmap &bitmap);

// Draws the picture from the origin of a surface that should be at least as large as the
// picture (see MultiplicationPictureFor). For bad input nothing is drawn.
void RenderMultiplication(const QString &argument, const TWorkedMeasures &measures,
                          TCanvas &canvas);
