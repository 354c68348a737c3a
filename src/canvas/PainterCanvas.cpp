#include "PainterCanvas.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPaintDevice>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace {

QColor toQColor(TColor c) {
    return QColor((c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
}

// Beyond this distance from the origin, geometry is cut to the surface before Qt sees it; the
// rasteriser's fixed-point arithmetic is not made for coordinates near the 32-bit limits.
constexpr double SafeCoordinate = 1 << 22;

bool isFar(TPoint p) {
    return std::abs(double(p.X)) > SafeCoordinate || std::abs(double(p.Y)) > SafeCoordinate;
}

// Liang-Barsky: cuts the segment a-b to r; false when nothing of it lies in r.
bool clipSegment(QPointF &a, QPointF &b, const QRectF &r) {
    double t0 = 0, t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - r.left(), r.right() - a.x(), a.y() - r.top(), r.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    const QPointF start = a;
    a = start + t0 * QPointF(dx, dy);
    b = start + t1 * QPointF(dx, dy);
    return true;
}

// Sutherland-Hodgman against the four sides of r.
QPolygonF clipPolygon(QPolygonF polygon, const QRectF &r) {
    auto clipAgainst = [](const QPolygonF &in, auto inside, auto intersect) {
        QPolygonF out;
        for (qsizetype i = 0; i < in.size(); ++i) {
            const QPointF cur = in[i], prev = in[(i + in.size() - 1) % in.size()];
            if (inside(cur)) {
                if (!inside(prev))
                    out << intersect(prev, cur);
                out << cur;
            } else if (inside(prev)) {
                out << intersect(prev, cur);
            }
        }
        return out;
    };
    auto atX = [](double x) {
        return [x](QPointF a, QPointF b) {
            return QPointF(x, a.y() + (b.y() - a.y()) * (x - a.x()) / (b.x() - a.x()));
        };
    };
    auto atY = [](double y) {
        return [y](QPointF a, QPointF b) {
            return QPointF(a.x() + (b.x() - a.x()) * (y - a.y()) / (b.y() - a.y()), y);
        };
    };
    polygon = clipAgainst(
        polygon, [&](QPointF p) { return p.x() >= r.left(); }, atX(r.left()));
    polygon = clipAgainst(
        polygon, [&](QPointF p) { return p.x() <= r.right(); }, atX(r.right()));
    polygon = clipAgainst(
        polygon, [&](QPointF p) { return p.y() >= r.top(); }, atY(r.top()));
    polygon = clipAgainst(
        polygon, [&](QPointF p) { return p.y() <= r.bottom(); }, atY(r.bottom()));
    return polygon;
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter *painter, int pixelsPerInch) : TCanvas(pixelsPerInch) {
    font_.setFamily(StandInFamily());
    font_.setStyleStrategy(QFont::NoAntialias);
    SetPainter(painter);
    FontChanged();
}

void TPainterCanvas::SetPainter(QPainter *painter) {
    painter_ = painter;
    metrics_.reset();
    widths_.clear();
    layouts_.clear();
    if (!painter_)
        return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, false);
    const int type = painter_->device()->devType();
    vector_ = type != QInternal::Image && type != QInternal::Pixmap;
    printed_ = type == QInternal::Printer;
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
    if (!painter_)
        return {};
    const QPaintDevice *device = painter_->device();
    return {0, 0, device->width(), device->height()};
}

void TPainterCanvas::fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                          TColor color) {
    const TRect clip = ClipRect();
    x1 = std::max<std::int64_t>(x1, clip.Left);
    y1 = std::max<std::int64_t>(y1, clip.Top);
    x2 = std::min<std::int64_t>(x2, clip.Right);
    y2 = std::min<std::int64_t>(y2, clip.Bottom);
    if (x1 < x2 && y1 < y2)
        painter_->fillRect(QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1)), toQColor(color));
}

void TPainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1)
        return;
    fill(x1, y1, x2, y2, PenColor());
    if (std::int64_t{x2} - x1 > 2 && std::int64_t{y2} - y1 > 2)
        fill(std::int64_t{x1} + 1, std::int64_t{y1} + 1, std::int64_t{x2} - 1, std::int64_t{y2} - 1,
             BrushColor());
    if (printed_) {
        const TPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
        for (int i = 0; i < 4; ++i)
            traceHairline(corners[i], corners[(i + 1) % 4]);
    }
}

