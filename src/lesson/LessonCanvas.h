#pragma once

#include "canvas/Canvas.h"

// A canvas that draws on another in a projector's look: every outline and line `thickness`
// units wide, the rods' gray darker. Texts, fills and the font go through unchanged; a
// rectangle keeps its outer edges and grows its border inwards, and one all in one colour (a
// tint) shrinks by as much, to leave the lines around it whole.
class TLessonCanvas : public TCanvas {
public:
    static constexpr TColor DarkGray = 0x505050;

    TLessonCanvas(TCanvas &inner, int thickness);

    int Thickness() const { return thickness_; }

    TRect ClipRect() const override { return inner_.ClipRect(); }
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override { inner_.TextOut(x, y, text); }
    int TextWidth(const QString &text) override { return inner_.TextWidth(text); }
    int TextHeight(const QString &text) override { return inner_.TextHeight(text); }
    void Polygon(std::span<const TPoint> points) override;

protected:
    void PenColorChanged() override { inner_.SetPenColor(PenColor()); }
    void BrushColorChanged() override;
    void FontChanged() override { inner_.SetFontSize(FontSize()); }
    void DrawLine(TPoint from, TPoint to) override;

private:
    TCanvas &inner_;
    int thickness_;
};
