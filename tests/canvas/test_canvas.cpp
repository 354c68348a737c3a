// The drawing surface on real bitmaps: which pixels each operation colours, cutting at the
// bitmap's edges, the bitmap's sizes, and the font height that a font size gives.
#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "canvas/LineRaster.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTest>
#include <array>
#include <cmath>
#include <limits>
#include <map>

Q_DECLARE_METATYPE(TPoint)

// Shows points in failed comparisons.
char *toString(const TPoint &p) {
    return qstrdup(QStringLiteral("(%1, %2)").arg(p.X).arg(p.Y).toUtf8().constData());
}

namespace {

constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

constexpr QRgb Black = 0xFF000000;
constexpr QRgb White = 0xFFFFFFFF;
constexpr QRgb Gray = 0xFF808080;
constexpr QRgb Red = 0xFFFF0000;
constexpr QRgb Blue = 0xFF0000FF;
constexpr QRgb Yellow = 0xFFFFFF00;

TColor rgb(QRgb c) {
    return c & 0xFFFFFF;
}

// A white bitmap whose pixel (x, y) reads as a QRgb.
struct Surface {
    Surface(int width, int height) { bitmap.SetSize(width, height); }
    TCanvas &canvas() { return bitmap.Canvas(); }
    QRgb at(int x, int y) const { return bitmap.Image().pixel(x, y); }
    int count(QRgb colour) const {
        int n = 0;
        for (int y = 0; y < bitmap.Height(); ++y)
            for (int x = 0; x < bitmap.Width(); ++x)
                n += at(x, y) == colour;
        return n;
    }
    TBitmap bitmap;
};

QByteArray where(int x, int y) {
    return QStringLiteral("at %1,%2").arg(x).arg(y).toUtf8();
}

} // namespace

class TestCanvas : public QObject {
    Q_OBJECT
private slots:
    void freshSurface();

    void rectangle_data();
    void rectangle();
    void rectanglesMeetingShowADoubleBorder();

    void lineTo_data();
    void lineTo();
    void zeroLengthLineDrawsNothing();

    void polygonVerticesAndFill_data();
    void polygonVerticesAndFill();
    void degeneratePolygonDrawsItsEdges_data();
    void degeneratePolygonDrawsItsEdges();

    void textCellHidesWhatLiesUnder();
    void textDrawsAsThePainterWritesIt_data();
    void textDrawsAsThePainterWritesIt();

    void farDrawingIsCut();
    void segmentRunsFollowTheRoundingRule_data();
    void segmentRunsFollowTheRoundingRule();
    void bitmapHandsOverItsPixels();
    void whiteOverDrawingOnANewBitmap_data();
    void whiteOverDrawingOnANewBitmap();

    void bitmapSizes_data();
    void bitmapSizes();

    void heightForSize_data();
    void heightForSize();
    void fontFollowsTheHeight_data();
    void fontFollowsTheHeight();
    void cellHeightsAWholePixelSizeCannotGive_data();
    void cellHeightsAWholePixelSizeCannotGive();
};

