#include "PaintSurface.h"

#include "FastCanvasHooks.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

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

QRectF nearBounds(const TRect &c) {
    return QRectF(QPointF(c.Left - 2, c.Top - 2), QPointF(c.Right + 2, c.Bottom + 2));
}

// Fills through the painter, within the device: any bitmap.
class PainterFills : public TPaintSurface {
public:
    explicit PainterFills(QPainter *painter) : TPaintSurface(painter) {}
    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              TColor color) override {
        if (cutToBounds(x1, y1, x2, y2))
            painter_->fillRect(QRect(int(x1), int(y1), int(x2 - x1), int(y2 - y1)),
                               toQColor(color));
    }
};

// A device that keeps shapes.
class Vector : public PainterFills {
public:
    using PainterFills::PainterFills;
    bool KeepsShapes() const override { return true; }
};

class PrintedPage : public Vector {
public:
    explicit PrintedPage(QPainter *painter) : Vector(painter) {}
    void FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) override {
        Vector::FramedArea(x1, y1, x2, y2, pen, brush);
        hairlineFrame(x1, y1, x2, y2, pen);
    }
    void Stroke(TPoint from, TPoint to, TColor color) override {
        Vector::Stroke(from, to, color);
        Hairline(from, to, color);
    }
    void Hairline(TPoint from, TPoint to, TColor color) override {
        // A cosmetic pen is the device's thinnest line: never thinner than one of its dots.
        strokeCentres(from, to, color, 0.0);
    }
};

} // namespace

TPaintSurface::TPaintSurface(QPainter *painter) : painter_(painter) {
    const QPaintDevice *device = painter_->device();
    const QRectF area(0, 0, device->width(), device->height());
    const QTransform &toDevice = painter_->combinedTransform();
    if (toDevice.isIdentity()) {
        bounds_ = {0, 0, device->width(), device->height()};
        return;
    }
    // A painter that moves or scales its drawing (a strip fitted into its place on a sheet, a
    // picture centred on a page) sees the device's area elsewhere in the canvas's units, and
    // larger where one unit is less than a device dot.
    bool invertible = false;
    const QTransform fromDevice = toDevice.inverted(&invertible);
    if (!invertible)
        return; // nothing drawn shows
    const QRectF seen = fromDevice.mapRect(area);
    constexpr double limit = 1 << 30;
    auto clamped = [&](double v) { return std::int32_t(std::clamp(v, -limit, limit)); };
    bounds_ = {clamped(std::floor(seen.left())), clamped(std::floor(seen.top())),
               clamped(std::ceil(seen.right())), clamped(std::ceil(seen.bottom()))};
}

void TPaintSurface::hairlineFrame(int x1, int y1, int x2, int y2, TColor pen) {
    const TPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    for (int i = 0; i < 4; ++i)
        Hairline(corners[i], corners[(i + 1) % 4], pen);
}

std::unique_ptr<TPaintSurface> TPaintSurface::For(QPainter *painter,
                                                  [[maybe_unused]] std::optional<TColor> filledWith,
                                                  [[maybe_unused]] TSurfaces surfaces) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
#ifdef DORVELLE_FAST_CANVAS
    if (surfaces == TSurfaces::Fastest)
        if (std::unique_ptr<TPaintSurface> fast = FastCanvas::SurfaceFor(painter, filledWith))
            return fast;
#endif
    QPaintDevice *device = painter->device();
    switch (device->devType()) {
    case QInternal::Image:
    case QInternal::Pixmap:
        return std::make_unique<PainterFills>(painter);
    case QInternal::Printer:
        return std::make_unique<PrintedPage>(painter);
    default:
        // A PDF writer's page is printed as a printer's is.
        if (dynamic_cast<QPagedPaintDevice *>(device))
            return std::make_unique<PrintedPage>(painter);
        return std::make_unique<Vector>(painter);
    }
}

void TPaintSurface::FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) {
    // Two fills, the fewest shapes on a device that keeps them.
    Fill(x1, y1, x2, y2, pen);
    if (std::int64_t{x2} - x1 > 2 && std::int64_t{y2} - y1 > 2)
        Fill(std::int64_t{x1} + 1, std::int64_t{y1} + 1, std::int64_t{x2} - 1, std::int64_t{y2} - 1,
             brush);
}

void TPaintSurface::Stroke(TPoint from, TPoint to, TColor color) {
    strokeCentres(from, to, color, 1.0);
}

bool TPaintSurface::centreLine(TPoint from, TPoint to, QLineF &line) const {
    // A pixel is the unit square right of and below its coordinate, so the line runs through
    // the centres.
    QPointF a(from.X + 0.5, from.Y + 0.5), b(to.X + 0.5, to.Y + 0.5);
    if ((isFar(from) || isFar(to)) && !clipSegment(a, b, nearBounds(bounds_)))
        return false;
    line = QLineF(a, b);
    return true;
}

QPolygonF TPaintSurface::centrePolygon(std::span<const TPoint> points) const {
    QPolygonF shape;
    bool far = false;
    for (const TPoint &p : points) {
        shape << QPointF(p.X + 0.5, p.Y + 0.5);
        far = far || isFar(p);
    }
    if (far)
        shape = clipPolygon(shape, nearBounds(bounds_));
    return shape;
}

void TPaintSurface::strokeCentres(TPoint from, TPoint to, TColor color, double width) {
    QLineF line;
    if (!centreLine(from, to, line))
        return;
    QPen pen(toQColor(color), width);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->drawLine(line);
}

void TPaintSurface::FillPolygon(std::span<const TPoint> points, TColor color) {
    const QPolygonF shape = centrePolygon(points);
    if (shape.size() < 3)
        return;
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(toQColor(color));
    painter_->drawPolygon(shape);
}

void TPaintSurface::Text(int x, int y, const QString &text, const QFont &font, int ascent) {
    painter_->setFont(font);
    painter_->setPen(QPen(Qt::black));
    painter_->drawText(QPointF(x, y + ascent), text);
}
