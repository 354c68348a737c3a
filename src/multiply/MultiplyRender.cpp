#include "MultiplyRender.h"

#include "canvas/Bitmap.h"
#include "canvas/Errors.h"

namespace {

std::optional<TMultiplicationPicture> pictureFor(std::optional<TMultiplication> multiplication,
                                                 const TMultiplyMeasures &measures,
                                                 QString &error) {
    if (!multiplication)
        return std::nullopt;
    error = measures.Error();
    if (!error.isEmpty())
        return std::nullopt;
    return TMultiplicationPicture(std::move(*multiplication), measures.Rods());
}

} // namespace

QString RenderMultiplication(const TMultiplicationPicture &picture, const TMultiplicationView &view,
                             TBitmap &bitmap) {
    try {
        TBitmap drawn(bitmap.Canvas().PixelsPerInch());
        drawn.SetSize(picture.Width(), picture.Height());
        picture.Draw(drawn.Canvas(), view);
        bitmap.Assign(drawn);
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}

QString TMultiplyMeasures::Error() const {
    if (RodWidth < MinRodWidth || RodWidth > MaxRodWidth)
        return QStringLiteral("The rod width must be from %1 to %2.")
            .arg(MinRodWidth)
            .arg(MaxRodWidth);
    if (UnitHeight < MinUnitHeight || UnitHeight > MaxUnitHeight)
        return QStringLiteral("The unit height must be from %1 to %2.")
            .arg(MinUnitHeight)
            .arg(MaxUnitHeight);
    return {};
}

TRodSet TMultiplyMeasures::Rods() const {
    TRodSet rods;
    rods.RodWidth = RodWidth;
    rods.UnitHeight = UnitHeight;
    rods.FontSize = 0;
    rods.RodGap = RodGap;
    return rods;
}

std::optional<TMultiplicationPicture> MultiplicationPictureFor(const QString &argument,
                                                               const TMultiplyMeasures &measures,
                                                               QString &error) {
    return pictureFor(ParseMultiplication(argument, error), measures, error);
}

std::optional<TMultiplicationPicture> MultiplicationPictureFor(const QString &number,
                                                               const QString &multiplier,
                                                               const TMultiplyMeasures &measures,
                                                               QString &error) {
    return pictureFor(CheckedMultiplication(number, multiplier, error), measures, error);
}

QString RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                             TBitmap &bitmap) {
    QString error;
    const auto picture = MultiplicationPictureFor(argument, measures, error);
    return picture ? RenderMultiplication(*picture, {}, bitmap) : error;
}

QString RenderMultiplication(const QString &number, const QString &multiplier,
                             const TMultiplyMeasures &measures, TBitmap &bitmap) {
    QString error;
    const auto picture = MultiplicationPictureFor(number, multiplier, measures, error);
    return picture ? RenderMultiplication(*picture, {}, bitmap) : error;
}

QString RenderMultiplication(const QString &argument, const TMultiplyMeasures &measures,
                             TCanvas &canvas) {
    QString error;
    const auto picture = MultiplicationPictureFor(argument, measures, error);
    if (!picture)
        return error;
    try {
        picture->Draw(canvas);
    } catch (const Exception &e) {
        return e.Message();
    }
    return {};
}
