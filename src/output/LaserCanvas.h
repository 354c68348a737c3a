#pragma once

#include "canvas/Canvas.h"
#include "canvas/PainterCanvas.h"
#include "sheets/SheetSettings.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <vector>

// What a laser cutter does with a drawing: lines to score and areas to engrave.
struct TLaserWork {
    std::vector<QLineF> ScoreLines;          // straight lines
    std::vector<QPainterPath> ScoreOutlines; // the outlines of digits engraved as lines
    std::vector<QPainterPath> EngraveFills;  // filled areas
};

// A text's glyphs as outlines from the origin of its baseline, in the font's pixels. Each is
// taken from the font once and kept (up to a few thousand texts): the sheets write the same
// digits and labels many times over.
QPainterPath GlyphOutline(const QFont &font, const QString &text);

// A canvas that takes a rod down for a laser cutter in its own units, each operation as its
// meaning: a frame becomes lines to score along its edges, a line and the edges of a figure lines
// to score through the centres of their pixels, a figure's fill and a text's glyphs areas to
// engrave, or, engraved as lines, the glyphs' outlines to score and no fill at all. Lines along
// the rod's outer edge, `outerEdge`, are left to the cut. White draws nothing. Texts are measured
// as TPainterCanvas measures them.
class TLaserCanvas : public TCanvas {
public:
    TLaserCanvas(int pixelsPerInch, TEngraving engraving, const QRectF &outerEdge,
                 TLaserWork &work);

    TRect ClipRect() const override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void TextOut(int x, int y, const QString &text) override;
    int TextWidth(const QString &text) override;
    int TextHeight(const QString &text) override;
    void Polygon(std::span<const TPoint> points) override;

protected:
    void FontChanged() override;
    void DrawLine(TPoint from, TPoint to) override;

private:
    void score(QPointF from, QPointF to);

    TEngraving engraving_;
    QRectF outerEdge_;
    TLaserWork &work_;
    // Texts are measured and shaped on an image, in the font a painter's canvas would take.
    QImage image_;
    QPainter painter_;
    TPainterCanvas measure_;
};
