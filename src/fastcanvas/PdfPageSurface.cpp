/*
 * Draws a page through the painter but holds texts back, so that runs in the same font can be
 * written as one. Text() gets its glyphs from glyphsOf() and puts them in held_, with their places
 * entered in a grid of cells. Any drawing here must first pass its area to before(), which writes
 * out the held texts if the area meets one, so that overlapping things keep their order. Flush()
 * draws what is held, in black, and empties the list and the grid together. Held places are in
 * untransformed page units, so a transform ends the holding.
 */
#include "PdfPageSurface.h"

#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

namespace {

// The colour is laid out as 0xRRGGBB: 0xFF8000 gives 255, 128, 0.
QColor toQColor(TColor c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

bool whole(qreal v) {
    return v == std::floor(v);
}

} // namespace

TPdfPageSurface::TPdfPageSurface(QPainter *painter) : TPaintSurface(painter) {
    pen_.setCapStyle(Qt::FlatCap);
    const QPaintDevice *device = painter_->device();
    const int dotsPerInch = std::max({1, device->logicalDpiX(), device->logicalDpiY()});
    // The dots in 1/72 inch, rounded up, and one more: 1200 dots per inch give 17 + 1 = 18. hold()
    // widens each text's box by this much.
    reach_ = (dotsPerInch + 71) / 72 + 1;
    const std::int64_t side = std::max<std::int64_t>(bounds_.Right, bounds_.Bottom);
    // A longer side of 9600 gives cells of 300, 32 along that side; a small page gets cells of
    // 256. At least one column and row are kept, so that the clamping to columns_ - 1 and rows_ -
    // 1 has a valid range.
    cellSize_ = std::max<std::int64_t>(256, side / 32);
    columns_ = std::max<std::int64_t>(1, (bounds_.Right + cellSize_ - 1) / cellSize_);
    rows_ = std::max<std::int64_t>(1, (bounds_.Bottom + cellSize_ - 1) / cellSize_);
    cells_.resize(std::size_t(columns_ * rows_));
}

TPdfPageSurface::~TPdfPageSurface() {
    // Texts still held when the painter ends are not drawn, so Flush() must come before that.
    if (painter_->isActive())
        Flush();
}

bool TPdfPageSurface::untransformed() const {
    // Takes in the window-to-viewport mapping as well as the world transform; Flush() has to
    // switch off both.
    return painter_->combinedTransform().isIdentity();
}

void TPdfPageSurface::useBrushOnly(TColor color) {
    // With a pen set, shapes would get an outline as well. Pen and brush are set just when they
    // differ, sparing the painter a change of state.
    if (painter_->pen().style() != Qt::NoPen)
        painter_->setPen(Qt::NoPen);
    const QColor wanted = toQColor(color);
    const QBrush &brush = painter_->brush();
    if (brush.style() != Qt::SolidPattern || brush.color() != wanted)
        painter_->setBrush(wanted);
}

void TPdfPageSurface::usePen(TColor color, double width) {
    // A width of 0 is cosmetic anyway; width 1 only where no transform could tell the two apart.
    const bool cosmetic = width == 0 || untransformed();
    const QColor wanted = toQColor(color);
    if (pen_.widthF() != width || pen_.isCosmetic() != cosmetic || pen_.color() != wanted) {
        pen_.setWidthF(width);
        pen_.setCosmetic(cosmetic);
        pen_.setColor(wanted);
    }
    // Lines take no brush, and the engine writes whatever brush is set again as the pen comes.
    if (painter_->brush().style() != Qt::NoBrush)
        painter_->setBrush(Qt::NoBrush);
    painter_->setPen(pen_);
}

void TPdfPageSurface::Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                           TColor color) {
    // Cutting to the page first brings the 64-bit values into range for the int casts below, and
    // an area off the page leaves the held texts alone.
    x1 = std::max<std::int64_t>(x1, bounds_.Left);
    y1 = std::max<std::int64_t>(y1, bounds_.Top);
    x2 = std::min<std::int64_t>(x2, bounds_.Right);
    y2 = std::min<std::int64_t>(y2, bounds_.Bottom);
    if (x1 >= x2 || y1 >= y2)
        return;
    before(x1, y1, x2, y2);
    useBrushOnly(color);
    painter_->drawRect(QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1)));
}

void TPdfPageSurface::FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) {
    // The hairlines come second so that the area does not cover them.
    TPaintSurface::FramedArea(x1, y1, x2, y2, pen, brush);
    hairlineFrame(x1, y1, x2, y2, pen);
}

void TPdfPageSurface::Stroke(TPoint from, TPoint to, TColor color) {
    // The line one unit wide, and over it the device's thinnest, never thinner than one dot.
    drawLine(from, to, color, {1.0, 0.0});
}

