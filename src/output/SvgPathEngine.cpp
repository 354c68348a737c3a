/*
 * Turns what a QPainter draws into a list of SVG paths in millimetres. The painter gets the engine
 * from the device and reports pen, brush and transform through updateState; the draw calls build
 * painter paths, which fill and stroke filter by colour and hand to record, where they are mapped
 * and appended to Shapes in painting order. The shapes carry no colour, so white has to be dealt
 * with before recording. They add up over the device's life, as begin clears nothing.
 */
#include "SvgPathEngine.h"
#include "canvas/Units.h"

#include <QPaintEngine>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <optional>

namespace {

// The format always gives three decimals, so the zeros trimmed are never those of the whole
// number: 100.000 becomes "100" and 12.500 becomes "12.5". A tiny negative value that would leave
// "-0" becomes "0".
QString number(double value) {
    QString text = QString::number(value, 'f', 3);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// Full transparency counts as white, since neither leaves a mark.
bool isWhite(const QColor &colour) {
    return colour.alpha() == 0 ||
           (colour.red() == 255 && colour.green() == 255 && colour.blue() == 255);
}

QString pathData(const QPainterPath &path) {
    QString d;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            d += QLatin1Char('M');
            break;
        case QPainterPath::LineToElement:
            d += QLatin1Char('L');
            break;
        // A curve is one such element with the first control point, then two data elements with
        // the second one and the end, so a single C takes all three pairs: "C1 0 2 1 2 2".
        case QPainterPath::CurveToElement:
            d += QLatin1Char('C');
            break;
        case QPainterPath::CurveToDataElement:
            d += QLatin1Char(' ');
            break;
        }
        d += number(e.x) + QLatin1Char(' ') + number(e.y);
    }
    return d;
}

} // namespace

class TSvgPathDevice::TEngine : public QPaintEngine {
public:
    // AllFeatures makes the painter pass shapes untransformed, so the engine has to apply the
    // transform itself. At 10 dots a millimetre, 25 device units become 2.5 mm.
    explicit TEngine(double dotsPerMm)
        : QPaintEngine(QPaintEngine::AllFeatures),
          toMm_(QTransform::fromScale(1 / dotsPerMm, 1 / dotsPerMm)) {}

    std::vector<TShape> Shapes;

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    void updateState(const QPaintEngineState &state) override {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }

