#include "MultiplyRender.h"

#include "canvas/Bitmap.h"
#include "canvas/Errors.h"

void TMultiplyMeasures::Check() const {
    if (RodWidth < MinRodWidth || RodWidth > MaxRodWidth)
        throw EInputError(QStringLiteral("The rod width must be from %1 to %2.")
                              .arg(MinRodWidth)
                              .arg(MaxRodWidth));
    if (UnitHeight < MinUnitHeight || UnitHeight > MaxUnitHeight)
        throw EInputError(QStringLiteral("The unit height must be from %1 to %2.")
                              .arg(MinUnitHeight)
                              .arg(MaxUnitHeight));
}

TRodSet TMultiplyMeasures::Rods() const {
    TRodSet rods;
    rods.RodWidth = RodWidth;
    rods.UnitHeight = UnitHeight;
    rods.FontSize = 0;
    rods.RodGap = RodGap;
    return rods;
}

TMultiplicationPicture MultiplicationPictureFor(const QString &argument,
                                                const TMultiplyMeasures &measures) {
    TMultiplication multiplication = ParseMultiplication(argument);
    measures.Check();
    return TMultiplicationPicture(std::move(multiplication), measures.Rods());
}

TMultiplicationPicture MultiplicationPictureFor(const QString &number, const QString &multiplier,
                                                const TMultiplyMeasures &measures) {
    TMultiplication multiplication = MultiplyWithRods(number, multiplier);
    measures.Check();
    return TMultiplicationPicture(std::move(multiplication), measures.Rods());
}

void RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                          TBitmap &bitmap) {
    TBitmap drawn(bitmap.Canvas().PixelsPerInch());
    drawn.SetSize(picture.Width(), picture.Height());
    picture.Draw(drawn.Canvas(), view);
    bitmap.Assign(drawn);
}

void RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                          TBitmap &bitmap) {
    RenderMultiplication(MultiplicationPictureFor(argument, measures), {}, bitmap);
}

void RenderMultiplication(const QString &number, const QString &multiplier,
                          const TMultiplyMeasures &measures, TBitmap &bitmap) {
    RenderMultiplication(MultiplicationPictureFor(number, multiplier, measures), {}, bitmap);
}

void RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                          TCanvas &canvas) {
    MultiplicationPictureFor(argument, measures).Draw(canvas);
}