void TestCanvas::freshSurface() {
    TBitmap bitmap(96);
    TCanvas &canvas = bitmap.Canvas();
    QCOMPARE(canvas.PenColor(), clBlack);
    QCOMPARE(canvas.BrushColor(), clWhite);
    QCOMPARE(canvas.FontSize(), 8);
    QCOMPARE(canvas.FontHeight(), -11);
    QCOMPARE(canvas.PixelsPerInch(), 96);
    // Drawing on an empty bitmap does nothing and raises nothing, also where the shapes would
    // straddle its origin.
    for (int width : {0, 10}) {
        bitmap.SetWidth(width);
        canvas.Rectangle(-5, -5, 10, 10);
        canvas.TextOut(-2, -2, "8");
        canvas.MoveTo(-5, -3);
        canvas.LineTo(10, 10);
        const std::array triangle{TPoint{-3, -3}, TPoint{5, 5}, TPoint{-3, 5}};
        canvas.Polygon(triangle);
        QVERIFY(bitmap.Image().isNull());
    }

    bitmap.SetSize(3, 2);
    QCOMPARE(bitmap.Image().size(), QSize(3, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x)
            QCOMPARE(bitmap.Image().pixel(x, y), White);
}

void TestCanvas::rectangle_data() {
    QTest::addColumn<int>("x1");
    QTest::addColumn<int>("y1");
    QTest::addColumn<int>("x2");
    QTest::addColumn<int>("y2");

    QTest::newRow("inside") << 2 << 3 << 10 << 8;
    QTest::newRow("3 x 3: one inner pixel") << 4 << 4 << 7 << 7;
    QTest::newRow("2 x 2: all border") << 4 << 4 << 6 << 6;
    QTest::newRow("one column") << 5 << 2 << 6 << 9;
    QTest::newRow("one pixel") << 5 << 5 << 6 << 6;
    QTest::newRow("no width") << 5 << 2 << 5 << 9;
    QTest::newRow("no height") << 2 << 5 << 9 << 5;
    QTest::newRow("corners swapped") << 10 << 8 << 2 << 3;
    QTest::newRow("across the top-left corner") << -5 << -5 << 5 << 5;
    QTest::newRow("across the bottom-right corner") << 8 << 8 << 20 << 20;
    QTest::newRow("whole coordinate space") << IntMin << IntMin << IntMax << IntMax;
    QTest::newRow("far right, reaching the end") << IntMax - 2 << 0 << IntMax << 5;
}

void TestCanvas::rectangle() {
    QFETCH(int, x1);
    QFETCH(int, y1);
    QFETCH(int, x2);
    QFETCH(int, y2);

    Surface surface(12, 12);
    surface.canvas().SetPenColor(rgb(Red));
    surface.canvas().SetBrushColor(rgb(Blue));
    surface.canvas().Rectangle(x1, y1, x2, y2);
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= x1 && x < x2 && y >= y1 && y < y2;
            const bool border =
                x == x1 || x == std::int64_t{x2} - 1 || y == y1 || y == std::int64_t{y2} - 1;
            const QRgb expected = !inside ? White : border ? Red : Blue;
            QVERIFY2(surface.at(x, y) == expected, where(x, y));
        }
    }
}

void TestCanvas::rectanglesMeetingShowADoubleBorder() {
    Surface surface(12, 12);
    surface.canvas().Rectangle(0, 0, 10, 5);
    surface.canvas().Rectangle(0, 5, 10, 10);
    for (int x = 1; x < 9; ++x) {
        QCOMPARE(surface.at(x, 3), White);
        QCOMPARE(surface.at(x, 4), Black);
        QCOMPARE(surface.at(x, 5), Black);
        QCOMPARE(surface.at(x, 6), White);
    }
    QCOMPARE(surface.at(10, 5), White);
}

void TestCanvas::lineTo_data() {
    QTest::addColumn<TPoint>("from");
    QTest::addColumn<TPoint>("to");

    QTest::newRow("right") << TPoint{2, 5} << TPoint{17, 5};
    QTest::newRow("left") << TPoint{17, 5} << TPoint{2, 5};
    QTest::newRow("down") << TPoint{5, 2} << TPoint{5, 17};
    QTest::newRow("up") << TPoint{5, 17} << TPoint{5, 2};
    QTest::newRow("diagonal down right") << TPoint{2, 3} << TPoint{16, 17};
    QTest::newRow("diagonal up left") << TPoint{16, 17} << TPoint{2, 3};
    QTest::newRow("shallow down left") << TPoint{18, 2} << TPoint{1, 9};
    QTest::newRow("shallow up right") << TPoint{1, 9} << TPoint{18, 2};
    QTest::newRow("steep down") << TPoint{3, 1} << TPoint{9, 18};
    QTest::newRow("steep up") << TPoint{9, 18} << TPoint{3, 1};
    QTest::newRow("into the edge") << TPoint{0, 0} << TPoint{19, 19};
}

void TestCanvas::lineTo() {
    QFETCH(TPoint, from);
    QFETCH(TPoint, to);

    Surface surface(20, 20);
    surface.canvas().MoveTo(from.X, from.Y);
    surface.canvas().LineTo(to.X, to.Y);
    QCOMPARE(surface.canvas().PenPos(), to);

    QCOMPARE(surface.at(from.X, from.Y), Black);
    QCOMPARE(surface.at(to.X, to.Y), White);
    // One pixel for every step along the longer axis, the end point left out, each within half
    // a unit of the true line.
    const int dx = to.X - from.X, dy = to.Y - from.Y;
    const int steps = std::max(std::abs(dx), std::abs(dy));
    QCOMPARE(surface.count(Black), steps);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            if (surface.at(x, y) == White)
                continue;
            QVERIFY2(surface.at(x, y) == Black, where(x, y));
            const double cross = double(x - from.X) * dy - double(y - from.Y) * dx;
            QVERIFY2(std::abs(cross) <= 0.5 * steps + 1e-9, where(x, y));
        }
    }
}