    void drawPath(const QPainterPath &path) override {
        fill(path);
        stroke(path);
    }
    void drawRects(const QRectF *rects, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            if (brush_.style() != Qt::NoBrush && isWhite(brush_.color())) {
                cutOutOfFrame(rects[i]);
                continue;
            }
            // The rectangle goes along so that fill can remember it as a possible frame. A visible
            // pen makes stroke record another shape, which forgets it again.
            fill(path, rects[i]);
            stroke(path);
        }
    }
    void drawRects(const QRect *rects, int count) override {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }
    void drawLines(const QLineF *lines, int count) override {
        for (int i = 0; i < count; ++i) {
            QPainterPath path(lines[i].p1());
            path.lineTo(lines[i].p2());
            stroke(path);
        }
    }
    void drawLines(const QLine *lines, int count) override {
        for (int i = 0; i < count; ++i) {
            const QLineF line(lines[i]);
            drawLines(&line, 1);
        }
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override {
        QPainterPath path;
        path.addPolygon(QPolygonF(QList<QPointF>(points, points + count)));
        // A polyline stays open and unfilled; the other modes are closed first, so that the stroke
        // also runs along the last side.
        if (mode != PolylineMode) {
            path.closeSubpath();
            path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
            fill(path);
        }
        stroke(path);
    }
    void drawPolygon(const QPoint *points, int count, PolygonDrawMode mode) override {
        QList<QPointF> pointsF;
        for (int i = 0; i < count; ++i)
            pointsF << QPointF(points[i]);
        drawPolygon(pointsF.constData(), count, mode);
    }
    // Text is filled with the pen's colour, and the brush plays no part.
    void drawTextItem(const QPointF &p, const QTextItem &item) override {
        QPainterPath path;
        path.addText(p, item.font(), item.text());
        if (!isWhite(pen_.color()))
            record(path, 0);
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

private:
    // A white rectangle inside the black one just recorded is a frame's inside: cut out of it.
    // Any other white fill is left out.
    void cutOutOfFrame(const QRectF &rect) {
        const QRectF inner = (transform_ * toMm_).mapRect(rect);
        if (Shapes.empty() || !lastRect_ || !lastRect_->contains(inner))
            return;
        QPainterPath ring;
        ring.addRect(*lastRect_);
        ring.addRect(inner);
        // Both rectangles run the same way round, so only the even-odd rule leaves the middle
        // empty. Black from 0 to 10 mm and white from 1 to 9 mm give a frame 1 mm wide.
        Shapes.back() = {pathData(ring) + QLatin1Char('Z'), 0, true};
        lastRect_.reset();
    }

    void fill(const QPainterPath &path, std::optional<QRectF> rect = std::nullopt) {
        if (brush_.style() == Qt::NoBrush || isWhite(brush_.color()))
            return;
        // record clears lastRect_, so the rectangle can only be remembered after it.
        record(path, 0);
        if (rect)
            lastRect_ = (transform_ * toMm_).mapRect(*rect);
    }

    void stroke(const QPainterPath &path) {
        if (pen_.style() == Qt::NoPen || isWhite(pen_.color()))
            return;
        // The square root of the area's scaling serves as the scale for widths: stretched by 4 one
        // way and 1 the other, a pen is widened by 2. Cosmetic pens ignore the transform and take
        // at least one device unit.
        const double scale = std::sqrt(std::abs(transform_.determinant()));
        const double units =
            pen_.isCosmetic() ? std::max(pen_.widthF(), 1.0) : std::max(pen_.widthF(), 0.0) * scale;
        // The lower bound keeps a very thin line from reaching record with a width of 0, which
        // would make it a fill.
        record(path, std::max(units * toMm_.m11(), 0.001));
    }

    void record(const QPainterPath &path, double strokeMm) {
        QPainterPath mm = (transform_ * toMm_).map(path);
        // Qt applies the left transform first: painter units to device units, then to millimetres.
        QString d = pathData(mm);
        if (strokeMm == 0)
            d += QLatin1Char('Z');
        Shapes.push_back({d, strokeMm, strokeMm == 0 && path.fillRule() == Qt::OddEvenFill});
        lastRect_.reset();
    }

    QTransform toMm_;
    QTransform transform_;
    QPen pen_;
    QBrush brush_;
    // The last recorded shape's rectangle in millimetres, set only while that shape is a filled
    // rectangle at the back of Shapes; cutOutOfFrame replaces the back on the strength of this.
    std::optional<QRectF> lastRect_;
};

TSvgPathDevice::TSvgPathDevice(const QSizeF &sizeMm, double dotsPerMm)
    : sizeMm_(sizeMm), dotsPerMm_(dotsPerMm), engine_(std::make_unique<TEngine>(dotsPerMm)) {}

// Defined here because the unique_ptr needs the complete TEngine to delete it.
TSvgPathDevice::~TSvgPathDevice() = default;

const std::vector<TSvgPathDevice::TShape> &TSvgPathDevice::Shapes() const {
    return engine_->Shapes;
}

QPaintEngine *TSvgPathDevice::paintEngine() const {
    return engine_.get();
}

int TSvgPathDevice::metric(PaintDeviceMetric metric) const {
    // Rounded to a whole number, as metrics are integers: 10 dots a millimetre give 254 an inch.
    const int ppi = int(std::lround(dotsPerMm_ * Units::MmPerInch));
    switch (metric) {
    case PdmWidth:
        return int(std::lround(sizeMm_.width() * dotsPerMm_));
    case PdmHeight:
        return int(std::lround(sizeMm_.height() * dotsPerMm_));
    case PdmWidthMM:
        return int(std::lround(sizeMm_.width()));
    case PdmHeightMM:
        return int(std::lround(sizeMm_.height()));
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return ppi;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
