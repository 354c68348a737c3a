/*
 * Writes rectangles straight into the image's pixels and, for a bitmap known to start in one
 * colour, keeps a flag per tile that says whether the tile still holds it. Fills, frames and small
 * texts end in Fill(), which consults and updates the flags. Polygons, outlined texts and texts
 * left to the painter bypass Fill(), so their area is marked before they are drawn. A tile drawn
 * on but not marked would be skipped by a later fill in the starting colour, and the old drawing
 * would show through.
 */
#include "DirectPixelSurface.h"

#include "TextInk.h"
#include "TextOutline.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

// The pixel pointer and the line length are taken once, so the image must keep its pixel memory
// while the surface is in use. Without filledWith, clean_ stays empty and fills are written in
// full.
TDirectPixelSurface::TDirectPixelSurface(QPainter *painter, QImage *image,
                                         std::optional<TColor> filledWith)
    : TPaintSurface(painter), bits_(image->bits()), wordsPerLine_(image->bytesPerLine() / 4),
      uniform_(filledWith) {
    if (uniform_) {
        // Rounded up so that a partial tile at the edge has a flag too: a width of 100 gives 115 /
        // 16 = 7 columns.
        tileColumns_ = (bounds_.Right + TileWidth - 1) / TileWidth;
        clean_.assign(std::size_t(tileColumns_) *
                          std::size_t((bounds_.Bottom + TileHeight - 1) / TileHeight),
                      true);
    }
}

void TDirectPixelSurface::Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                               TColor color) {
    // write() and the tile arithmetic check no bounds, so the cut comes first.
    if (!cutToBounds(x1, y1, x2, y2))
        return;
    // The top byte is alpha: opaque, which has the same value in premultiplied and plain formats.
    const quint32 pixel = 0xFF000000u | color;
    // An empty clean_ is tested first, since uniform_ may then hold no colour to compare.
    if (clean_.empty() || color != *uniform_) {
        write(x1, y1, x2, y2, pixel);
        markDrawn(x1, y1, x2, y2);
        return;
    }
    // Only the tiles that were drawn on.
    for (std::int64_t ty = y1 / TileHeight; ty <= (y2 - 1) / TileHeight; ++ty) {
        const std::int64_t top = std::max(y1, ty * TileHeight);
        const std::int64_t bottom = std::min(y2, (ty + 1) * TileHeight);
        std::int64_t tx = x1 / TileWidth;
        const std::int64_t lastTx = (x2 - 1) / TileWidth;
        while (tx <= lastTx) {
            if (clean_[std::size_t(ty * tileColumns_ + tx)]) {
                ++tx;
                continue;
            }
            // Neighbouring drawn tiles are written as one stretch. For x 10 to 60 with tiles 1 and
            // 2 drawn on, it runs from 16 to 48. Their flags stay false, as the fill may cover
            // just part of a tile.
            const std::int64_t first = tx;
            while (tx <= lastTx && !clean_[std::size_t(ty * tileColumns_ + tx)])
                ++tx;
            write(std::max(x1, first * TileWidth), top, std::min(x2, tx * TileWidth), bottom,
                  pixel);
        }
    }
}

void TDirectPixelSurface::FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) {
    // Each pixel once: the inside, then the frame's four sides. The inside first, while the
    // parts of a new bitmap that the frame touches still hold its colour alone.
    const std::int64_t left = x1, top = y1, right = x2, bottom = y2;
    // With a width or height of 2 or less the sides leave no inside.
    if (right - left <= 2 || bottom - top <= 2) {
        Fill(left, top, right, bottom, pen);
        return;
    }
    Fill(left + 1, top + 1, right - 1, bottom - 1, brush);
    // Top and bottom take the corners; the left and right sides start and end one pixel short of
    // them.
    Fill(left, top, right, top + 1, pen);
    Fill(left, bottom - 1, right, bottom, pen);
    Fill(left, top + 1, left + 1, bottom - 1, pen);
    Fill(right - 1, top + 1, right, bottom - 1, pen);
}