void TestCanvas::zeroLengthLineDrawsNothing() {
    Surface surface(10, 10);
    surface.canvas().MoveTo(4, 4);
    surface.canvas().LineTo(4, 4);
    QCOMPARE(surface.count(White), 100);
}

void TestCanvas::polygonVerticesAndFill_data() {
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<TPoint>("inside");

    // Qt's own outline of this one misses its last vertex.
    QTest::newRow("rod triangle") << QList<TPoint>{{30, 0}, {0, 60}, {30, 48}} << TPoint{20, 36};
    QTest::newRow("second rod triangle")
        << QList<TPoint>{{30, 48}, {0, 84}, {30, 168}} << TPoint{20, 100};
    QTest::newRow("clockwise") << QList<TPoint>{{2, 2}, {37, 10}, {5, 60}} << TPoint{12, 20};
    QTest::newRow("quadrilateral")
        << QList<TPoint>{{3, 3}, {35, 5}, {33, 70}, {6, 66}} << TPoint{20, 35};
}

void TestCanvas::polygonVerticesAndFill() {
    QFETCH(QList<TPoint>, points);
    QFETCH(TPoint, inside);

    Surface surface(40, 170);
    surface.canvas().SetBrushColor(clGray);
    surface.canvas().Polygon(points);
    for (const TPoint &p : points)
        QVERIFY2(surface.at(p.X, p.Y) == Black, where(p.X, p.Y));
    QCOMPARE(surface.at(inside.X, inside.Y), Gray);
    // Nothing but outline and fill, and no fill outside the figure.
    QCOMPARE(surface.count(Black) + surface.count(Gray) + surface.count(White), 40 * 170);
    auto cross = [](TPoint a, TPoint b, int x, int y) {
        return std::int64_t{b.X - a.X} * (y - a.Y) - std::int64_t{b.Y - a.Y} * (x - a.X);
    };
    const std::int64_t turn = cross(points[0], points[1], points[2].X, points[2].Y);
    for (int y = 0; y < 170; ++y) {
        for (int x = 0; x < 40; ++x) {
            if (surface.at(x, y) != Gray)
                continue;
            for (qsizetype i = 0; i < points.size(); ++i)
                QVERIFY2(cross(points[i], points[(i + 1) % points.size()], x, y) * turn >= 0,
                         where(x, y));
        }
    }
    // Every edge is closed: walking along it, each step meets a pen-coloured pixel.
    for (qsizetype i = 0; i < points.size(); ++i) {
        const TPoint a = points[i], b = points[(i + 1) % points.size()];
        const int steps = std::max(std::abs(b.X - a.X), std::abs(b.Y - a.Y));
        for (int s = 0; s <= steps; ++s) {
            const int x = int(std::lround(a.X + double(b.X - a.X) * s / steps));
            const int y = int(std::lround(a.Y + double(b.Y - a.Y) * s / steps));
            bool near = false;
            for (int ny = y - 1; ny <= y + 1; ++ny)
                for (int nx = x - 1; nx <= x + 1; ++nx)
                    near = near || (nx >= 0 && nx < 40 && ny >= 0 && ny < 170 &&
                                    surface.at(nx, ny) == Black);
            QVERIFY2(near, where(x, y));
        }
    }
}

void TestCanvas::degeneratePolygonDrawsItsEdges_data() {
    QTest::addColumn<QList<TPoint>>("points");
    QTest::addColumn<QList<TPoint>>("marked"); // every pixel in the pen colour
    QTest::addColumn<int>("count");

    // clang-format off
    QTest::newRow("one point")
        << QList<TPoint>{{5, 5}, {5, 5}, {5, 5}} << QList<TPoint>{{5, 5}} << 1;
    QTest::newRow("flat horizontal")
        << QList<TPoint>{{2, 2}, {10, 2}, {6, 2}} << QList<TPoint>{{2, 2}, {6, 2}, {10, 2}} << 9;
    QTest::newRow("flat vertical")
        << QList<TPoint>{{3, 1}, {3, 12}, {3, 1}} << QList<TPoint>{{3, 1}, {3, 12}} << 12;
    QTest::newRow("flat slanted")
        << QList<TPoint>{{30, 4}, {0, 16}, {30, 4}} << QList<TPoint>{{30, 4}, {0, 16}} << 31;
    // clang-format on
}

