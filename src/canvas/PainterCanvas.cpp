/*
 * Turns canvas calls into fills, strokes, polygons and text on one TPaintSurface, which SetPainter
 * picks for the painter's device. Lines and polygon edges share edge(), which decides between a
 * stroke and pixels. A change of font height only settles the pixel size and drops current_;
 * metrics() looks the measures up when a text next needs them, and TextWidth and TextOut build on
 * it. Without a surface the drawing calls do nothing, while texts can still be measured.
 */
#include "PainterCanvas.h"

#include "LineRaster.h"

#include <QFontDatabase>
#include <QHash>
#include <QPaintDevice>
#include <algorithm>

TPainterCanvas::TPainterCanvas(QPainter *painter, int pixelsPerInch, TSurfaces surfaces)
    : TPainterCanvas(nullptr, painter, pixelsPerInch) {
    // SetPainter hands this to TPaintSurface::For, so it has to be set first.
    surfaces_ = surfaces;
    SetPainter(painter);
}

TPainterCanvas::TPainterCanvas(std::unique_ptr<TPaintSurface> surface, QPainter *painter,
                               int pixelsPerInch)
    : TCanvas(pixelsPerInch), painter_(painter), surface_(std::move(surface)) {
    font_.setFamily(StandInFamily());
    font_.setStyleStrategy(QFont::NoAntialias);
    FontChanged();
}

TPainterCanvas::~TPainterCanvas() = default;

void TPainterCanvas::SetPainter(QPainter *painter, std::optional<TColor> filledWith) {
    // The old surface goes before the new one is made, so that what it holds back lands ahead of
    // later drawing, even on the same painter.
    surface_.reset();
    painter_ = painter;
    if (painter_) {
        // Texts measure alike on devices of one resolution.
        const QPaintDevice *device = painter_->device();
        const QSize dpi(device->logicalDpiX(), device->logicalDpiY());
        if (dpi != measuredDpi_) {
            measures_.clear();
            // current_ points into measures_ and would dangle after the clear.
            current_ = nullptr;
            measuredDpi_ = dpi;
        }
    }
    surface_ = painter_ ? TPaintSurface::For(painter_, filledWith, surfaces_) : nullptr;
}

void TPainterCanvas::Flush() {
    if (surface_)
        surface_->Flush();
}

QString TPainterCanvas::StandInFamily() {
    static const QString family = [] {
        const QString preferred = QStringLiteral("Liberation Sans");
        if (QFontDatabase::families().contains(preferred))
            return preferred;
        return QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    }();
    return family;
}

TRect TPainterCanvas::ClipRect() const {
    return surface_ ? surface_->Bounds() : TRect{};
}

void TPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (!surface_ || x2 <= x1 || y2 <= y1)
        return;
    surface_->FramedArea(x1, y1, x2, y2, PenColor(), BrushColor());
}

void TPainterCanvas::DrawLine(TPoint from, TPoint to) {
    // The end is left out, so a line of no length has no pixels; edge() would still ask for a
    // hairline dot there.
    if (from != to)
        edge(from, to, false);
}

void TPainterCanvas::edge(TPoint from, TPoint to, bool withEnd) {
    if (!surface_)
        return;
    if (surface_->KeepsShapes() && from.X != to.X && from.Y != to.Y) {
        // A square cap would reach past the ends: a flat one, and the ends filled.
        surface_->Stroke(from, to, PenColor());
        fillPixel(from);
        if (withEnd)
            fillPixel(to);
        return;
    }
    RasterizeSegment(from, to, withEnd, surface_->Bounds(), [this](const TPixelRun &run) {
        surface_->Fill(run.X1, run.Y1, run.X2, run.Y2, PenColor());
    });
    // Up to the last pixel drawn.
    const TPoint last = withEnd || from == to
                            ? to
                            : TPoint{from.X == to.X ? to.X : to.X + (to.X > from.X ? -1 : 1),
                                     from.Y == to.Y ? to.Y : to.Y + (to.Y > from.Y ? -1 : 1)};
    // Without its end, (2, 5) to (7, 5) stops at (6, 5): only a coordinate that changes steps
    // back.
    surface_->Hairline(from, last, PenColor());
}

void TPainterCanvas::fillPixel(TPoint p) {
    // Added in 64 bits: at X = 2147483647 a 32-bit sum would overflow.
    surface_->Fill(p.X, p.Y, std::int64_t{p.X} + 1, std::int64_t{p.Y} + 1, PenColor());
}

