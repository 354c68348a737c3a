#include "ScreenSheet.h"

#include "SheetPainter.h"

#include "canvas/PaintSurface.h"
#include "canvas/PainterCanvas.h"

#include <QPainter>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace {

// A fill's edge on the device: the nearest pixel boundary, halves up, as Qt's raster engine
// places the edges of every fill it maps.
int edge(double v) {
    return int(std::floor(v + 0.5));
}

QRect filled(const QRectF &r) {
    const int x1 = edge(r.left()), y1 = edge(r.top());
    return QRect(x1, y1, edge(r.right()) - x1, edge(r.bottom()) - y1);
}

// Thin lines as Qt's raster engine places them, on 26.6 fixed point: a level or upright line
// runs on the row or column that holds it, from the nearest pixel boundary to the nearest.
int fixed(double v) {
    return int(v * 64);
}
int nearestBoundary(int f) {
    return (f + 32) >> 6;
}
int pixelOf(int f) {
    return f >> 6;
}

// A rectangle's outline on the device as the engine maps it, corner by corner.
QRectF mappedOutline(const QTransform &transform, const QRectF &r) {
    return QRectF(transform.map(r.topLeft()), transform.map(r.bottomRight())).normalized();
}

// The pixels of a rectangle's outline (device units) in the device's thinnest line: each side's
// run, and the four corners, which the engine fills where the runs leave them out.
std::array<QRect, 8> outlineRuns(const QRectF &r) {
    const int x1 = fixed(r.left()), x2 = fixed(r.right()), y1 = fixed(r.top()),
              y2 = fixed(r.bottom());
    const int left = pixelOf(x1), right = pixelOf(x2), top = pixelOf(y1), bottom = pixelOf(y2);
    const int across = nearestBoundary(x2) - nearestBoundary(x1),
              down = nearestBoundary(y2) - nearestBoundary(y1);
    return {QRect(nearestBoundary(x1), top, across, 1),
            QRect(nearestBoundary(x1), bottom, across, 1),
            QRect(left, nearestBoundary(y1), 1, down),
            QRect(right, nearestBoundary(y1), 1, down),
            QRect(left, top, 1, 1),
            QRect(right, top, 1, 1),
            QRect(left, bottom, 1, 1),
            QRect(right, bottom, 1, 1)};
}

// The pixels of a level or upright segment with flat ends (device units).
QRect segmentRun(QPointF a, QPointF b) {
    if (a.y() == b.y()) {
        const int x1 = fixed(std::min(a.x(), b.x())), x2 = fixed(std::max(a.x(), b.x()));
        return QRect(nearestBoundary(x1), pixelOf(fixed(a.y())),
                     nearestBoundary(x2) - nearestBoundary(x1), 1);
    }
    const int y1 = fixed(std::min(a.y(), b.y())), y2 = fixed(std::max(a.y(), b.y()));
    return QRect(pixelOf(fixed(a.x())), nearestBoundary(y1), 1,
                 nearestBoundary(y2) - nearestBoundary(y1));
}

// A pen's share of each pixel it crosses, 0 to 255: the whole pixel for the thinnest line (a
// width of 0), or as much as the pen is wide on the device, as the engine draws lines thinner
// than a pixel without smoothing.
int coverage(double widthMm, double dotsPerMm) {
    const int opacity = widthMm == 0 ? 256 : std::clamp(int(256 * widthMm * dotsPerMm), 0, 256);
    return (255 * opacity) >> 8;
}

// Each channel of x times a / 255, rounded as the engine rounds it.
quint32 byteMul(quint32 x, quint32 a) {
    quint32 t = (x & 0xff00ff) * a;
    t = ((t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8) & 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080) & 0xff00ff00;
    return x | t;
}

// The colour laid over each pixel of the runs once, at the pen's coverage, on a 32-bit bitmap.
void blend(QImage &image, std::span<const QRect> runs, QRgb colour, int share) {
    const quint32 ink = byteMul(colour | 0xff000000u, quint32(share)), rest = quint32(255 - share);
    uchar *const bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const QRect inside = runs[i] & image.rect();
        // The runs before it that share pixels with it: those are laid already.
        std::vector<QRect> laid;
        for (std::size_t j = 0; j < i; ++j)
            if (runs[j].intersects(inside))
                laid.push_back(runs[j]);
        for (int y = inside.top(); y <= inside.bottom(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(bits + y * stride);
            for (int x = inside.left(); x <= inside.right(); ++x)
                if (std::none_of(laid.begin(), laid.end(),
                                 [&](const QRect &run) { return run.contains(x, y); }))
                    line[x] = ink + byteMul(line[x], rest);
        }
    }
}