void TestCanvas::degeneratePolygonDrawsItsEdges() {
    QFETCH(QList<TPoint>, points);
    QFETCH(QList<TPoint>, marked);
    QFETCH(int, count);

    Surface surface(40, 20);
    surface.canvas().SetBrushColor(clGray);
    surface.canvas().Polygon(points);
    for (const TPoint &p : marked)
        QVERIFY2(surface.at(p.X, p.Y) == Black, where(p.X, p.Y));
    QCOMPARE(surface.count(Black), count);
    QCOMPARE(surface.count(Gray), 0);
}

void TestCanvas::textCellHidesWhatLiesUnder() {
    Surface surface(60, 40);
    TCanvas &canvas = surface.canvas();
    canvas.SetFontSize(-12);
    canvas.SetPenColor(rgb(Red));
    for (int y : {10, 20}) {
        canvas.MoveTo(0, y);
        canvas.LineTo(60, y);
    }
    canvas.MoveTo(25, 0);
    canvas.LineTo(25, 40);
    canvas.SetBrushColor(rgb(Yellow));

    // The cell reaches over both horizontal lines and the vertical one.
    const int left = 21, top = 8;
    const int width = canvas.TextWidth("8"), height = canvas.TextHeight("8");
    QCOMPARE(height, canvas.TextHeight("Index"));
    QVERIFY(left + width > 25 && top + height > 20);
    canvas.TextOut(left, top, "8");

    int ink = 0;
    for (int y = top; y < top + height; ++y) {
        for (int x = left; x < left + width; ++x) {
            const QRgb c = surface.at(x, y);
            QVERIFY2(c == Yellow || c == Black, where(x, y));
            ink += c == Black;
        }
    }
    QVERIFY(ink > 0);
    // Just outside the cell the lines stand as they were.
    QCOMPARE(surface.at(left - 1, 10), Red);
    QCOMPARE(surface.at(left + width, 10), Red);
    QCOMPARE(surface.at(25, top - 1), Red);
    QCOMPARE(surface.at(25, top + height), Red);
    QCOMPARE(surface.count(Yellow) + surface.count(Black), width * height);
}

void TestCanvas::textDrawsAsThePainterWritesIt_data() {
    QTest::addColumn<int>("pixelSize");
    for (int size : {1,  8,   11,  13,  16,  30,  58,  64,  65,  69, 80,
                     92, 100, 125, 132, 173, 200, 201, 224, 256, 257})
        QTest::addRow("%d pixels", size) << size;
}

void TestCanvas::textDrawsAsThePainterWritesIt() {
    // The canvas keeps the ink of texts between uses; they must come out exactly as the painter
    // writes them afresh, with the baseline at the cell's top plus the ascent, also where the
    // bitmap's edges cut them.
    QFETCH(int, pixelSize);
    // At 72 per inch a size in points is a size in pixels.
    TBitmap bitmap(72);
    bitmap.SetSize(420, 6 * 330);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetFontSize(pixelSize);
    const QFont font = static_cast<TPainterCanvas &>(canvas).Font();
    QCOMPARE(font.pixelSize(), pixelSize);
    const QStringList texts{"0", "8", "Index", "-2", "0", "8"};
    // One text a line, the cells apart.
    const int lineHeight = canvas.TextHeight("0") + 2;
    // Whole, cut at the left, cut at the right, cut at the top, and again at an odd place.
    const int width = canvas.TextWidth("Index");
    const QList<QPoint> places{{5, 7}, {-width / 2, 3}, {420 - width / 2, 4}, {6, -lineHeight / 2},
                               {7, 9}, {-3, -1}};
    QImage expected(420, 6 * 330, QImage::Format_RGB32);
    expected.fill(Qt::white);
    {
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        const QFontMetrics metrics(font, &expected);
        // Twice, so that the canvas's second time comes from what its first kept.
        for (int pass = 0; pass < 2; ++pass)
            for (int i = 0; i < texts.size(); ++i) {
                const QPoint cell = places[i] + QPoint(0, lineHeight * i);
                painter.fillRect(
                    QRect(cell, QSize(metrics.horizontalAdvance(texts[i]), metrics.height())),
                    Qt::white);
                painter.drawText(QPointF(cell.x(), cell.y() + metrics.ascent()), texts[i]);
            }
    }
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < texts.size(); ++i)
            canvas.TextOut(places[i].x(), places[i].y() + lineHeight * i, texts[i]);
    QCOMPARE(bitmap.Image(), expected);
}

