#pragma once

#include "canvas/PaintSurface.h"

#include <QFont>
#include <QString>
#include <optional>
#include <vector>

class QImage;

// A 32-bit image, its pixels written directly rather than through the painter: the raster
// engine draws at once, so its own drawing (polygons, large text) and these writes keep their
// order. Texts come from their kept ink (TTextInk) or outline (TTextOutline) where those stand
// for what the painter would draw.
//
// A new bitmap holds one colour. Until drawn on, each tile of it still does, and a fill in that
// colour leaves such a tile alone: the rods fill most of their picture with the white it already
// has.
class TDirectPixelSurface : public TPaintSurface {
public:
    // The painter must be active on `image`, whose format is RGB32, ARGB32 or
    // ARGB32_Premultiplied.
    TDirectPixelSurface(QPainter *painter, QImage *image, std::optional<TColor> filledWith);

    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              TColor color) override;
    void FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) override;
    void FillPolygon(std::span<const TPoint> points, TColor color) override;
    void Text(int x, int y, const QString &text, const QFont &font, int ascent) override;

private:
    static constexpr std::int64_t TileWidth = 16, TileHeight = 8;

    quint32 *line(std::int64_t y) { return reinterpret_cast<quint32 *>(bits_) + y * wordsPerLine_; }
    void write(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, quint32 pixel);
    // The tiles the area touches, cut to the bounds, no longer hold the one colour.
    void markDrawn(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);
    void markAround(std::span<const TPoint> points);

    uchar *bits_;
    qsizetype wordsPerLine_;
    std::optional<TColor> uniform_;
    std::int64_t tileColumns_ = 0;
    std::vector<bool> clean_;
    QFont lastFont_;
    QString lastFontKey_;
};
