#pragma once

#include <QPainterPath>
#include <QPointF>
#include <QRect>
#include <QString>
#include <cstdint>
#include <vector>

class QPainter;

// The outline of a text as QPainter::drawText fills it on a bitmap above the size Qt keeps
// glyph bitmaps for (black, without antialiasing), worked out once per font and text and then
// placed where the text goes.
//
// drawText builds that outline afresh at the text's place: each glyph's points moved there,
// then the control points of its curves worked out from the moved points, each a division by 3
// rounded once. The same outline built at the origin and moved as a whole differs in the last
// bits, and its fill by a pixel now and then. Kept here is three times every point, relative to
// the baseline's left end: a multiple of 1/128, exact. Placing the outline does the one division
// where drawText does it, so it is the very outline drawText fills.
class TTextOutline {
public:
    // The outline of `text` in the painter's font on the painter's device (`fontKey` is the
    // font's key()), from a cache shared by every canvas; it forgets everything once it holds
    // many points. Working out a text not yet kept sets the painter's font to `font`.
    static const TTextOutline &Of(QPainter &painter, const QFont &font, const QString &fontKey,
                                  const QString &text);

    // False for a text this cannot stand for: glyphs from more than one font, a line under or
    // through the text, a point off the grid Qt's outlines lie on, or an outline that did not
    // fill as drawText does when tried. The painter draws such a text itself.
    bool Usable() const { return usable_; }

    // The outline with the left end of its baseline at (x, y): drawText's at that point, for
    // whole coordinates up to MaxCoordinate either way.
    QPainterPath At(int x, int y) const;
    static constexpr int MaxCoordinate = 1 << 22;
    static bool Places(std::int64_t x, std::int64_t y) {
        return x >= -MaxCoordinate && x <= MaxCoordinate && y >= -MaxCoordinate &&
               y <= MaxCoordinate;
    }

    // The pixels the outline can colour, relative to the left end of its baseline.
    const QRect &Reach() const { return reach_; }

    // Texts above this pixel size are not kept: their trial fill alone would take much memory.
    static constexpr int MaxPixelSize = 512;

private:
    void build(QPainter &painter, const QString &text);
    bool fillsAsDrawText(const QFont &font, const QString &text) const;

    QPainterPath shape_;          // the elements, in drawText's order; their places are set by At
    std::vector<QPointF> thrice_; // three times each element's place, relative to the baseline
    QRect reach_;
    bool usable_ = false;
};