void TPainterCanvas::Polygon(std::span<const TPoint> points) {
    if (!surface_ || points.empty())
        return;
    // The fill and the edges lie within the corners' bounds.
    const auto [left, right] = std::minmax_element(points.begin(), points.end(),
                                                   [](TPoint a, TPoint b) { return a.X < b.X; });
    const auto [top, bottom] = std::minmax_element(points.begin(), points.end(),
                                                   [](TPoint a, TPoint b) { return a.Y < b.Y; });
    const TRect clip = ClipRect();
    // Corner pixels are drawn, while clip.Right and clip.Bottom lie outside: with a clip from 0 to
    // 100, a figure ending at x = 0 is kept and one starting at x = 100 is skipped.
    if (right->X < clip.Left || left->X >= clip.Right || bottom->Y < clip.Top ||
        top->Y >= clip.Bottom)
        return;
    surface_->FillPolygon(points, BrushColor());
    // Every edge with both of its ends, so that every vertex takes the pen colour.
    for (std::size_t i = 0; i < points.size(); ++i)
        edge(points[i], points[(i + 1) % points.size()], true);
}

void TPainterCanvas::FontChanged() {
    const int height = FontHeight();
    int pixelSize;
    // A negative height is the pixel size itself, a positive one a cell for ascent and descent,
    // zero a size of 8. Testing against -MaxPixelSize first means the lowest int is never negated.
    if (height < 0)
        pixelSize = height < -MaxPixelSize ? MaxPixelSize : -height;
    else if (height > 0)
        pixelSize = pixelSizeForCell(std::min(height, MaxPixelSize));
    else
        pixelSize = std::max(1, -HeightForSize(8, PixelsPerInch()));
    pixelSize = std::max(1, pixelSize);
    if (pixelSize == font_.pixelSize())
        return; // the same font, measured as before
    font_.setPixelSize(pixelSize);
    current_ = nullptr;
}

int TPainterCanvas::pixelSizeForCell(int cellHeight) {
    // The largest pixel size whose ascent + descent is at most the cell height.
    static QHash<QPair<QString, int>, int> cache;
    // Probed without a device, so the answer does not depend on this canvas's painter and can be
    // shared.
    const auto key = qMakePair(font_.family(), cellHeight);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    QFont probe = font_;
    int low = 1, high = cellHeight;
    while (low < high) {
        // Rounded up, or low = 4 and high = 5 would try 4 for ever. If 14 is the largest size that
        // fits a cell of 16, mid goes 9, 13, 15, 14.
        const int mid = (low + high + 1) / 2;
        probe.setPixelSize(mid);
        if (QFontMetrics(probe).height() <= cellHeight)
            low = mid;
        else
            high = mid - 1;
    }
    cache.insert(key, low);
    return low;
}

const QFontMetrics &TPainterCanvas::metrics() {
    if (!current_) {
        // The pixel size is key enough: family and style are set once, in the constructor.
        auto it = measures_.find(font_.pixelSize());
        if (it == measures_.end())
            it = measures_
                     .emplace(font_.pixelSize(),
                              TMeasures{painter_ ? QFontMetrics(font_, painter_->device())
                                                 : QFontMetrics(font_),
                                        {}})
                     .first;
        // An unordered_map keeps its elements in place as it grows, so the pointer survives later
        // insertions.
        current_ = &it->second;
    }
    return current_->Metrics;
}

int TPainterCanvas::TextWidth(const QString &text) {
    // Called first, because it sets current_.
    const QFontMetrics &measure = metrics();
    QHash<QString, int> &widths = current_->Widths;
    auto it = widths.constFind(text);
    if (it == widths.constEnd())
        it = widths.insert(text, measure.horizontalAdvance(text));
    return it.value();
}

int TPainterCanvas::TextHeight(const QString &) {
    return metrics().height();
}

void TPainterCanvas::TextOut(int x, int y, const QString &text) {
    if (!surface_)
        return;
    const int width = TextWidth(text), height = TextHeight(text);
    const TRect clip = ClipRect();
    if (std::int64_t{x} + width <= clip.Left || x >= clip.Right ||
        std::int64_t{y} + height <= clip.Top || y >= clip.Bottom)
        return;
    surface_->Fill(x, y, std::int64_t{x} + width, std::int64_t{y} + height, BrushColor());
    surface_->Text(x, y, text, font_, metrics().ascent());
}