// From a strip's rod units to device pixels from the strip's origin: the rod fitted into the
// strip's millimetres, turned with the strip, at the scale.
QTransform rodToDevice(const TStrip &strip, const TStripMeasures &m, const TScreenScale &scale) {
    // Turned a quarter anticlockwise, as the sheet lays it: its left edge along the bottom.
    const QTransform turn =
        strip.Turned ? QTransform(0, -1, 1, 0, 0, strip.Mm.height()) : QTransform();
    return RodUnitsToStrip(strip, m) * turn *
           QTransform::fromScale(scale.DotsPerMm, scale.DotsPerMm);
}

// Takes a strip's rod, in its own units, to its box at a whole-pixel origin on the device: fills
// by their mapped edges on the device's own surface, figures and texts by the painter, all cut
// to the box.
class TStripSurface : public TPaintSurface {
public:
    TStripSurface(QPainter *painter, const QTransform &rodToDevice, QPoint origin, const QRect &box,
                  const TRect &rod)
        : TPaintSurface(painter), device_(TPaintSurface::For(painter)), rodToDevice_(rodToDevice),
          origin_(origin), box_(box) {
        bounds_ = rod;
    }

    void Fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
              TColor color) override {
        if (!cutToBounds(x1, y1, x2, y2))
            return;
        const QRect r = filled(rodToDevice_.mapRect(QRectF(double(x1), double(y1), double(x2 - x1),
                                                           double(y2 - y1))))
                            .translated(origin_) &
                        box_;
        if (!r.isEmpty())
            device_->Fill(r.left(), r.top(), std::int64_t{r.right()} + 1,
                          std::int64_t{r.bottom()} + 1, color);
    }

    void FillPolygon(std::span<const TPoint> points, TColor color) override {
        QPolygonF shape;
        for (const TPoint &p : points)
            shape << rodToDevice_.map(QPointF(p.X + 0.5, p.Y + 0.5)) + QPointF(origin_);
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(QColor::fromRgb(0xff000000u | color));
        painter_->drawPolygon(shape);
    }

    void Text(int x, int y, const QString &text, const QFont &font, int ascent) override {
        painter_->setTransform(rodToDevice_ * QTransform::fromTranslate(origin_.x(), origin_.y()));
        painter_->setFont(font);
        painter_->setPen(Qt::black);
        painter_->drawText(QPointF(x, y + ascent), text);
        painter_->resetTransform();
    }

    void Flush() override { device_->Flush(); }

private:
    std::unique_ptr<TPaintSurface> device_;
    QTransform rodToDevice_;
    QPoint origin_;
    QRect box_;
};

// A rod draws up to one of its units outside its rectangle: its figures' last vertices lie on
// the row past its last.
constexpr int Overhang = 1;

// Where a strip's rod draws, in its own units.
TRect rodArea(const TStrip &strip, const TStripMeasures &m) {
    return {-Overhang, -Overhang, m.RodWidth + Overhang,
            StripRows(strip.Kind) * m.UnitHeight + Overhang};
}

// The device pixels the rod's area covers, from the strip's origin.
QRect box(const TStrip &strip, const TStripMeasures &m, const TScreenScale &scale) {
    const TRect a = rodArea(strip, m);
    const QRectF r = rodToDevice(strip, m, scale)
                         .mapRect(QRectF(a.Left, a.Top, a.Right - a.Left, a.Bottom - a.Top));
    const QPoint topLeft(int(std::floor(r.left())), int(std::floor(r.top())));
    return QRect(topLeft, QPoint(int(std::ceil(r.right())) - 1, int(std::ceil(r.bottom())) - 1));
}

