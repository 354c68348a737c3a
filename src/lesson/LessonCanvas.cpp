#include "LessonCanvas.h"

#include <cstdlib>

TLessonCanvas::TLessonCanvas(TCanvas &inner, int thickness)
    : TCanvas(inner.PixelsPerInch()), inner_(inner), thickness_(thickness < 1 ? 1 : thickness) {
    inner_.SetPenColor(PenColor());
    inner_.SetBrushColor(BrushColor());
}

void TLessonCanvas::BrushColorChanged() {
    inner_.SetBrushColor(BrushColor() == clGray ? DarkGray : BrushColor());
}

void TLessonCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    const int inset = thickness_ - 1;
    if (PenColor() == BrushColor()) {
        // A tint, as of a cell read: kept clear of the thick lines it lies between.
        if (x2 - x1 > 2 * inset && y2 - y1 > 2 * inset)
            inner_.Rectangle(x1 + inset, y1 + inset, x2 - inset, y2 - inset);
        return;
    }
    if (inset > 0) {
        // The border's inner rows first, in the pen colour; the rectangle inside keeps the
        // outermost one.
        const TColor brush = inner_.BrushColor();
        inner_.SetBrushColor(PenColor());
        inner_.Rectangle(x1, y1, x2, y2);
        inner_.SetBrushColor(brush);
        if (x2 - x1 <= 2 * inset || y2 - y1 <= 2 * inset)
            return;
        x1 += inset, y1 += inset, x2 -= inset, y2 -= inset;
    }
    inner_.Rectangle(x1, y1, x2, y2);
}

void TLessonCanvas::DrawLine(TPoint from, TPoint to) {
    // Parallel lines side by side, across the line's main direction.
    const bool steep = std::abs(to.Y - from.Y) > std::abs(to.X - from.X);
    for (int offset = -(thickness_ - 1) / 2; offset <= thickness_ / 2; ++offset) {
        const int dx = steep ? offset : 0, dy = steep ? 0 : offset;
        inner_.MoveTo(from.X + dx, from.Y + dy);
        inner_.LineTo(to.X + dx, to.Y + dy);
    }
    inner_.MoveTo(to.X, to.Y);
}

void TLessonCanvas::Polygon(std::span<const TPoint> points) {
    inner_.Polygon(points);
    if (thickness_ < 2 || points.empty())
        return;
    for (std::size_t i = 0; i < points.size(); ++i)
        DrawLine(points[i], points[(i + 1) % points.size()]);
}