void TestCanvas::farDrawingIsCut() {
    Surface surface(20, 20);
    TCanvas &canvas = surface.canvas();

    // The diagonal through the whole coordinate space crosses the bitmap at x = y.
    canvas.MoveTo(IntMin, IntMin);
    canvas.LineTo(IntMax, IntMax);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(surface.at(i, i), Black);
    QCOMPARE(surface.count(Black), 20);

    // Axis lines from one end of the range to the other.
    canvas.SetPenColor(rgb(Red));
    canvas.MoveTo(IntMin, 5);
    canvas.LineTo(IntMax, 5);
    canvas.MoveTo(7, IntMax);
    canvas.LineTo(7, IntMin);
    for (int i = 0; i < 20; ++i) {
        QCOMPARE(surface.at(i, 5), Red);
        QCOMPARE(surface.at(7, i), Red);
    }

    // A triangle whose vertical edge stands at x = 12: gray on its left, untouched on its right.
    Surface triangle(20, 20);
    triangle.canvas().SetBrushColor(clGray);
    const std::array points{TPoint{12, IntMin}, TPoint{12, IntMax}, TPoint{IntMin, 0}};
    triangle.canvas().Polygon(points);
    for (int y = 0; y < 20; ++y) {
        QCOMPARE(triangle.at(12, y), Black);
        QCOMPARE(triangle.at(11, y), Gray);
        QCOMPARE(triangle.at(0, y), Gray);
        QCOMPARE(triangle.at(13, y), White);
    }

    // A far rectangle, texts at the ends of the range and a triangle wholly outside leave
    // nothing.
    Surface nothing(20, 20);
    TCanvas &far = nothing.canvas();
    far.Rectangle(IntMax - 10, IntMax - 10, IntMax, IntMax);
    far.Rectangle(IntMin, IntMin, IntMin + 10, IntMin + 10);
    for (TPoint p : {TPoint{IntMax, IntMax}, TPoint{IntMin, IntMin}, TPoint{IntMax, 0},
                     TPoint{0, IntMin}, TPoint{IntMin, 5}})
        far.TextOut(p.X, p.Y, "Index");
    const std::array outside{TPoint{IntMax, IntMax}, TPoint{IntMax - 5, IntMax},
                             TPoint{IntMax, IntMax - 100}};
    far.Polygon(outside);
    far.MoveTo(IntMin, IntMax);
    far.LineTo(-1, IntMax);
    QCOMPARE(nothing.count(White), 400);
}

void TestCanvas::segmentRunsFollowTheRoundingRule_data() {
    QTest::addColumn<TPoint>("from");
    QTest::addColumn<TPoint>("to");
    QTest::newRow("shallow") << TPoint{0, 0} << TPoint{37, 5};
    QTest::newRow("shallow backwards") << TPoint{37, 5} << TPoint{0, 0};
    QTest::newRow("steep, falling") << TPoint{30, 0} << TPoint{0, 217};
    QTest::newRow("halves") << TPoint{0, 0} << TPoint{40, 20};
    QTest::newRow("diagonal") << TPoint{50, 3} << TPoint{3, 50};
    QTest::newRow("one step") << TPoint{4, 4} << TPoint{5, 60};
    QTest::newRow("across the range") << TPoint{IntMin, IntMin + 7} << TPoint{IntMax, IntMax - 3};
    QTest::newRow("steep across the range") << TPoint{-3, IntMax} << TPoint{9, IntMin};
}