void TDirectPixelSurface::FillPolygon(std::span<const TPoint> points, TColor color) {
    markAround(points);
    TPaintSurface::FillPolygon(points, color);
}

// Tries kept ink for small sizes and an outline for larger ones. Small text whose ink is not exact
// goes to the painter, not to the outline.
void TDirectPixelSurface::Text(int x, int y, const QString &text, const QFont &font, int ascent) {
    if (font != lastFont_) {
        lastFont_ = font;
        lastFontKey_ = font.key();
    }
    if (font.pixelSize() <= TTextInk::MaxPixelSize) {
        const TTextInk &ink = TTextInk::Of(font, lastFontKey_, ascent, text);
        if (ink.Exact()) {
            // A run is one pixel high and placed from the text's top left corner. Going through
            // Fill() cuts it to the bounds and marks its tiles.
            for (const TTextInk::Run &run : ink.Runs())
                Fill(std::int64_t{x} + run.X, std::int64_t{y} + run.Y,
                     std::int64_t{x} + run.X + run.Length, std::int64_t{y} + run.Y + 1, clBlack);
            return;
        }
    } else if (font.pixelSize() <= TTextOutline::MaxPixelSize &&
               TTextOutline::Places(x, std::int64_t{y} + ascent) &&
               painter_->transform().isIdentity()) {
        // Added as an int only after Places() has seen the 64-bit sum.
        const int baseline = y + ascent;
        const TTextOutline &outline = TTextOutline::Of(*painter_, font, lastFontKey_, text);
        if (outline.Usable()) {
            const QRect reach = outline.Reach().translated(x, baseline);
            // QRect's right() and bottom() are the last pixel inside, while markDrawn() takes ends
            // that lie one past it.
            markDrawn(reach.left(), reach.top(), std::int64_t{reach.right()} + 1,
                      std::int64_t{reach.bottom()} + 1);
            painter_->fillPath(outline.At(x, baseline), Qt::black);
            return;
        }
    }
    // Drawn by the painter: its bounding box, and a glyph's size all round it for glyphs
    // that reach beyond.
    const QRect reach = QFontMetrics(font).boundingRect(text).translated(x, y + ascent);
    const std::int64_t margin = std::int64_t{font.pixelSize()} + 2;
    markDrawn(std::int64_t{std::min(x, reach.left())} - margin,
              std::int64_t{std::min(y, reach.top())} - margin,
              std::int64_t{std::max(x, reach.right())} + margin,
              std::int64_t{std::max(y, reach.bottom())} + margin);
    TPaintSurface::Text(x, y, text, font, ascent);
}

void TDirectPixelSurface::write(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                                quint32 pixel) {
    for (std::int64_t y = y1; y < y2; ++y) {
        quint32 *row = line(y);
        std::fill(row + x1, row + x2, pixel);
    }
}

void TDirectPixelSurface::markDrawn(std::int64_t x1, std::int64_t y1, std::int64_t x2,
                                    std::int64_t y2) {
    if (clean_.empty())
        return;
    if (!cutToBounds(x1, y1, x2, y2))
        return;
    // The ends are exclusive, hence the - 1: an area from 0 to 16 touches tile column 0 alone. A
    // tile touched by a single pixel loses its flag.
    for (std::int64_t ty = y1 / TileHeight; ty <= (y2 - 1) / TileHeight; ++ty)
        for (std::int64_t tx = x1 / TileWidth; tx <= (x2 - 1) / TileWidth; ++tx)
            clean_[std::size_t(ty * tileColumns_ + tx)] = false;
}

void TDirectPixelSurface::markAround(std::span<const TPoint> points) {
    if (clean_.empty() || points.empty())
        return;
    std::int64_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
    for (const TPoint &p : points) {
        left = std::min<std::int64_t>(left, p.X);
        top = std::min<std::int64_t>(top, p.Y);
        right = std::max<std::int64_t>(right, p.X);
        bottom = std::max<std::int64_t>(bottom, p.Y);
    }
    // One pixel of margin on each side, with exclusive ends: X from 10 to 20 marks pixels 9 to 21.
    markDrawn(left - 1, top - 1, right + 2, bottom + 2);
}