void TPdfPageSurface::Hairline(TPoint from, TPoint to, TColor color) {
    drawLine(from, to, color, {0.0});
}

void TPdfPageSurface::drawLine(TPoint from, TPoint to, TColor color,
                               std::initializer_list<double> widths) {
    QLineF line;
    if (!centreLine(from, to, line))
        return;
    // Once is enough for all the widths, as no text is held between them.
    beforeLine(from, to);
    for (const double width : widths) {
        usePen(color, width);
        painter_->drawLine(line);
    }
}

void TPdfPageSurface::FillPolygon(std::span<const TPoint> points, TColor color) {
    const QPolygonF shape = centrePolygon(points);
    // Fewer than three points enclose nothing.
    if (shape.size() < 3)
        return;
    const QRectF around = shape.boundingRect();
    // Rounded outwards with one unit to spare, as the corners may lie at fractions.
    before(std::int64_t(std::floor(around.left())) - 1, std::int64_t(std::floor(around.top())) - 1,
           std::int64_t(std::ceil(around.right())) + 1,
           std::int64_t(std::ceil(around.bottom())) + 1);
    useBrushOnly(color);
    painter_->drawPolygon(shape);
}

void TPdfPageSurface::Text(int x, int y, const QString &text, const QFont &font, int ascent) {
    if (!untransformed()) {
        // Under a transform before() flushes whatever the area, so the held texts go out ahead of
        // this one, which is drawn at once.
        before(bounds_.Left, bounds_.Top, bounds_.Right, bounds_.Bottom);
        TPaintSurface::Text(x, y, text, font, ascent);
        return;
    }
    const QPointF baseline(x, std::int64_t{y} + ascent);
    // Refers to an entry in glyphs_; nothing from here to hold() changes that table.
    const Glyphs &glyphs = glyphsOf(text, font);
    if (glyphs.Runs.isEmpty())
        return;
    const QRectF ink = glyphs.Ink.translated(baseline);
    // Texts that overlap keep their order.
    before(std::int64_t(std::floor(ink.left())), std::int64_t(std::floor(ink.top())),
           std::int64_t(std::ceil(ink.right())) + 1, std::int64_t(std::ceil(ink.bottom())) + 1);
    hold(baseline, glyphs);
}

void TPdfPageSurface::beforeLine(TPoint from, TPoint to) {
    // The box makes no allowance for the line's width; the margin round the held texts does.
    before(std::min(from.X, to.X), std::min(from.Y, to.Y), std::int64_t{std::max(from.X, to.X)} + 1,
           std::int64_t{std::max(from.Y, to.Y)} + 1);
}

// Ends are exclusive. The grid limits the comparison to texts listed in the cells the area
// touches, and one hit writes out all the held texts, which keeps their own order.
void TPdfPageSurface::before(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    if (held_.empty())
        return;
    if (!untransformed()) {
        // Places in another space than the held texts': they all go first.
        Flush();
        return;
    }
    // With cells of 300, x from 100 to 700 looks at columns 0 to 2. Places off the page fall into
    // the edge cells, and hold() clamps the same way, so texts there are still found.
    const std::int64_t firstColumn = std::clamp<std::int64_t>(x1 / cellSize_, 0, columns_ - 1);
    const std::int64_t lastColumn = std::clamp<std::int64_t>((x2 - 1) / cellSize_, 0, columns_ - 1);
    const std::int64_t firstRow = std::clamp<std::int64_t>(y1 / cellSize_, 0, rows_ - 1);
    const std::int64_t lastRow = std::clamp<std::int64_t>((y2 - 1) / cellSize_, 0, rows_ - 1);
    for (std::int64_t row = firstRow; row <= lastRow; ++row)
        for (std::int64_t column = firstColumn; column <= lastColumn; ++column)
            for (const int i : cellAt(column, row)) {
                const HeldText &held = held_[std::size_t(i)];
                if (x1 < held.Right && held.Left < x2 && y1 < held.Bottom && held.Top < y2) {
                    // Flush() empties the cell being looped over, so the return must follow
                    // directly.
                    Flush();
                    return;
                }
            }
}

std::vector<int> &TPdfPageSurface::cellAt(std::int64_t column, std::int64_t row) {
    return cells_[std::size_t(row * columns_ + column)];
}