void TestCanvas::segmentRunsFollowTheRoundingRule() {
    // The runs stepped along the segment give, for each step of the longer axis inside the clip,
    // the other coordinate of the true line rounded with halves upwards, worked out here afresh
    // for every pixel.
    QFETCH(TPoint, from);
    QFETCH(TPoint, to);
    const TRect clip{-10, -10, 90, 230};
    __extension__ using Wide = __int128;
    const bool steep =
        std::abs(std::int64_t{to.Y} - from.Y) > std::abs(std::int64_t{to.X} - from.X);
    auto major = [&](std::int64_t x, std::int64_t y) { return steep ? y : x; };
    auto minor = [&](std::int64_t x, std::int64_t y) { return steep ? x : y; };
    const std::int64_t m0 = major(from.X, from.Y), n0 = minor(from.X, from.Y);
    const std::int64_t run = major(to.X, to.Y) - m0, rise = minor(to.X, to.Y) - n0;
    auto expectedMinor = [&](std::int64_t m) {
        // floor((m - m0) * rise / run + 1/2)
        const Wide num = 2 * Wide(m - m0) * rise + run, den = 2 * Wide(run);
        Wide q = num / den;
        if (num % den != 0 && ((num < 0) != (den < 0)))
            --q;
        return std::int64_t(q);
    };
    for (bool withEnd : {false, true}) {
        std::map<std::int64_t, std::int64_t> drawn; // major -> minor
        RasterizeSegment(from, to, withEnd, clip, [&](const TPixelRun &r) {
            for (std::int64_t y = r.Y1; y < r.Y2; ++y)
                for (std::int64_t x = r.X1; x < r.X2; ++x)
                    QVERIFY2(drawn.emplace(major(x, y), minor(x, y)).second, "a pixel twice");
        });
        const std::int64_t low = steep ? clip.Top : clip.Left;
        const std::int64_t high = steep ? clip.Bottom : clip.Right;
        const std::int64_t last = major(to.X, to.Y) - (withEnd ? 0 : (run > 0 ? 1 : -1));
        std::size_t expectedCount = 0;
        for (std::int64_t m = low; m < high; ++m) {
            if (m < std::min(m0, last) || m > std::max(m0, last))
                continue;
            const std::int64_t n = n0 + expectedMinor(m);
            const bool inClip =
                (steep ? n >= clip.Left && n < clip.Right : n >= clip.Top && n < clip.Bottom);
            if (!inClip)
                continue;
            ++expectedCount;
            QVERIFY2(drawn.count(m) && drawn[m] == n, qPrintable(QString::number(m)));
        }
        QCOMPARE(drawn.size(), expectedCount);
    }
}

void TestCanvas::bitmapHandsOverItsPixels() {
    TBitmap drawn;
    drawn.SetSize(30, 20);
    drawn.Canvas().Rectangle(2, 3, 12, 9);
    const QImage before = drawn.Image().copy();

    TBitmap taker;
    taker.Assign(std::move(drawn));
    QCOMPARE(taker.Width(), 30);
    QCOMPARE(taker.Image(), before);
    QCOMPARE(drawn.Width(), 0);
    QVERIFY(drawn.Image().isNull());
    // The taker draws on its pixels; the given-up bitmap is empty and draws nothing.
    taker.Canvas().Rectangle(20, 0, 30, 20);
    drawn.Canvas().Rectangle(0, 0, 5, 5);
    QCOMPARE(taker.Image().pixel(25, 0), Black);

    TBitmap copy;
    copy.Assign(taker);
    taker.Canvas().SetBrushColor(rgb(Red));
    taker.Canvas().Rectangle(0, 0, 30, 20);
    QCOMPARE(copy.Image().pixel(25, 0), Black);
    QCOMPARE(copy.Image().pixel(5, 5), White);

    const QImage pixels = copy.TakeImage();
    QCOMPARE(pixels.pixel(25, 0), Black);
    QVERIFY(copy.Image().isNull());
    QCOMPARE(copy.Height(), 0);
}

void TestCanvas::whiteOverDrawingOnANewBitmap_data() {
    QTest::addColumn<int>("fontSize");
    QTest::newRow("text from its kept ink") << -12;
    QTest::newRow("text the painter draws") << -90;
}

