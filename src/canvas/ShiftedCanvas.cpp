/*
 * Passes drawing on to an inner canvas with the origin subtracted from the coordinates, and adds
 * the origin back when it reports the clip area. Pen, brush and font are copied to the inner
 * canvas as they change and stay there afterwards. The inner canvas is only referred to, so it
 * must outlive this one.
 */
#include "ShiftedCanvas.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

std::int32_t held(std::int64_t value) {
    return std::int32_t(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()));
}

} // namespace

TShiftedCanvas::TShiftedCanvas(TCanvas &inner, TPoint origin)
    : TCanvas(inner.PixelsPerInch()), inner_(inner), origin_(origin) {
    // The change hooks pass on later changes only, so the inner canvas is brought into line once
    // here.
    inner_.SetPenColor(PenColor());
    inner_.SetBrushColor(BrushColor());
    inner_.SetFontSize(FontSize());
}

std::int32_t TShiftedCanvas::x(std::int64_t at) const {
    // Subtracted in 64 bits: with the origin at X = -10, 2147483640 comes to 2147483650 and is
    // held at 2147483647.
    return held(at - origin_.X);
}

std::int32_t TShiftedCanvas::y(std::int64_t at) const {
    return held(at - origin_.Y);
}

TRect TShiftedCanvas::ClipRect() const {
    const TRect inner = inner_.ClipRect();
    return {held(std::int64_t{inner.Left} + origin_.X), held(std::int64_t{inner.Top} + origin_.Y),
            held(std::int64_t{inner.Right} + origin_.X),
            held(std::int64_t{inner.Bottom} + origin_.Y)};
}

void TShiftedCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    inner_.Rectangle(x(x1), y(y1), x(x2), y(y2));
}

void TShiftedCanvas::TextOut(int x1, int y1, const QString &text) {
    inner_.TextOut(x(x1), y(y1), text);
}

void TShiftedCanvas::Polygon(std::span<const TPoint> points) {
    std::vector<TPoint> shifted(points.size());
    std::transform(points.begin(), points.end(), shifted.begin(),
                   [this](TPoint p) { return moved(p); });
    inner_.Polygon(shifted);
}

void TShiftedCanvas::DrawLine(TPoint from, TPoint to) {
    inner_.MoveTo(x(from.X), y(from.Y));
    inner_.LineTo(x(to.X), y(to.Y));
}