void TPainterCanvas::DrawLine(TPoint from, TPoint to) {
    if (from == to)
        return;
    if (vector_ && from.X != to.X && from.Y != to.Y) {
        drawSegment(from, to);
        fillPixel(from);
        return;
    }
    rasterSegment(from, to, false);
    if (printed_) {
        // Up to the last pixel before the end point.
        const TPoint last{from.X == to.X ? to.X : to.X + (to.X > from.X ? -1 : 1),
                          from.Y == to.Y ? to.Y : to.Y + (to.Y > from.Y ? -1 : 1)};
        traceHairline(from, last);
    }
}

void TPainterCanvas::rasterSegment(TPoint from, TPoint to, bool withEnd) {
    // Along the longer ("major") axis every step gets one pixel; the other coordinate is the
    // true line's, rounded to the nearest unit with halves going to the larger coordinate. The
    // rounding depends on the line alone, so a segment covers the same pixels either way.
    __extension__ using Wide = __int128;
    const bool steep =
        std::abs(std::int64_t{to.Y} - from.Y) > std::abs(std::int64_t{to.X} - from.X);
    const std::int64_t major0 = steep ? from.Y : from.X, minor0 = steep ? from.X : from.Y;
    const std::int64_t major1 = steep ? to.Y : to.X, minor1 = steep ? to.X : to.Y;
    const std::int64_t run = major1 - major0, rise = minor1 - minor0;
    if (run == 0 && !withEnd)
        return;
    const std::int64_t step = run >= 0 ? 1 : -1;
    const std::int64_t last = withEnd ? major1 : major1 - step;

    const TRect clip = ClipRect();
    const std::int64_t clipLow = steep ? clip.Top : clip.Left;
    const std::int64_t clipHigh = steep ? clip.Bottom : clip.Right; // exclusive
    const std::int64_t low = std::max(std::min(major0, last), clipLow);
    const std::int64_t high = std::min(std::max(major0, last), clipHigh - 1);

    auto minorAt = [&](std::int64_t major) -> std::int64_t {
        if (run == 0)
            return minor0;
        // floor(num / den + 1/2) with den > 0
        const Wide num = Wide(major - major0) * rise * (run < 0 ? -1 : 1);
        const Wide den = run < 0 ? -run : run;
        const Wide twice = 2 * num + den, twoDen = 2 * den;
        Wide q = twice / twoDen;
        if (twice % twoDen != 0 && twice < 0)
            --q;
        return minor0 + std::int64_t(q);
    };
    auto fillRun = [&](std::int64_t first, std::int64_t lastMajor, std::int64_t minor) {
        if (steep)
            fill(minor, first, minor + 1, lastMajor + 1, PenColor());
        else
            fill(first, minor, lastMajor + 1, minor + 1, PenColor());
    };
    // Runs of pixels that share the minor coordinate become one filled rectangle.
    std::int64_t runStart = low, runMinor = 0;
    for (std::int64_t major = low; major <= high; ++major) {
        const std::int64_t minor = minorAt(major);
        if (major == low) {
            runMinor = minor;
        } else if (minor != runMinor) {
            fillRun(runStart, major - 1, runMinor);
            runStart = major;
            runMinor = minor;
        }
    }
    if (low <= high)
        fillRun(runStart, high, runMinor);
}

void TPainterCanvas::fillPixel(TPoint p) {
    fill(p.X, p.Y, std::int64_t{p.X} + 1, std::int64_t{p.Y} + 1, PenColor());
}

void TPainterCanvas::drawSegment(TPoint from, TPoint to) {
    strokeCentres(from, to, 1.0);
    traceHairline(from, to);
}

void TPainterCanvas::traceHairline(TPoint from, TPoint to) {
    // A cosmetic pen is the device's thinnest line: never thinner than one of its dots, so a
    // page printed or shown at a lower resolution than its own keeps every line.
    if (printed_)
        strokeCentres(from, to, 0.0);
}