void TestCanvas::whiteOverDrawingOnANewBitmap() {
    // A new bitmap skips fills in its own colour where nothing was drawn yet: whatever was drawn,
    // by the canvas or by the painter, a white rectangle over it must still whiten it.
    QFETCH(int, fontSize);
    Surface surface(300, 200);
    TCanvas &canvas = surface.canvas();
    canvas.SetFontSize(fontSize);
    canvas.SetBrushColor(clGray);
    const std::array triangle{TPoint{150, 3}, TPoint{3, 120}, TPoint{290, 190}};
    canvas.Polygon(triangle);
    canvas.SetBrushColor(rgb(Yellow));
    canvas.TextOut(40, 30, "80");
    canvas.SetPenColor(rgb(Red));
    canvas.MoveTo(0, 199);
    canvas.LineTo(299, 0);
    QVERIFY(surface.count(Gray) > 5000 && surface.count(Yellow) > 100 && surface.count(Red) > 250);

    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(0, 0, 300, 200);
    QCOMPARE(surface.count(Black), 2 * 300 + 2 * 198);
    QCOMPARE(surface.count(White), 298 * 198);
}

void TestCanvas::bitmapSizes_data() {
    QTest::addColumn<qint64>("width");
    QTest::addColumn<qint64>("height");
    QTest::addColumn<bool>("refused");

    QTest::newRow("ordinary") << qint64(30) << qint64(20) << false;
    QTest::newRow("no width") << qint64(0) << qint64(20) << false;
    QTest::newRow("no height") << qint64(30) << qint64(0) << false;
    QTest::newRow("nothing") << qint64(0) << qint64(0) << false;
    QTest::newRow("negative width") << qint64(-1) << qint64(20) << true;
    QTest::newRow("negative height") << qint64(30) << qint64(-5) << true;
    QTest::newRow("too many pixels") << qint64(100000) << qint64(100000) << true;
    QTest::newRow("too tall") << qint64(1) << qint64(TBitmap::MaxPixels + 1) << true;
    QTest::newRow("beyond 32 bits, no height") << qint64(1) << (qint64(1) << 33) << true;
    QTest::newRow("beyond 32 bits, no width") << (qint64(1) << 40) << qint64(0) << true;
}

void TestCanvas::bitmapSizes() {
    QFETCH(qint64, width);
    QFETCH(qint64, height);
    QFETCH(bool, refused);

    TBitmap bitmap;
    bitmap.SetSize(7, 5);
    bitmap.Canvas().Rectangle(0, 0, 7, 5);
    const QImage before = bitmap.Image();
    try {
        bitmap.SetSize(width, height);
        QVERIFY(!refused);
        QCOMPARE(qint64(bitmap.Width()), width);
        QCOMPARE(qint64(bitmap.Height()), height);
        QCOMPARE(bitmap.Image().isNull(), width == 0 || height == 0);
        if (!bitmap.Image().isNull()) {
            // The old pixels stay, the new ones take the brush colour.
            QCOMPARE(bitmap.Image().size(), QSize(int(width), int(height)));
            QCOMPARE(bitmap.Image().pixel(0, 0), Black);
            QCOMPARE(bitmap.Image().pixel(int(width) - 1, int(height) - 1), White);
        }
    } catch (const EOutOfResources &error) {
        QVERIFY2(refused, qPrintable(error.Message()));
        QVERIFY(!error.Message().isEmpty());
        QCOMPARE(bitmap.Width(), 7);
        QCOMPARE(bitmap.Height(), 5);
        QCOMPARE(bitmap.Image(), before);
    }
}

void TestCanvas::heightForSize_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("height");

    QTest::newRow("8 pt at 96") << 8 << 96 << -11;
    QTest::newRow("10 pt at 96") << 10 << 96 << -13;
    QTest::newRow("-12 at 96: cell 16") << -12 << 96 << 16;
    QTest::newRow("-9 at 120") << -9 << 120 << 15;
    QTest::newRow("-10 at 120: 16.67 up") << -10 << 120 << 17;
    QTest::newRow("4 at 120: 6.67 up") << 4 << 120 << -7;
    QTest::newRow("2 at 120: 3.33 down") << 2 << 120 << -3;
    QTest::newRow("-1 at 600") << -1 << 600 << 8;
    QTest::newRow("0") << 0 << 600 << 0;
    QTest::newRow("half, away from zero") << 3 << 12 << -1;
    QTest::newRow("negative half, away from zero") << -3 << 12 << 1;
    QTest::newRow("largest size") << IntMax << 96 << IntMin;
    QTest::newRow("smallest size") << IntMin << 96 << IntMax;
}

