#pragma once

#include <QFont>
#include <QString>
#include <cstdint>
#include <vector>

// The ink of a text as QPainter::drawText puts it on a bitmap (black, without antialiasing),
// worked out once per font and text and then only copied. Up to 64 pixels Qt draws glyphs from
// bitmaps of its own, the same wherever they go; the ink is kept as runs of pixels, relative to
// the top-left corner of the text's cell (its baseline at the ascent). Above that Qt fills the
// glyphs' outlines in floating point where they land, and the place decides some pixels (seen:
// "0" at 80, 100, 132, 173 or 200 pixels moved by whole pixels gains or loses pixels, and so
// does its outline, kept and moved): such text is filled from an outline placed as drawText
// places it (TTextOutline).
class TTextInk {
public:
    struct Run {
        std::int32_t Y, X, Length;
    };
    // The ink of `text` in `font` (whose key() is `fontKey`) with its baseline `ascent` below
    // the cell's top, from a cache shared by every canvas (it forgets everything once it holds
    // many texts).
    static const TTextInk &Of(const QFont &font, const QString &fontKey, int ascent,
                              const QString &text);
    // Above this pixel size the ink depends on where the text goes.
    static constexpr int MaxPixelSize = 64;

    const std::vector<Run> &Runs() const { return runs_; }
    // False when the painter put some pixel only partly on (an antialiased font): such ink
    // cannot be copied as runs of black.
    bool Exact() const { return exact_; }

private:
    std::vector<Run> runs_;
    bool exact_ = true;
};