void TPdfPageSurface::hold(const QPointF &baseline, const Glyphs &glyphs) {
    const QRectF ink = glyphs.Ink.translated(baseline);
    // Rounded outwards, then widened: with a reach of 18, ink from 100.4 to 150.2 is held as 82 to
    // 170.
    HeldText held{baseline,
                  glyphs,
                  std::int64_t(std::floor(ink.left())) - reach_,
                  std::int64_t(std::floor(ink.top())) - reach_,
                  std::int64_t(std::ceil(ink.right())) + 1 + reach_,
                  std::int64_t(std::ceil(ink.bottom())) + 1 + reach_};
    // Taken before the push_back below, so it is the slot the text will get. It is listed in each
    // cell its box touches.
    const int index = int(held_.size());
    const std::int64_t firstColumn =
        std::clamp<std::int64_t>(held.Left / cellSize_, 0, columns_ - 1);
    const std::int64_t lastColumn =
        std::clamp<std::int64_t>((held.Right - 1) / cellSize_, 0, columns_ - 1);
    const std::int64_t firstRow = std::clamp<std::int64_t>(held.Top / cellSize_, 0, rows_ - 1);
    const std::int64_t lastRow =
        std::clamp<std::int64_t>((held.Bottom - 1) / cellSize_, 0, rows_ - 1);
    for (std::int64_t row = firstRow; row <= lastRow; ++row)
        for (std::int64_t column = firstColumn; column <= lastColumn; ++column)
            cellAt(column, row).push_back(index);
    held_.push_back(std::move(held));
}

void TPdfPageSurface::Flush() {
    if (held_.empty())
        return;
    const bool moved = !untransformed();
    // The texts were placed without a transform and must be drawn that way, whatever the painter
    // has set since.
    if (moved) {
        painter_->save();
        painter_->resetTransform();
        painter_->setViewTransformEnabled(false);
    }
    // Glyph runs take the pen's colour.
    const QPen &pen = painter_->pen();
    if (pen.style() != Qt::SolidLine || pen.color() != Qt::black)
        usePen(clBlack, 0.0);

    // Runs in one font at whole dots joined into one; any other run alone, where drawText
    // would put it.
    QList<quint32> indexes;
    QList<QPointF> positions;
    QRawFont font;
    // Writes what has been gathered and empties it. It has to run before font changes, or the
    // gathered indexes would be drawn with the wrong font, and once more after the loop for the
    // last group.
    auto writeJoined = [&] {
        if (indexes.isEmpty())
            return;
        QGlyphRun joined;
        joined.setRawFont(font);
        joined.setGlyphIndexes(indexes);
        joined.setPositions(positions);
        painter_->drawGlyphRun(QPointF(0, 0), joined);
        indexes.clear();
        positions.clear();
    };
    for (const HeldText &held : held_)
        for (const QGlyphRun &run : held.Text.Runs) {
            if (!held.Text.Whole) {
                // The gathered runs go first, so that the texts are written in the order they were
                // held.
                writeJoined();
                painter_->drawGlyphRun(held.Baseline, run);
                continue;
            }
            if (!(run.rawFont() == font)) {
                writeJoined();
                font = run.rawFont();
            }
            indexes += run.glyphIndexes();
            // The joined run is drawn at the origin, so positions become page places: (12, 0) on a
            // baseline at (100, 200) gives (112, 200).
            for (const QPointF &p : run.positions())
                positions.push_back(p + held.Baseline);
        }
    writeJoined();

    // The cells hold indexes into held_, so they must be emptied with it.
    held_.clear();
    for (std::vector<int> &cell : cells_)
        cell.clear();
    // Also brings back the pen that was replaced above.
    if (moved)
        painter_->restore();
}

const TPdfPageSurface::Glyphs &TPdfPageSurface::glyphsOf(const QString &text, const QFont &font) {
    // The table is keyed by text alone and so serves one font at a time.
    if (!(font == glyphFont_)) {
        glyphFont_ = font;
        glyphs_.clear();
    }
    if (const auto it = glyphs_.constFind(text); it != glyphs_.constEnd())
        return it.value();

    // Laid out on one line as drawText lays it out, then moved so that the baseline starts at
    // the origin.
    QTextLayout layout(text, font, painter_->device());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(painter_->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    Glyphs glyphs;
    if (line.isValid()) {
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        glyphs.Runs = line.glyphRuns();
        for (QGlyphRun &run : glyphs.Runs) {
            const QRawFont raw = run.rawFont();
            const QList<quint32> indexes = run.glyphIndexes();
            QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < positions.size(); ++i) {
                QPointF &p = positions[i];
                // The line's top is at 0, which puts its baseline at ascent(): with an ascent of
                // 80, a glyph at y = 80 moves to 0.
                p.ry() -= line.ascent();
                // One glyph at a fraction makes the whole text not Whole, and Flush() then draws
                // its runs singly.
                glyphs.Whole = glyphs.Whole && whole(p.x()) && whole(p.y());
                glyphs.Ink |= raw.boundingRect(indexes[i]).translated(p);
            }
            // The positions changed above are a list of their own and must be put back into the
            // run.
            run.setPositions(positions);
        }
    } else {
        layout.endLayout();
    }
    // A text without a valid line is kept as an empty entry, so Text() passes over it next time
    // without a new layout.
    return glyphs_.insert(text, glyphs).value();
}
