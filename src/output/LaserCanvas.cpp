/*
 * Turns canvas drawing calls into vector work for a laser, gathered in the caller's TLaserWork.
 * Frames, lines and polygon edges pass through one filter that drops those on the outer edge. The
 * engraving mode decides whether areas are filled at all and whether text is engraved or scored as
 * outlines. Text is measured against a one-pixel image, and its outlines come from a cache that
 * canvases share under a lock.
 */
#include "LaserCanvas.h"

#include <QFontMetrics>
#include <QHash>
#include <QMutex>

namespace {

bool isWhite(TColor colour) {
    // The top byte is ignored: 0x01FFFFFF counts as white too.
    return (colour & 0xFFFFFF) == 0xFFFFFF;
}

QPointF centre(TPoint p) {
    return QPointF(p.X + 0.5, p.Y + 0.5);
}

} // namespace

QPainterPath GlyphOutline(const QFont &font, const QString &text) {
    static QMutex mutex;
    static QHash<QPair<QString, QString>, QPainterPath> outlines;
    const QMutexLocker lock(&mutex);
    const auto key = qMakePair(font.key(), text);
    auto it = outlines.constFind(key);
    if (it == outlines.constEnd()) {
        // Emptied whole when full, which bounds the memory; later calls refill it.
        if (outlines.size() >= 4096)
            outlines.clear();
        QPainterPath path;
        // Laid out at the origin, so one entry serves every position; TextOut translates its copy.
        path.addText(QPointF(0, 0), font, text);
        it = outlines.insert(key, path);
    }
    return it.value();
}

TLaserCanvas::TLaserCanvas(int pixelsPerInch, TEngraving engraving, const QRectF &outerEdge,
                           TLaserWork &work)
    : TCanvas(pixelsPerInch), engraving_(engraving), outerEdge_(outerEdge), work_(work),
      image_(1, 1, QImage::Format_Mono), painter_(&image_), measure_(&painter_, pixelsPerInch) {
    FontChanged();
}

TRect TLaserCanvas::ClipRect() const {
    constexpr int far = 1 << 24;
    return TRect{-far, -far, far, far};
}

void TLaserCanvas::score(QPointF from, QPointF to) {
    if (from == to)
        return;
    // The rod's outermost frame is where the laser cuts.
    auto onEdge = [this](double a, double b, double edge) {
        // Both ends must lie within 1 of the same edge, so a line that merely ends there is kept.
        // With the left edge at 0, a vertical DrawLine at x = 0 has its ends at 0.5 and is
        // dropped; at x = 1 they are at 1.5 and it stays.
        return std::abs(a - edge) < 1 && std::abs(b - edge) < 1;
    };
    if (onEdge(from.x(), to.x(), outerEdge_.left()) ||
        onEdge(from.x(), to.x(), outerEdge_.right()) ||
        onEdge(from.y(), to.y(), outerEdge_.top()) || onEdge(from.y(), to.y(), outerEdge_.bottom()))
        return;
    work_.ScoreLines.emplace_back(from, to);
}

void TLaserCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    if (!isWhite(PenColor())) {
        // Along the area's own edges, so that where frames meet, as the boxes of a rod do,
        // one line is scored.
        const QPointF a(x1, y1), b(x2, y1), c(x2, y2), d(x1, y2);
        score(a, b);
        score(b, c);
        // Runs left to right like the top side, so an equally wide box below scores this line with
        // the same ends.
        score(d, c);
        score(a, d);
    }
    if (!isWhite(BrushColor()) && engraving_ == TEngraving::Filled && x2 - x1 > 2 && y2 - y1 > 2) {
        QPainterPath inside;
        // Keeps 1 clear of the frame on each side: edges at 0 and 10 give a fill from 1 to 9.
        inside.addRect(QRectF(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2));
        work_.EngraveFills.push_back(inside);
    }
}

void TLaserCanvas::DrawLine(TPoint from, TPoint to) {
    if (from != to && !isWhite(PenColor()))
        score(centre(from), centre(to));
}

void TLaserCanvas::Polygon(std::span<const TPoint> points) {
    if (points.empty())
        return;
    QPolygonF figure;
    for (const TPoint &p : points)
        figure << centre(p);
    if (!isWhite(BrushColor()) && engraving_ == TEngraving::Filled && points.size() > 2) {
        QPainterPath fill;
        fill.addPolygon(figure);
        fill.closeSubpath();
        fill.setFillRule(Qt::WindingFill);
        work_.EngraveFills.push_back(fill);
    }
    // The modulo joins the last point to the first; a lone point meets itself and scores nothing.
    if (!isWhite(PenColor()))
        for (qsizetype i = 0; i < figure.size(); ++i)
            if (figure[i] != figure[(i + 1) % figure.size()])
                score(figure[i], figure[(i + 1) % figure.size()]);
}

void TLaserCanvas::FontChanged() {
    measure_.SetFontSize(FontSize());
}

int TLaserCanvas::TextWidth(const QString &text) {
    return measure_.TextWidth(text);
}

int TLaserCanvas::TextHeight(const QString &text) {
    return measure_.TextHeight(text);
}

void TLaserCanvas::TextOut(int x, int y, const QString &text) {
    const int ascent = QFontMetrics(measure_.Font(), &image_).ascent();
    // The outline sits on its baseline while y is the top of the text: y = 100 with an ascent of
    // 12 puts the baseline at 112.
    const QPainterPath outline = GlyphOutline(measure_.Font(), text).translated(x, y + ascent);
    (engraving_ == TEngraving::Filled ? work_.EngraveFills : work_.ScoreOutlines)
        .push_back(outline);
}
