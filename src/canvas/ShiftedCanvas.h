#pragma once

#include "Canvas.h"

// A canvas that draws on another with its origin moved: what is drawn at `origin` lands at the
// other's (0, 0), pixel for pixel as the other would draw it there. How a part of a large picture
// is drawn on a surface of the part's size.
class TShiftedCanvas : public TCanvas {
public:
    TShiftedCanvas(TCanvas &inner, TPoint origin);

    TRect ClipRect() const override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override;
    int TextWidth(const QString &text) override { return inner_.TextWidth(text); }
    int TextHeight(const QString &text) override { return inner_.TextHeight(text); }
    void Polygon(std::span<const TPoint> points) override;

protected:
    void PenColorChanged() override { inner_.SetPenColor(PenColor()); }
    void BrushColorChanged() override { inner_.SetBrushColor(BrushColor()); }
    void FontChanged() override { inner_.SetFontSize(FontSize()); }
    void DrawLine(TPoint from, TPoint to) override;

private:
    // Coordinates moved past the 32-bit range are held at its ends: that happens only far
    // outside any surface.
    std::int32_t x(std::int64_t at) const;
    std::int32_t y(std::int64_t at) const;
    TPoint moved(TPoint p) const { return {x(p.X), y(p.Y)}; }

    TCanvas &inner_;
    TPoint origin_;
};