void TPainterCanvas::strokeCentres(TPoint from, TPoint to, qreal width) {
    if (!painter_)
        return;
    // A pixel is the unit square right of and below its coordinate, so the stroke runs through
    // the centres.
    QPointF a(from.X + 0.5, from.Y + 0.5), b(to.X + 0.5, to.Y + 0.5);
    if (isFar(from) || isFar(to)) {
        const TRect c = ClipRect();
        if (!clipSegment(
                a, b, QRectF(QPointF(c.Left - 2, c.Top - 2), QPointF(c.Right + 2, c.Bottom + 2))))
            return;
    }
    QPen pen(toQColor(PenColor()), width);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(a, b);
}

void TPainterCanvas::Polygon(std::span<const TPoint> points) {
    if (!painter_ || points.empty())
        return;
    // The fill covers the pixels whose centres lie inside the figure.
    QPolygonF shape;
    bool far = false;
    for (const TPoint &p : points) {
        shape << QPointF(p.X + 0.5, p.Y + 0.5);
        far = far || isFar(p);
    }
    if (far) {
        const TRect c = ClipRect();
        shape = clipPolygon(
            shape, QRectF(QPointF(c.Left - 2, c.Top - 2), QPointF(c.Right + 2, c.Bottom + 2)));
    }
    if (shape.size() >= 3) {
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(toQColor(BrushColor()));
        painter_->drawPolygon(shape);
    }
    // Every edge with both of its ends, so that every vertex takes the pen colour.
    for (std::size_t i = 0; i < points.size(); ++i) {
        const TPoint a = points[i], b = points[(i + 1) % points.size()];
        if (vector_ && a.X != b.X && a.Y != b.Y) {
            // A square cap would reach past the vertex: a flat one, and the vertices filled.
            drawSegment(a, b);
            fillPixel(a);
            fillPixel(b);
            continue;
        }
        rasterSegment(a, b, true);
        traceHairline(a, b);
    }
}

void TPainterCanvas::FontChanged() {
    const int height = FontHeight();
    int pixelSize;
    if (height < 0)
        pixelSize = height < -MaxPixelSize ? MaxPixelSize : -height;
    else if (height > 0)
        pixelSize = pixelSizeForCell(std::min(height, MaxPixelSize));
    else
        pixelSize = std::max(1, -HeightForSize(8, PixelsPerInch()));
    font_.setPixelSize(std::max(1, pixelSize));
    metrics_.reset();
    widths_.clear();
    layouts_.clear();
}

int TPainterCanvas::pixelSizeForCell(int cellHeight) {
    // The largest pixel size whose ascent + descent is at most the cell height.
    static QHash<QPair<QString, int>, int> cache;
    const auto key = qMakePair(font_.family(), cellHeight);
    if (const auto it = cache.constFind(key); it != cache.constEnd())
        return it.value();
    QFont probe = font_;
    int low = 1, high = cellHeight;
    while (low < high) {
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
    if (!metrics_) {
        if (painter_)
            metrics_.emplace(font_, painter_->device());
        else
            metrics_.emplace(font_);
    }
    return *metrics_;
}

int TPainterCanvas::TextWidth(const QString &text) {
    auto it = widths_.constFind(text);
    if (it == widths_.constEnd())
        it = widths_.insert(text, metrics().horizontalAdvance(text));
    return it.value();
}

int TPainterCanvas::TextHeight(const QString &) {
    return metrics().height();
}

void TPainterCanvas::TextOut(int x, int y, const QString &text) {
    if (!painter_)
        return;
    const int width = TextWidth(text), height = TextHeight(text);
    const TRect clip = ClipRect();
    if (std::int64_t{x} + width <= clip.Left || x >= clip.Right ||
        std::int64_t{y} + height <= clip.Top || y >= clip.Bottom)
        return;
    fill(x, y, std::int64_t{x} + width, std::int64_t{y} + height, BrushColor());
    painter_->setFont(font_);
    painter_->setPen(QPen(Qt::black));
    // Laid out once, a text draws the same pixels as drawText does, as long as its glyphs come
    // from the glyph cache: up to 64 pixels; larger ones are drawn as outlines.
    if (vector_ || font_.pixelSize() > 64) {
        painter_->drawText(QPointF(x, y + metrics().ascent()), text);
        return;
    }
    auto layout = layouts_.find(text);
    if (layout == layouts_.end()) {
        layout = layouts_.insert(text, QStaticText(text));
        layout->setTextFormat(Qt::PlainText);
        layout->prepare(QTransform(), font_);
    }
    painter_->drawStaticText(QPointF(x, y), *layout);
}