// Draws the strip's rod and its outer frame with a painter on a 32-bit bitmap, the strip's
// origin at `origin`, nothing outside its box.
void drawStrip(QPainter &painter, const TStrip &strip, const TStripMeasures &m,
               const TScreenScale &scale, QPoint origin) {
    const QTransform toDevice = rodToDevice(strip, m, scale);
    const QRect within = box(strip, m, scale).translated(origin);
    const int height = StripRows(strip.Kind) * m.UnitHeight;
    painter.save();
    painter.resetTransform();
    painter.setClipRect(within);
    {
        TPainterCanvas canvas(
            std::make_unique<TStripSurface>(&painter, toDevice, origin, within, rodArea(strip, m)),
            &painter, scale.RodPixelsPerInch);
        canvas.SetFontSize(m.FontSize);
        DrawStripRod(strip, m, canvas);
        canvas.Flush();
    }
    // The strip's outer frame once more as the thinnest line, through the frame's own units:
    // the edge to cut along never vanishes at a low resolution.
    for (const QRect &run :
         outlineRuns(mappedOutline(toDevice, QRectF(0.5, 0.5, m.RodWidth - 1.0, height - 1.0))))
        if (const QRect r = run.translated(origin) & within; !r.isEmpty())
            painter.fillRect(r, Qt::black);
    painter.restore();
}

} // namespace

QPoint ScreenStripOrigin(const TStrip &strip, const TScreenScale &scale) {
    return QPoint(edge(strip.Mm.left() * scale.DotsPerMm), edge(strip.Mm.top() * scale.DotsPerMm));
}

QRect ScreenStripBox(const TStrip &strip, const TSheetSettings &settings,
                     const TScreenScale &scale) {
    return box(strip, StripMeasuresAt(settings, scale.RodPixelsPerInch), scale);
}

const TStripPictures::TPicture &
TStripPictures::Of(const TStrip &strip, const TSheetSettings &settings, const TScreenScale &scale) {
    const TLook look{settings.RodWidthMm, settings.UnitHeightMm, settings.FontSize, scale};
    if (!(look == look_)) {
        pictures_.clear();
        look_ = look;
    }
    TPicture &picture = pictures_[{strip.Kind, strip.Digit, strip.Turned}];
    if (picture.Image.isNull()) {
        const TStripMeasures m = StripMeasuresAt(settings, scale.RodPixelsPerInch);
        const QRect within = box(strip, m, scale);
        picture.Image = QImage(within.size(), QImage::Format_ARGB32_Premultiplied);
        picture.Image.fill(Qt::transparent);
        picture.Offset = within.topLeft();
        QPainter painter(&picture.Image);
        drawStrip(painter, strip, m, scale, -within.topLeft());
    }
    return picture;
}

void PaintScreenSheet(QImage &image, const TSheetLayout &layout, int index,
                      const TScreenScale &scale, TStripPictures *pictures) {
    const TSheet &sheet = layout.Sheets().at(index);
    const double dots = scale.DotsPerMm;
    const QTransform toDevice = QTransform::fromScale(dots, dots);
    const TStripMeasures m = StripMeasuresAt(layout.Settings(), scale.RodPixelsPerInch);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    std::vector<QPointF> moved; // each strip's move onto whole pixels
    for (const TStrip &strip : sheet.Strips) {
        const QPoint origin = ScreenStripOrigin(strip, scale);
        moved.push_back(QPointF(origin) - toDevice.map(strip.Mm.topLeft()));
        if (pictures) {
            const TStripPictures::TPicture &picture = pictures->Of(strip, layout.Settings(), scale);
            painter.drawImage(origin + picture.Offset, picture.Image);
        } else {
            drawStrip(painter, strip, m, scale, origin);
        }
    }

    // Marks as wide as a printer draws them clearly, lines as thin.
    for (const QLineF &mark : sheet.CutMarks) {
        const QRect run = segmentRun(toDevice.map(mark.p1()), toDevice.map(mark.p2()));
        blend(image, {&run, 1}, qRgb(0, 0, 0), coverage(TSheetLayout::MarkWidthMm, dots));
    }
    for (const QRectF &outline : sheet.CutLines)
        blend(image, outlineRuns(mappedOutline(toDevice, outline)), qRgb(0x80, 0x80, 0x80),
              coverage(0.1, dots));
    if (sheet.Square)
        blend(
            image,
            outlineRuns(mappedOutline(toDevice, sheet.Square->adjusted(0.05, 0.05, -0.05, -0.05))),
            qRgb(0, 0, 0), coverage(0.1, dots));

    for (const TSheetText &text : SheetTexts(layout, index)) {
        const QPointF move = text.Strip >= 0 ? moved[std::size_t(text.Strip)] : QPointF();
        painter.setTransform(toDevice * QTransform::fromTranslate(move.x(), move.y()));
        DrawSheetText(painter, text);
    }
    painter.resetTransform();
    for (const QRectF &arm : {sheet.ScaleBar, sheet.ScaleBarDown})
        painter.fillRect(filled(toDevice.mapRect(arm)), Qt::black);
}