void TestCanvas::heightForSize() {
    QFETCH(int, size);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, height);
    QCOMPARE(TCanvas::HeightForSize(size, pixelsPerInch), height);
}

void TestCanvas::fontFollowsTheHeight_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pixelsPerInch");

    for (int ppi : {96, 120, 600})
        for (int size : {8, 10, 1, 0, -1, -12, -24, -99})
            QTest::addRow("%d at %d ppi", size, ppi) << size << ppi;
    QTest::newRow("huge em") << 100000 << 96;
    QTest::newRow("huge cell") << -100000 << 96;
}

// A negative device height is the em height, a positive one the cell (ascent + descent), and
// 0 the default of 8 points; pixel sizes keep the bitmap's resolution out of it.
void TestCanvas::fontFollowsTheHeight() {
    QFETCH(int, size);
    QFETCH(int, pixelsPerInch);

    TBitmap bitmap(pixelsPerInch);
    bitmap.SetSize(4, 4);
    auto &canvas = static_cast<TPainterCanvas &>(bitmap.Canvas());
    canvas.SetFontSize(size);
    QCOMPARE(canvas.FontSize(), size);
    const int height = TCanvas::HeightForSize(size, pixelsPerInch);
    QCOMPARE(canvas.FontHeight(), height);

    const QFont font = canvas.Font();
    QCOMPARE(canvas.TextHeight("0"), QFontMetrics(font).height());
    if (height < 0) {
        QCOMPARE(font.pixelSize(), std::min(-height, TPainterCanvas::MaxPixelSize));
    } else if (height > 0) {
        const int cell = std::min(height, TPainterCanvas::MaxPixelSize);
        QFont larger = font;
        larger.setPixelSize(font.pixelSize() + 1);
        QVERIFY(font.pixelSize() == 1 || canvas.TextHeight("0") <= cell);
        QVERIFY(QFontMetrics(larger).height() > cell);
    } else {
        QCOMPARE(font.pixelSize(), -TCanvas::HeightForSize(8, pixelsPerInch));
    }
}

void TestCanvas::cellHeightsAWholePixelSizeCannotGive_data() {
    QTest::addColumn<int>("cellHeight");
    for (int height = 1; height <= 300; ++height)
        QTest::addRow("%d", height) << height;
}

void TestCanvas::cellHeightsAWholePixelSizeCannotGive() {
    // A font asked for a cell h high takes the largest pixel size whose cell is no higher. Some
    // heights no whole pixel size of the typeface gives (8, 13 and 92 among them); nor does any
    // fractional size, since Qt rounds sizes to whole pixels before the typeface is scaled, so
    // those cells are one unit short. Should a fractional size ever give the height, the canvas
    // would have to use it: this test then fails.
    QFETCH(int, cellHeight);
    // At 72 per inch, size -h asks for a cell h high.
    TBitmap bitmap(72);
    bitmap.SetSize(4, 4);
    TCanvas &canvas = bitmap.Canvas();
    canvas.SetFontSize(-cellHeight);
    QCOMPARE(canvas.FontHeight(), cellHeight);
    const int cell = canvas.TextHeight("0");
    QVERIFY(cell <= cellHeight);

    QFont probe = static_cast<TPainterCanvas &>(canvas).Font();
    const int pixelSize = probe.pixelSize();
    auto cellAt = [&](int size) {
        probe.setPixelSize(size);
        return QFontMetrics(probe, &bitmap.Image()).height();
    };
    QCOMPARE(cellAt(pixelSize), cell);
    QVERIFY(cellAt(pixelSize + 1) > cellHeight);
    if (cell == cellHeight)
        return;
    // Between the two whole sizes, in sixteenths of a pixel (points at the image's resolution).
    const int dpi = bitmap.Image().logicalDpiY();
    for (int sixteenth = 1; sixteenth < 16; ++sixteenth) {
        QFont fractional = probe;
        fractional.setPointSizeF((pixelSize + sixteenth / 16.0) * 72.0 / dpi);
        QVERIFY2(
            QFontMetrics(fractional, &bitmap.Image()).height() != cellHeight,
            qPrintable(
                QStringLiteral("%1 pixels give the height").arg(pixelSize + sixteenth / 16.0)));
    }
}

QTEST_MAIN(TestCanvas)
#include "test_canvas.moc"
