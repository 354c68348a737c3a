/*
 * Builds the picture of a multiplication and draws it, whole or at a step. The overloads that take
 * text get their picture from MultiplicationPictureFor; those for a bitmap then share the one that
 * takes a picture, while the canvas overload draws directly on its target.
 */
#include "MultiplyRender.h"

#include "canvas/Bitmap.h"

TMultiplicationPicture MultiplicationPictureFor(const QString &argument,
                                                const TWorkedMeasures &measures) {
    // Parsed in a statement of its own ahead of Check(), so when argument and measures are both
    // bad, the argument's error is the one raised.
    TMultiplication multiplication = ParseMultiplication(argument);
    measures.Check();
    return TMultiplicationPicture(std::move(multiplication), measures.Rods());
}

TMultiplicationPicture MultiplicationPictureFor(const QString &number, const QString &multiplier,
                                                const TWorkedMeasures &measures) {
    TMultiplication multiplication = MultiplyWithRods(number, multiplier);
    measures.Check();
    return TMultiplicationPicture(std::move(multiplication), measures.Rods());
}

void RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                          TBitmap &bitmap) {
    // Drawn aside at the target's resolution: an exception while sizing or drawing leaves the
    // caller's bitmap untouched, as only Assign changes it.
    TBitmap drawn(bitmap.Canvas().PixelsPerInch());
    drawn.SetSize(picture.Width(), picture.Height());
    picture.Draw(drawn.Canvas(), view);
    bitmap.Assign(drawn);
}

void RenderMultiplication(const QString &argument, const TWorkedMeasures &measures,
                          TBitmap &bitmap) {
    RenderMultiplication(MultiplicationPictureFor(argument, measures), {}, bitmap);
}

void RenderMultiplication(const QString &number, const QString &multiplier,
                          const TWorkedMeasures &measures, TBitmap &bitmap) {
    RenderMultiplication(MultiplicationPictureFor(number, multiplier, measures), {}, bitmap);
}

void RenderMultiplication(const QString &argument, const TWorkedMeasures &measures,
                          TCanvas &canvas) {
    MultiplicationPictureFor(argument, measures).Draw(canvas);
}
