#pragma once

#include "Types.h"

#include <QFont>
#include <QLineF>
#include <QPolygonF>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

class QPainter;

// Which surfaces a canvas may draw through: the fastest built in, or the plain ones alone (to
// weigh the fast ones against).
enum class TSurfaces { Fastest, PlainOnly };

// How one kind of device takes the canvas's drawing, chosen once for the painter's device:
// - a bitmap: the painter's own fills and text;
// - a vector device (an SVG or PDF generator): shapes, slanted lines kept as strokes;
// - a printed page: a vector device where every line is traced with the device's thinnest line
//   too, so that none vanishes when the page is printed or shown at a lower resolution.
// A build with the fast canvas (FastCanvasHooks.h) has surfaces of its own for 32-bit bitmaps
// and for the pages of Qt's PDF engine. Every surface colours the same device pixels for the
// same drawing.
class TPaintSurface {
public:
    // `filledWith`: the device holds nothing but this colour yet.
    static std::unique_ptr<TPaintSurface> For(QPainter *painter,
                                              std::optional<TColor> filledWith = std::nullopt,
                                              TSurfaces surfaces = TSurfaces::Fastest);
    virtual ~TPaintSurface() = default;

    // The device's area in the canvas's units (through the painter's transform when it has one):
    // what lies outside is not drawn.
    const TRect &Bounds() const { return bounds_; }
    // Whether slanted lines are drawn as strokes rather than as pixels.
    virtual bool KeepsShapes() const { return false; }

    // The half-open area, cut to the bounds.
    virtual void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                      TColor color) = 0;
    // The half-open area (not empty): its outermost rows and columns in `pen`, the inside in
    // `brush`.
    virtual void FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush);
    // A stroke one unit wide through the centres of the pixels from `from` to `to`; only on
    // surfaces that keep shapes.
    virtual void Stroke(TPoint from, TPoint to, TColor color);
    // The thinnest line the device draws through the centres of the pixels from `from` to
    // `to`, on printed pages; nothing elsewhere.
    virtual void Hairline(TPoint, TPoint, TColor) {}
    // The pixels whose centres lie inside the figure.
    virtual void FillPolygon(std::span<const TPoint> points, TColor color);
    // The text's ink, in black, its baseline `ascent` below y.
    virtual void Text(int x, int y, const QString &text, const QFont &font, int ascent);
    // Hands the device whatever drawing the surface still holds back, while the painter is
    // still active and as it was when that was drawn.
    virtual void Flush() {}

protected:
    // Cuts the area from (x1, y1) to (x2, y2), right and bottom exclusive, to the device's
    // bounds; false when nothing of it is left. Inline: every fill of a bitmap goes through it.
    bool cutToBounds(std::int64_t &x1, std::int64_t &y1, std::int64_t &x2, std::int64_t &y2) const {
        x1 = std::max<std::int64_t>(x1, bounds_.Left);
        y1 = std::max<std::int64_t>(y1, bounds_.Top);
        x2 = std::min<std::int64_t>(x2, bounds_.Right);
        y2 = std::min<std::int64_t>(y2, bounds_.Bottom);
        return x1 < x2 && y1 < y2;
    }
    explicit TPaintSurface(QPainter *painter);
    // The segment through the centres of the pixels from `from` to `to`, cut to the surface's
    // neighbourhood when an end lies far out; false when nothing of it comes near.
    bool centreLine(TPoint from, TPoint to, QLineF &line) const;
    // The figure through the centres of the points' pixels, cut likewise; fewer than three
    // points when nothing of it comes near.
    QPolygonF centrePolygon(std::span<const TPoint> points) const;
    void strokeCentres(TPoint from, TPoint to, TColor color, double width);
    // The outline of the area from (x1, y1) to (x2, y2), right and bottom exclusive, traced with
    // Hairline along its outermost pixels: how a page keeps a frame at least one dot wide.
    void hairlineFrame(int x1, int y1, int x2, int y2, TColor pen);

    QPainter *painter_;
    TRect bounds_;
};
