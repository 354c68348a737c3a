#pragma once

#include "canvas/PaintSurface.h"

#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPen>
#include <QPointF>
#include <QRawFont>
#include <initializer_list>
#include <vector>

// A printed page drawn by Qt's PDF engine (a PDF writer, or a printer, which Qt drives through
// the same engine): every line traced with the device's thinnest line too, as on any printed
// page, and the drawing handed over in as few calls and state changes as give the same page.
//
// - The engine writes every change of pen or brush into the page, and a pen turning cosmetic or
//   back ends the graphics state and begins it anew. So pen and brush are set only when the
//   painter does not hold them yet (whoever else drew on the painter in between), and where the
//   painter draws in the page's own dots (no transform) the pens are all cosmetic, which the
//   engine then writes as it writes pens of the same width.
// - There too texts reach the engine as the glyphs QPainter::drawText would shape, shaped once
//   per text and font, and they are held back: all that waits is written as one run of glyphs
//   as soon as something is to be drawn within a pixel of one of them (at 72 dots per inch or
//   finer), or at Flush. Nothing else drawn near a text changes order with it, so every pixel
//   of the page comes out as before.
class TPdfPageSurface : public TPaintSurface {
public:
    // The painter must be active on a device whose engine is Qt's PDF engine.
    explicit TPdfPageSurface(QPainter *painter);
    ~TPdfPageSurface() override;

    bool KeepsShapes() const override { return true; }

    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              TColor color) override;
    void FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) override;
    void Stroke(TPoint from, TPoint to, TColor color) override;
    void Hairline(TPoint from, TPoint to, TColor color) override;
    void FillPolygon(std::span<const TPoint> points, TColor color) override;
    void Text(int x, int y, const QString &text, const QFont &font, int ascent) override;
    void Flush() override;

private:
    // A text's glyphs with the baseline's start at the origin, and where their ink can reach.
    struct Glyphs {
        QList<QGlyphRun> Runs;
        QRectF Ink;
        // Every glyph at a whole number of dots: then runs of such texts can be joined, since
        // the engine writes each glyph's place relative to the last one's.
        bool Whole = true;
    };
    struct HeldText {
        QPointF Baseline;
        Glyphs Text;
        // The ink and a pixel at 72 dots per inch all round, in dots.
        std::int64_t Left, Top, Right, Bottom;
    };

    bool untransformed() const;
    void useBrushOnly(TColor color);
    void usePen(TColor color, double width);
    // The line through the pixels' centres drawn once with a pen of each width.
    void drawLine(TPoint from, TPoint to, TColor color, std::initializer_list<double> widths);
    const Glyphs &glyphsOf(const QString &text, const QFont &font);

    // Writes the held texts first when the area, in dots, comes within reach of one of them.
    void before(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void beforeLine(TPoint from, TPoint to);
    void hold(const QPointF &baseline, const Glyphs &glyphs);
    std::vector<int> &cellAt(std::int64_t column, std::int64_t row);

    QPen pen_;
    // The glyphs of every text written in the font last used.
    QFont glyphFont_;
    QHash<QString, Glyphs> glyphs_;

    std::int64_t reach_;
    std::vector<HeldText> held_;
    // Which held texts reach into each square of the page: most drawing is far from all of them.
    std::int64_t cellSize_, columns_, rows_;
    std::vector<std::vector<int>> cells_;
};
