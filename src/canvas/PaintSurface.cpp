#include "PaintSurface.h"

#include "PdfPageSurface.h"
#include "TextCells.h"
#include "TextOutline.h"

#include <QFontMetrics>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPaintEngine>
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

// Fills through the painter, within the device.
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

// Any bitmap but a 32-bit image: through the painter.
class PainterPixels : public PainterFills {
public:
    using PainterFills::PainterFills;
};

// A 32-bit image, written directly: the raster engine draws at once, so its own drawing
// (polygons, large text) and these writes keep their order.
//
// A new bitmap holds one colour. Until drawn on, each tile of it still does, and a fill in that
// colour leaves such a tile alone: the rods fill most of their picture with the white it already
// has.
class DirectPixels : public TPaintSurface {
public:
    DirectPixels(QPainter *painter, QImage *image, std::optional<TColor> filledWith)
        : TPaintSurface(painter), bits_(image->bits()), wordsPerLine_(image->bytesPerLine() / 4),
          uniform_(filledWith) {
        if (uniform_) {
            tileColumns_ = (bounds_.Right + TileWidth - 1) / TileWidth;
            clean_.assign(std::size_t(tileColumns_) *
                              std::size_t((bounds_.Bottom + TileHeight - 1) / TileHeight),
                          true);
        }
    }

    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              TColor color) override {
        if (!cutToBounds(x1, y1, x2, y2))
            return;
        const quint32 pixel = 0xFF000000u | color;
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
                const std::int64_t first = tx;
                while (tx <= lastTx && !clean_[std::size_t(ty * tileColumns_ + tx)])
                    ++tx;
                write(std::max(x1, first * TileWidth), top, std::min(x2, tx * TileWidth), bottom,
                      pixel);
            }
        }
    }

    void FramedArea(int x1, int y1, int x2, int y2, TColor pen, TColor brush) override {
        // Each pixel once: the inside, then the frame's four sides. The inside first, while the
        // parts of a new bitmap that the frame touches still hold its colour alone.
        const std::int64_t left = x1, top = y1, right = x2, bottom = y2;
        if (right - left <= 2 || bottom - top <= 2) {
            Fill(left, top, right, bottom, pen);
            return;
        }
        Fill(left + 1, top + 1, right - 1, bottom - 1, brush);
        Fill(left, top, right, top + 1, pen);
        Fill(left, bottom - 1, right, bottom, pen);
        Fill(left, top + 1, left + 1, bottom - 1, pen);
        Fill(right - 1, top + 1, right, bottom - 1, pen);
    }

    void FillPolygon(std::span<const TPoint> points, TColor color) override {
        markAround(points);
        TPaintSurface::FillPolygon(points, color);
    }

    void Text(int x, int y, const QString &text, const QFont &font, int ascent) override {
        if (font != lastFont_) {
            lastFont_ = font;
            lastFontKey_ = font.key();
        }
        if (font.pixelSize() <= TTextInk::MaxPixelSize) {
            const TTextInk &ink = TTextInk::Of(font, lastFontKey_, ascent, text);
            if (ink.Exact()) {
                for (const TTextInk::Run &run : ink.Runs())
                    Fill(std::int64_t{x} + run.X, std::int64_t{y} + run.Y,
                         std::int64_t{x} + run.X + run.Length, std::int64_t{y} + run.Y + 1,
                         clBlack);
                return;
            }
        } else if (font.pixelSize() <= TTextOutline::MaxPixelSize &&
                   TTextOutline::Places(x, std::int64_t{y} + ascent) &&
                   painter_->transform().isIdentity()) {
            const int baseline = y + ascent;
            const TTextOutline &outline = TTextOutline::Of(*painter_, font, lastFontKey_, text);
            if (outline.Usable()) {
                const QRect reach = outline.Reach().translated(x, baseline);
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

private:
    static constexpr std::int64_t TileWidth = 16, TileHeight = 8;

    quint32 *line(std::int64_t y) { return reinterpret_cast<quint32 *>(bits_) + y * wordsPerLine_; }

    void write(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2, quint32 pixel) {
        for (std::int64_t y = y1; y < y2; ++y) {
            quint32 *row = line(y);
            std::fill(row + x1, row + x2, pixel);
        }
    }

    // The tiles the area touches, cut to the bounds, no longer hold the one colour.
    void markDrawn(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
        if (clean_.empty())
            return;
        if (!cutToBounds(x1, y1, x2, y2))
            return;
        for (std::int64_t ty = y1 / TileHeight; ty <= (y2 - 1) / TileHeight; ++ty)
            for (std::int64_t tx = x1 / TileWidth; tx <= (x2 - 1) / TileWidth; ++tx)
                clean_[std::size_t(ty * tileColumns_ + tx)] = false;
    }

    void markAround(std::span<const TPoint> points) {
        if (clean_.empty() || points.empty())
            return;
        std::int64_t left = points[0].X, top = points[0].Y, right = left, bottom = top;
        for (const TPoint &p : points) {
            left = std::min<std::int64_t>(left, p.X);
            top = std::min<std::int64_t>(top, p.Y);
            right = std::max<std::int64_t>(right, p.X);
            bottom = std::max<std::int64_t>(bottom, p.Y);
        }
        markDrawn(left - 1, top - 1, right + 2, bottom + 2);
    }

    uchar *bits_;
    qsizetype wordsPerLine_;
    std::optional<TColor> uniform_;
    std::int64_t tileColumns_ = 0;
    std::vector<bool> clean_;
    QFont lastFont_;
    QString lastFontKey_;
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

std::unique_ptr<TPaintSurface> printedPage(QPainter *painter) {
    if (painter->paintEngine()->type() == QPaintEngine::Pdf)
        return std::make_unique<TPdfPageSurface>(painter);
    return std::make_unique<PrintedPage>(painter);
}

} // namespace

TPaintSurface::TPaintSurface(QPainter *painter) : painter_(painter) {
    const QPaintDevice *device = painter_->device();
    bounds_ = {0, 0, device->width(), device->height()};
}

void TPaintSurface::hairlineFrame(int x1, int y1, int x2, int y2, TColor pen) {
    const TPoint corners[] = {{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}};
    for (int i = 0; i < 4; ++i)
        Hairline(corners[i], corners[(i + 1) % 4], pen);
}

std::unique_ptr<TPaintSurface> TPaintSurface::For(QPainter *painter,
                                                  std::optional<TColor> filledWith) {
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::TextAntialiasing, false);
    QPaintDevice *device = painter->device();
    switch (device->devType()) {
    case QInternal::Image: {
        auto *image = static_cast<QImage *>(device);
        const QImage::Format format = image->format();
        if (format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
            format == QImage::Format_ARGB32_Premultiplied)
            return std::make_unique<DirectPixels>(painter, image, filledWith);
        return std::make_unique<PainterPixels>(painter);
    }
    case QInternal::Pixmap:
        return std::make_unique<PainterPixels>(painter);
    case QInternal::Printer:
        return printedPage(painter);
    default:
        // A PDF writer's page is printed as a printer's is.
        if (dynamic_cast<QPagedPaintDevice *>(device))
            return printedPage(painter);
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
