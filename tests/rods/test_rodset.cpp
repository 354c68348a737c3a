// The rods: the operations of one box and of a full set on a recording surface, what each box
// shows, the automatic font size, and boxes whose measures leave the range of normal use.
#include "support/RecordingCanvas.h"
#include "support/RodSets.h"

#include "canvas/Bitmap.h"
#include "canvas/Errors.h"
#include "rods/RodSet.h"

#include <QSet>
#include <QTest>
#include <array>
#include <limits>

using Kind = RecordingCanvas::Kind;

namespace {

// The limits of int, from which the overflow cases build products and edges that land exactly on
// the last representable value or just past it.
constexpr int IntMax = std::numeric_limits<int>::max();
constexpr int IntMin = std::numeric_limits<int>::min();

// A triangle as "first-last>tip": it covers rows first to last and points at row tip.
struct Triangle {
    // Both row numbers are inclusive, and the tip is a row number too. The tip need not lie
    // between first and last, nor inside the box: it is 3 for a box with rows 0 to 2, and -1 for a
    // negative product.
    int first, last, tip;
};

// Splits at '>' before '-', so a tip may carry a minus sign: "0-2>-1" gives rows 0 to 2 and tip
// -1. First and last cannot be negative. Both separators must be present, since the parts are
// indexed unchecked; an empty text has to be kept out by the caller.
Triangle parseTriangle(const QString &text) {
    const QStringList sides = text.split('>');
    const QStringList rows = sides[0].split('-');
    return {rows[0].toInt(), rows[1].toInt(), sides[1].toInt()};
}

// The polygon that DrawBox draws for a triangle, in a box at (0, 0) that is 40 wide (divider at
// 30) with rows 24 high.
QString trianglePolygon(const Triangle &t) {
    // The base runs along the divider from the top of row first to the bottom of row last, hence
    // the + 1, and the tip sits on the left edge at the middle of its row. "0-1>2" gives 30,0 0,60
    // 30,48, as 2 * 24 + 12 is 60.
    return QStringLiteral("polygon 30,%1 0,%2 30,%3")
        .arg(t.first * 24)
        .arg(t.tip * 24 + 12)
        .arg((t.last + 1) * 24);
}

QImage whiteImage(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    // A QImage made from a size and a format holds uninitialised pixels, so the fill is what makes
    // it white.
    image.fill(Qt::white);
    return image;
}

} // namespace

// Qt Test runs each private slot as a test; one with a partner named with _data runs once for each
// row the partner adds. The class holds no fields, so the tests share no state and each builds its
// own canvas and rod set.
class TestRodSet : public QObject {
    Q_OBJECT
private slots:
    void newRodSetIsAllZero();

    void boxStepByStep();
    void boxContents_data();
    void boxContents();
    void everyBoxOfASetPointsAtItsCarry();
    void emptyBoxDrawsOnlyASegment();
    void narrowRodCentresTextsTowardZero();

    void fullSetCounts();
    void fullSetLayout_data();
    void fullSetLayout();
    void fullSetTextsAndIndexRod();

    void automaticFontSize_data();
    void automaticFontSize();

    void surfaceStateLeftBehind();

    void overflowIsRefused_data();
    void overflowIsRefused();
    void largestPositionsStillDraw();

    void hugeIndexDrawsWhatCanBeSeen_data();
    void hugeIndexDrawsWhatCanBeSeen();
};

void TestRodSet::newRodSetIsAllZero() {
    // Declared without braces, so the zeros have to come from the type itself. A FontSize of 0 has
    // a meaning of its own: it selects the automatic size.
    const TRodSet rods;
    QCOMPARE(rods.RodWidth, 0);
    QCOMPARE(rods.UnitHeight, 0);
    QCOMPARE(rods.FontSize, 0);
    QCOMPARE(rods.RodGap, 0);
}

void TestRodSet::boxStepByStep() {
    RecordingCanvas canvas;
    // Colours other than those a box uses, so the log shows that DrawBox sets its own pen and
    // brush. Clear then drops these two operations from the log.
    canvas.SetPenColor(0xFF0000);
    canvas.SetBrushColor(0x00FF00);
    canvas.Clear();
    RodSetWith({.RodWidth = 40, .UnitHeight = 24}).DrawBox(4, 7, TPoint{0, 0}, canvas);
    // 4 x 7 is 28, so the column starts at 8 and the first tip is in row 2. After 9 the digits
    // wrap, and rows 2 to 6 get a second triangle with its tip one row lower. A digit is 7 wide
    // and 16 high here: (10 - 7) / 2 puts it 1 right of the divider at 30, and (24 - 16) / 2 puts
    // it 4 below its row's top.
    const QStringList expected{
        "pen black",
        "brush white",
        "rect 0,0 40,168",
        "move 30,0",
        "line 30,168",
        "text 31,4 8",
        "text 31,28 9",
        "text 31,52 0",
        "text 31,76 1",
        "text 31,100 2",
        "text 31,124 3",
        "text 31,148 4",
        "brush gray",
        "polygon 30,0 0,60 30,48",
        "polygon 30,48 0,84 30,168",
        "brush white",
    };
    QCOMPARE(canvas.Log(), expected);
}

void TestRodSet::boxContents_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("index");
    // The digits from the top row down, separated by spaces. An empty secondTriangle means that
    // the box must draw one triangle and no more.
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("firstTriangle");
    QTest::addColumn<QString>("secondTriangle");

    // clang-format off
    QTest::newRow("0 x 1") << 0 << 1 << "0" << "0-0>0" << "";
    // The product 10 ends in 0, so five rows reach only 4 and nothing wraps: one triangle,
    // pointing at row 1, the tens digit.
    QTest::newRow("2 x 5") << 2 << 5 << "0 1 2 3 4" << "0-4>1" << "";
    QTest::newRow("3 x 4") << 3 << 4 << "2 3 4 5" << "0-3>1" << "";
    QTest::newRow("4 x 7") << 4 << 7 << "8 9 0 1 2 3 4" << "0-1>2" << "2-6>3";
    QTest::newRow("5 x 9") << 5 << 9 << "5 6 7 8 9 0 1 2 3" << "0-4>4" << "5-8>5";
    QTest::newRow("6 x 6") << 6 << 6 << "6 7 8 9 0 1" << "0-3>3" << "4-5>4";
    QTest::newRow("7 x 8") << 7 << 8 << "6 7 8 9 0 1 2 3" << "0-3>5" << "4-7>6";
    // 72 starts the column at 2, which leaves eight rows up to 9. The ninth wraps to 0, so the
    // second triangle covers a single row.
    QTest::newRow("8 x 9") << 8 << 9 << "2 3 4 5 6 7 8 9 0" << "0-7>7" << "8-8>8";
    // 81 starts at 1 and the ninth row shows exactly 9. This is the boundary case: the column is
    // full to the last digit before a wrap, and there is still one triangle.
    QTest::newRow("9 x 9") << 9 << 9 << "1 2 3 4 5 6 7 8 9" << "0-8>8" << "";
    QTest::newRow("3 x 9") << 3 << 9 << "7 8 9 0 1 2 3 4 5" << "0-2>2" << "3-8>3";
    // Outside normal use the same formulas hold.
    QTest::newRow("digit 12: tip below the box") << 12 << 3 << "6 7 8" << "0-2>3" << "";
    // The product is -12. Division truncates toward zero, so the remainder is -2 and the carry -1:
    // the column counts -2, -1, 0, and the tip lies at -1 * 24 + 12 = -12, above the box.
    QTest::newRow("digit -4: minus signs, tip above") << -4 << 3 << "-2 -1 0" << "0-2>-1" << "";
    // 16 starts at 6 and wraps at row 4. The digits wrap again at row 14, but the second triangle
    // runs on to row 15 with its tip still in row 2, so there are never more than two triangles.
    QTest::newRow("index 16: one wrap only")
        << 1 << 16 << "6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1" << "0-3>1" << "4-15>2";
    // clang-format on
}

void TestRodSet::boxContents() {
    QFETCH(int, digit);
    QFETCH(int, index);
    QFETCH(QString, column);
    QFETCH(QString, firstTriangle);
    QFETCH(QString, secondTriangle);

    RecordingCanvas canvas;
    RodSetWith({.RodWidth = 40, .UnitHeight = 24}).DrawBox(digit, index, TPoint{0, 0}, canvas);

    QStringList texts;
    const auto textOps = canvas.OfKind(Kind::TextOut);
    for (qsizetype k = 0; k < textOps.size(); ++k) {
        texts << textOps[k].text;
        // The texts are checked in drawing order, each at its own row's height, so a column drawn
        // in another order fails even when it shows the right digits.
        QCOMPARE(textOps[k].point.Y, 4 + 24 * int(k));
    }
    QCOMPARE(texts.join(' '), column);

    QStringList polygons;
    for (const auto &op : canvas.OfKind(Kind::Polygon))
        polygons << op.ToString();
    QStringList expected{trianglePolygon(parseTriangle(firstTriangle))};
    if (!secondTriangle.isEmpty())
        expected << trianglePolygon(parseTriangle(secondTriangle));
    // Comparing whole lists checks the number and the order of the triangles as well as their
    // corners.
    QCOMPARE(polygons, expected);
}

// Across the 90 boxes of a set, row k of box n on rod d shows (d n + k) rem 10, and the
// triangle over it points at row (d n + k) div 10.
void TestRodSet::everyBoxOfASetPointsAtItsCarry() {
    // The {digit, index} pairs whose column passes 9, which happens when the last digit of the
    // product plus the index is more than 10. 2 x 4 gives 8 + 4 = 12 and wraps; 5 x 5 gives 5 + 5
    // = 10, ends on 9 and does not.
    const QSet<QPair<int, int>> twoTriangles{
        {1, 6}, {1, 7}, {1, 8}, {1, 9}, {2, 4}, {2, 7}, {2, 8}, {2, 9}, {3, 3}, {3, 6},
        {3, 8}, {3, 9}, {4, 7}, {4, 9}, {5, 7}, {5, 9}, {6, 3}, {6, 6}, {6, 8}, {6, 9},
        {7, 4}, {7, 7}, {7, 8}, {7, 9}, {8, 6}, {8, 7}, {8, 8}, {8, 9}};
    // A set silently drops duplicates, so the size check catches a pair entered twice in the list
    // above.
    QCOMPARE(twoTriangles.size(), 28);

    const TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24});
    QSet<QPair<int, int>> found;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int index = 1; index <= 9; ++index) {
            // Names the box in the failure messages, since all 90 boxes are checked within one
            // test function.
            const QByteArray box = QStringLiteral("%1 x %2").arg(digit).arg(index).toUtf8();
            RecordingCanvas canvas;
            rods.DrawBox(digit, index, TPoint{0, 0}, canvas);
            const auto texts = canvas.OfKind(Kind::TextOut);
            const auto triangles = canvas.OfKind(Kind::Polygon);
            QVERIFY2(texts.size() == index, box);
            QVERIFY2(triangles.size() == 1 || triangles.size() == 2, box);
            if (triangles.size() == 2)
                found.insert({digit, index});
            for (int k = 0; k < index; ++k) {
                const int value = digit * index + k;
                QVERIFY2(texts[k].text == QString::number(value % 10), box);
                // Row k lies under the triangle whose base, on the divider, spans its top.
                const int rowTop = k * 24;
                // points[0] is the upper end of a triangle's base, so a row at or below the second
                // triangle's start belongs to the second. In 4 x 7 that start is 48: row 1, at 24,
                // takes the first triangle, and row 2, at 48, the second.
                const auto &covering = triangles.size() == 2 && rowTop >= triangles[1].points[0].Y
                                           ? triangles[1]
                                           : triangles[0];
                // Undoes the tip's placement at the middle of its row: a tip at 60 gives (60 - 12)
                // / 24 = 2.
                const int tipRow = (covering.points[1].Y - 12) / 24;
                QVERIFY2(tipRow == value / 10, box);
                // For digits up to 9 the largest value in a box is 9 n + n - 1 = 10 n - 1, whose
                // tens part is n - 1. The tip therefore stays inside the box.
                QVERIFY2(tipRow >= 0 && tipRow < index, box);
            }
        }
    }
    QCOMPARE(found, twoTriangles);
}

void TestRodSet::emptyBoxDrawsOnlyASegment() {
    RecordingCanvas canvas;
    RodSetWith({.RodWidth = 40, .UnitHeight = 24}).DrawBox(4, 0, TPoint{0, 24}, canvas);
    // With no rows, the frame and the divider have no height and no text is drawn. The carry is 0,
    // so one triangle is still drawn: its base collapses to the point 30,24 and its tip lies half
    // a unit lower, at 24 + 12 = 36.
    const QStringList expected{
        "pen black",  "brush white", "rect 0,24 40,24",          "move 30,24",
        "line 30,24", "brush gray",  "polygon 30,24 0,36 30,24", "brush white"};
    QCOMPARE(canvas.Log(), expected);

    // On a real surface that is one segment in the pen colour, both ends included.
    TBitmap bitmap;
    bitmap.SetSize(50, 50);
    RodSetWith({.RodWidth = 40, .UnitHeight = 24}).DrawBox(4, 0, TPoint{0, 24}, bitmap.Canvas());
    const QImage &image = bitmap.Image();
    QCOMPARE(image.pixel(30, 24), qRgb(0, 0, 0));
    QCOMPARE(image.pixel(0, 36), qRgb(0, 0, 0));
    int marked = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                continue;
            QCOMPARE(image.pixel(x, y), qRgb(0, 0, 0));
            // The frame reaches x = 40 in the log, so the limit of 30 also shows that a rectangle
            // without height leaves no mark.
            QVERIFY2(y >= 24 && y <= 36 && x <= 30,
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            // Within half a unit of the line through (30, 24) and (0, 36).
            QVERIFY(std::abs((y - 24) * 30 - (30 - x) * 12) <= 15);
            ++marked;
        }
    }
    // The segment falls 12 over a run of 30, so it is flatter than 45 degrees and marks one pixel
    // in each of the columns 0 to 30.
    QCOMPARE(marked, 31);
    QCOMPARE(bitmap.Canvas().BrushColor(), clWhite);
}

void TestRodSet::narrowRodCentresTextsTowardZero() {
    // The divider stands 6 in, the column is 2 wide, and a 7-wide digit starts half of the 5
    // units it lacks, truncated toward zero, left of the column: 4 in, not 3.
    RecordingCanvas canvas;
    RodSetWith({.RodWidth = 8, .UnitHeight = 24}).DrawBox(2, 2, TPoint{10, 0}, canvas);
    const auto moves = canvas.OfKind(Kind::MoveTo);
    QCOMPARE(moves.size(), 1);
    QCOMPARE(moves[0].point, (TPoint{16, 0}));
    QStringList texts;
    for (const auto &op : canvas.OfKind(Kind::TextOut))
        texts << op.ToString();
    // The product is 4, so the rows show 4 and 5. The left edge comes from 16 + (2 - 7) / 2, where
    // -5 / 2 is -2.
    QCOMPARE(texts, (QStringList{"text 14,4 4", "text 14,28 5"}));
}

void TestRodSet::fullSetCounts() {
    RecordingCanvas canvas;
    RodSetWith({.RodWidth = 40, .UnitHeight = 24, .RodGap = 5}).DrawRodSet(canvas);
    // Ten digit rods with a header and nine boxes each make 100 rectangles; the index rod adds its
    // frame and nine boxes.
    QCOMPARE(canvas.Count(Kind::Rectangle), 110);
    // One divider for each of the 90 boxes, and the carry line of the index rod.
    QCOMPARE(canvas.Count(Kind::MoveTo), 91);
    QCOMPARE(canvas.Count(Kind::LineTo), 91);
    // One triangle in each of the 90 boxes, and a second one in the 28 boxes whose digits wrap.
    QCOMPARE(canvas.Count(Kind::Polygon), 118);
    // The digit rods have 10 headers and 10 x 45 column digits, as the boxes have 1 + 2 + ... + 9
    // = 45 rows. The index rod adds "Index", 9 multipliers and 45 carry numbers: 460 + 55.
    QCOMPARE(canvas.Count(Kind::TextOut), 515);
    for (const auto &op : canvas.OfKind(Kind::Polygon))
        QCOMPARE(op.points.size(), 3);
}

void TestRodSet::fullSetLayout_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("rodGap");
    QTest::addColumn<int>("firstRodX");
    QTest::addColumn<int>("rodStep");
    QTest::addColumn<int>("headerTop");
    // Tops of boxes 1 to 9, so entry 0 is also the bottom of the header. Box n is n units high: at
    // 24 a unit, box 2 runs from 60 to 108. The header and the boxes make 46 units, which from 12
    // end at 12 + 46 * 24 = 1116.
    QTest::addColumn<QList<int>>("boxTops");
    QTest::addColumn<int>("setBottom"); // one past the last row
    QTest::addColumn<int>("indexLeft");
    QTest::addColumn<int>("dividerOffset");
    QTest::addColumn<int>("carryLineX");

    // clang-format off
    QTest::newRow("40 24 5")
        << 40 << 24 << 5 << 70 << 45 << 12 << QList<int>{36, 60, 108, 180, 276, 396, 540, 708, 900}
        << 1116 << 20 << 30 << 46;
    // Measures that do not divide evenly show the truncation: three quarters of 41 is 30.75, and
    // the divider stands at 30. The rods still step by width plus gap, 41 + 5.
    QTest::newRow("odd 41 25 5")
        << 41 << 25 << 5 << 71 << 46 << 12 << QList<int>{37, 62, 112, 187, 287, 412, 562, 737, 937}
        << 1162 << 20 << 30 << 47;
    // clang-format on
}

void TestRodSet::fullSetLayout() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    QFETCH(int, rodGap);
    QFETCH(int, firstRodX);
    QFETCH(int, rodStep);
    QFETCH(int, headerTop);
    QFETCH(QList<int>, boxTops);
    QFETCH(int, setBottom);
    QFETCH(int, indexLeft);
    QFETCH(int, dividerOffset);
    QFETCH(int, carryLineX);

    RecordingCanvas canvas;
    RodSetWith({.RodWidth = rodWidth, .UnitHeight = unitHeight, .RodGap = rodGap})
        .DrawRodSet(canvas);
    const auto rects = canvas.OfKind(Kind::Rectangle);
    const auto moves = canvas.OfKind(Kind::MoveTo);
    const auto lines = canvas.OfKind(Kind::LineTo);
    QCOMPARE(rects.size(), 110);
    QCOMPARE(moves.size(), 91);
    // Bottom of box i, counted from 1. The list counts from 0, so boxTops[i] is already the top of
    // the next box; box 9 has no next one and ends at the set's bottom.
    auto boxBottom = [&](int i) { return i < 9 ? boxTops[i] : setBottom; };

    for (int digit = 0; digit <= 9; ++digit) {
        const int left = firstRodX + digit * rodStep;
        // Rectangles are recorded rod by rod, the header before the nine boxes, so each rod takes
        // ten entries and its header comes first.
        QCOMPARE(rects[digit * 10].rect, (TRect{left, headerTop, left + rodWidth, boxTops[0]}));
        for (int i = 1; i <= 9; ++i) {
            QCOMPARE(rects[digit * 10 + i].rect,
                     (TRect{left, boxTops[i - 1], left + rodWidth, boxBottom(i)}));
            // Headers have no divider, so the lines run nine to a rod while the rectangles run
            // ten.
            const int line = digit * 9 + i - 1;
            QCOMPARE(moves[line].point, (TPoint{left + dividerOffset, boxTops[i - 1]}));
            QCOMPARE(lines[line].point, (TPoint{left + dividerOffset, boxBottom(i)}));
        }
    }
    // The index rod: its frame, its nine boxes level with the digit rods' boxes, and the carry
    // line from the top of box 1 down to the frame's bottom row, which it leaves out.
    QCOMPARE(rects[100].rect, (TRect{indexLeft, headerTop, indexLeft + rodWidth, setBottom}));
    for (int n = 1; n <= 9; ++n)
        QCOMPARE(rects[100 + n].rect,
                 (TRect{indexLeft, boxTops[n - 1], indexLeft + rodWidth, boxBottom(n)}));
    // Entry 90 follows the 90 dividers, as the carry line is drawn after all the digit rods.
    QCOMPARE(moves[90].point, (TPoint{carryLineX, boxTops[0]}));
    QCOMPARE(lines[90].point, (TPoint{carryLineX, setBottom - 1}));
}

void TestRodSet::fullSetTextsAndIndexRod() {
    RecordingCanvas canvas;
    RodSetWith({.RodWidth = 40, .UnitHeight = 24, .RodGap = 5}).DrawRodSet(canvas);
    const QStringList log = canvas.Log();
    // The font comes first because the texts are centred by their measured size. At 96 pixels per
    // inch a unit height of 24 gives 72 * (24 - 8) / 96 = 12, set as a negative size.
    QCOMPARE(log.first(), "font -12");
    QCOMPARE(canvas.FontHeight(), 16);
    QCOMPARE(log.mid(1, 4),
             (QStringList{"pen black", "brush white", "rect 70,12 110,36", "text 86,16 0"}));

    // The index rod sets its own pen and brush, then draws the frame, "Index", then each box
    // with its multiplier and carry numbers, and the carry line last.
    const qsizetype frame = log.indexOf("rect 20,12 60,1116");
    // indexOf gives -1 when the frame is not in the log, and the next check reads the two entries
    // before it.
    QVERIFY(frame > 1);
    QCOMPARE(log.mid(frame - 2, 2), (QStringList{"pen black", "brush white"}));
    const QStringList tail = log.mid(frame);
    // "Index" is 35 wide and starts (40 - 35) / 2 = 2 inside the frame. The multiplier is centred
    // across the whole rod, at 20 + 16. The carry number is centred in the 14 units right of the
    // carry line at 46, at 46 + 3.
    QCOMPARE(tail.mid(0, 5), (QStringList{"rect 20,12 60,1116", "text 22,16 Index",
                                          "rect 20,36 60,60", "text 36,40 1", "text 49,40 0"}));
    QString shape; // one letter per operation, in the order of Kind
    // The numeric value of the kind picks the letter, so a change to the order of Kind has to be
    // made in this string as well.
    for (const auto &op : canvas.Operations().mid(frame))
        shape += "PBFRMLTG"[int(op.kind)];
    QString expectedShape = "RT";
    // Each box gives its rectangle, its multiplier and n carry numbers: box 2 is "RTTT". A pen,
    // brush or font operation between them would add a letter and fail the comparison.
    for (int n = 1; n <= 9; ++n)
        expectedShape += "RT" + QString(n, 'T');
    expectedShape += "ML";
    QCOMPARE(shape, expectedShape);
    QCOMPARE(tail.last(2), (QStringList{"move 46,36", "line 46,1115"}));
}

void TestRodSet::automaticFontSize_data() {
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("pixelsPerInch");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("height");

    struct Row {
        int unitHeight;
        // The pairs follow the order of ppis below, which picks them by position, so both have to
        // change together.
        std::array<std::pair<int, int>, 3> at96_120_600; // size set, device height
    };
    // The size is -(72 * (unitHeight - 8) / ppi), truncated toward zero: 25 at 96 gives 12.75, so
    // -12. Below 8 the sign turns, and a height of 0 gives 6. The device height is -size * ppi /
    // 72, rounded to nearest: -10 at 120 gives 16.67, so 17.
    const Row table[] = {
        {0, {{{6, -8}, {4, -7}, {0, 0}}}},
        {4, {{{3, -4}, {2, -3}, {0, 0}}}},
        {7, {{{0, 0}, {0, 0}, {0, 0}}}},
        {8, {{{0, 0}, {0, 0}, {0, 0}}}},
        {9, {{{0, 0}, {0, 0}, {0, 0}}}},
        {10, {{{-1, 1}, {-1, 2}, {0, 0}}}},
        {16, {{{-6, 8}, {-4, 7}, {0, 0}}}},
        {24, {{{-12, 16}, {-9, 15}, {-1, 8}}}},
        {25, {{{-12, 16}, {-10, 17}, {-2, 17}}}},
        {40, {{{-24, 32}, {-19, 32}, {-3, 25}}}},
        {140, {{{-99, 132}, {-79, 132}, {-15, 125}}}},
    };
    const int ppis[] = {96, 120, 600};
    for (const Row &row : table) {
        for (int p = 0; p < 3; ++p) {
            // 0 and every negative font size select the automatic size.
            for (int fontSize : {0, -7}) {
                QTest::addRow("height %d, %d ppi, FontSize %d", row.unitHeight, ppis[p], fontSize)
                    << row.unitHeight << fontSize << ppis[p] << row.at96_120_600[p].first
                    << row.at96_120_600[p].second;
            }
        }
    }
    // A positive FontSize is used as it stands, whatever the unit height. Its device height is
    // negative: 10 * 96 / 72 is 13.33, so -13.
    QTest::newRow("FontSize 10 at 96 ppi") << 24 << 10 << 96 << 10 << -13;
    QTest::newRow("FontSize 10 at 600 ppi") << 24 << 10 << 600 << 10 << -83;
    QTest::newRow("FontSize 1 ignores the unit height") << 140 << 1 << 96 << 1 << -1;
}

void TestRodSet::automaticFontSize() {
    QFETCH(int, unitHeight);
    QFETCH(int, fontSize);
    QFETCH(int, pixelsPerInch);
    QFETCH(int, size);
    QFETCH(int, height);

    const TRodSet rods =
        RodSetWith({.RodWidth = 40, .UnitHeight = unitHeight, .FontSize = fontSize, .RodGap = 5});
    // This covers set sizes too: for a positive FontSize the function hands back that size.
    QCOMPARE(rods.AutomaticFontSize(pixelsPerInch), size);
    QCOMPARE(TCanvas::HeightForSize(size, pixelsPerInch), height);

    RecordingCanvas canvas(7, 16, pixelsPerInch);
    rods.DrawRodSet(canvas);
    // The size is set once, before anything is drawn, using the canvas's own pixels per inch.
    // Setting it later would leave earlier texts placed by the measures of another font.
    QCOMPARE(canvas.Log().first(), QStringLiteral("font %1").arg(size));
    QCOMPARE(canvas.Count(Kind::FontSize), 1);
    QCOMPARE(canvas.FontSize(), size);
    QCOMPARE(canvas.FontHeight(), height);
}

void TestRodSet::surfaceStateLeftBehind() {
    const TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .RodGap = 5});
    RecordingCanvas canvas;
    // None of these values is one that the drawing leaves behind, so each check below can tell a
    // value that was set from one that was kept. Clear empties the log but keeps the pen, brush
    // and font.
    canvas.SetPenColor(0xFF0000);
    canvas.SetBrushColor(0x0000FF);
    canvas.SetFontSize(20);
    canvas.Clear();

    // A box keeps the caller's font.
    rods.DrawBox(4, 7, TPoint{0, 0}, canvas);
    QCOMPARE(canvas.PenColor(), clBlack);
    QCOMPARE(canvas.BrushColor(), clWhite);
    QCOMPARE(canvas.FontSize(), 20);
    QCOMPARE(canvas.Count(Kind::FontSize), 0);

    // A full set keeps the size it set.
    canvas.SetPenColor(0xFF0000);
    canvas.SetBrushColor(0x0000FF);
    rods.DrawRodSet(canvas);
    QCOMPARE(canvas.PenColor(), clBlack);
    QCOMPARE(canvas.BrushColor(), clWhite);
    QCOMPARE(canvas.FontSize(), -12);
}

void TestRodSet::overflowIsRefused_data() {
    // Selects the operation under test. Columns that the chosen operation does not use hold 0 or
    // an ordinary value.
    QTest::addColumn<QString>("call"); // "box", "set" or "font"
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("pixelsPerInch");

    QTest::newRow("digit x index") << "box" << 40 << 24 << 0 << IntMax << 2 << 0 << 96;
    // The negated smallest int is 2147483648, one more than int can hold.
    QTest::newRow("smallest digit x -1") << "box" << 40 << 24 << 0 << IntMin << -1 << 0 << 96;
    QTest::newRow("3 x RodWidth") << "box" << 1000000000 << 24 << 0 << 4 << 7 << 0 << 96;
    // The product of digit and index still fits; 2000000000 rows of height 2 do not.
    QTest::newRow("index x UnitHeight") << "box" << 40 << 2 << 0 << 1 << 2000000000 << 0 << 96;
    QTest::newRow("right edge") << "box" << 40 << 24 << 0 << 4 << 7 << IntMax - 10 << 96;
    // 46 * 50000000 is 2300000000. The fixed font size matters: an automatic one would overflow
    // first, at 72 * (UnitHeight - 8), and the layout's own check would not be reached.
    QTest::newRow("46 x UnitHeight") << "set" << 40 << 50000000 << 10 << 0 << 0 << 0 << 96;
    // Three times the width still fits in int, as do the left edges of the ten rods. The right
    // edge of the last rod is what passes the limit.
    QTest::newRow("rods across") << "set" << 200000000 << 24 << 10 << 0 << 0 << 0 << 96;
    QTest::newRow("72 x (UnitHeight - 8)") << "font" << 40 << 100000000 << 0 << 0 << 0 << 0 << 96;
    QTest::newRow("UnitHeight - 8") << "font" << 40 << IntMin << 0 << 0 << 0 << 0 << 96;
    // Dividing by zero pixels per inch is reported with the same error type as an overflow.
    QTest::newRow("no pixels per inch") << "font" << 40 << 24 << 0 << 0 << 0 << 0 << 0;
}

void TestRodSet::overflowIsRefused() {
    QFETCH(QString, call);
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    QFETCH(int, fontSize);
    QFETCH(int, digit);
    QFETCH(int, index);
    QFETCH(int, x);
    QFETCH(int, pixelsPerInch);

    const TRodSet rods = RodSetWith(
        {.RodWidth = rodWidth, .UnitHeight = unitHeight, .FontSize = fontSize, .RodGap = 5});
    RecordingCanvas canvas;
    try {
        if (call == "box")
            rods.DrawBox(digit, index, TPoint{x, 0}, canvas);
        else if (call == "set")
            rods.DrawRodSet(canvas);
        else
            rods.AutomaticFontSize(pixelsPerInch);
        // Reached only if the call returns normally. The handler below takes EIntOverflow alone,
        // so an error of another type does not count as a refusal.
        QFAIL("no error raised");
    } catch (const EIntOverflow &error) {
        QVERIFY(!error.Message().isEmpty());
    }
    // The rod set is only read.
    QCOMPARE(rods.RodWidth, rodWidth);
    QCOMPARE(rods.UnitHeight, unitHeight);
}

void TestRodSet::largestPositionsStillDraw() {
    RecordingCanvas canvas;
    // The right edge and the bottom land exactly on the largest 32-bit value.
    RodSetWith({.RodWidth = 40, .UnitHeight = 1})
        .DrawBox(1, 7, TPoint{IntMax - 40, IntMax - 7}, canvas);
    QCOMPARE(canvas.OfKind(Kind::Rectangle).first().rect,
             (TRect{IntMax - 40, IntMax - 7, IntMax, IntMax}));
    // Digit 1 at the largest index: its last digit wraps inside the box, yet no sum overflows.
    canvas.Clear();
    // Height 0 keeps all the rows at one position, so index * UnitHeight cannot overflow and the
    // digit arithmetic is what gets tested.
    RodSetWith({.RodWidth = 40, .UnitHeight = 0}).DrawBox(1, IntMax, TPoint{0, 0}, canvas);
    QCOMPARE(canvas.Count(Kind::Polygon), 2);
    // The product ends in 7 and the last row number, IntMax - 1, in 6; 7 + 6 = 13 shows 3. Adding
    // the full row number to 7 would pass the int range.
    QCOMPARE(canvas.OfKind(Kind::TextOut).last().text, "3");
}

void TestRodSet::hugeIndexDrawsWhatCanBeSeen_data() {
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("firstRow");
    // Rows from firstRow up to but not including lastRow are the ones drawn one by one. The ranges
    // go well beyond the bitmap's 48 pixels, since a text is taller than a row of height 1 and can
    // reach in from rows outside.
    QTest::addColumn<int>("lastRow"); // one past

    const int n = 2000000000;
    QTest::newRow("height 1, top rows seen") << 1 << 0 << 0 << 80;
    // The top lies far above the bitmap, so that the box ends at y = 40.
    QTest::newRow("height 1, bottom rows seen") << 1 << 40 - n << n - 80 << n;
    QTest::newRow("height -1, rows upwards") << -1 << 30 << 0 << 80;
    // All rows share one cell; every digit is as wide as any other, so the last row's text
    // covers all the others.
    QTest::newRow("height 0, one cell") << 0 << 20 << n - 1 << n;
}

// A box of 2 000 000 000 rows on a small bitmap: it finishes, and leaves exactly what drawing
// its rows near the bitmap one by one leaves.
void TestRodSet::hugeIndexDrawsWhatCanBeSeen() {
    QFETCH(int, unitHeight);
    QFETCH(int, top);
    QFETCH(int, firstRow);
    QFETCH(int, lastRow);

    const int digit = 1, index = 2000000000, x = 10;
    const TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = unitHeight});
    TBitmap drawn;
    drawn.SetSize(60, 48);
    rods.DrawBox(digit, index, TPoint{x, top}, drawn.Canvas());

    // Product 2 000 000 000: last digit 0, carry 200 000 000; the digits wrap after row 9.
    TBitmap expected;
    expected.SetSize(60, 48);
    TCanvas &canvas = expected.Canvas();
    // The case of height 0 draws just the last row's text, which hides the others only if no digit
    // is wider than it.
    for (int d = 1; d <= 9; ++d)
        QCOMPARE(canvas.TextWidth(QString::number(d)), canvas.TextWidth("0"));
    const std::int64_t y = top, h = unitHeight;
    // Works in 64 bits and narrows the finished position, so no step in between can overflow.
    auto at = [&](std::int64_t rows) { return int(y + rows * h); };
    const int dividerX = x + 30;
    // From here on the order has to match DrawBox: frame, divider, texts on the white brush, then
    // the gray triangles. Later shapes cover earlier ones, so another order would leave other
    // pixels.
    canvas.Rectangle(x, top, x + 40, at(index));
    canvas.MoveTo(dividerX, top);
    canvas.LineTo(dividerX, at(index));
    for (int k = firstRow; k < lastRow; ++k) {
        // The product ends in 0, so row k shows the last digit of k itself.
        const QString text = QString::number(k % 10);
        const int textHeight = canvas.TextHeight(text), textWidth = canvas.TextWidth(text);
        canvas.TextOut(dividerX + (x + 40 - dividerX - textWidth) / 2,
                       at(k) + (unitHeight - textHeight) / 2, text);
    }
    canvas.SetBrushColor(clGray);
    const int carry = 200000000;
    // The tip lies 200000000 rows down while the base covers the first ten rows. With a height of
    // 1 or -1 the tip is far outside the bitmap, and just the part of the triangle near the
    // divider can be seen.
    const std::array first{TPoint{dividerX, top}, TPoint{x, at(carry) + unitHeight / 2},
                           TPoint{dividerX, at(10)}};
    canvas.Polygon(first);
    const std::array second{TPoint{dividerX, at(10)}, TPoint{x, at(carry + 1) + unitHeight / 2},
                            TPoint{dividerX, at(index)}};
    canvas.Polygon(second);
    canvas.SetBrushColor(clWhite);

    // Guards the comparison below: if nothing reached the bitmap, two blank images would agree and
    // prove nothing.
    QVERIFY(expected.Image() != whiteImage(60, 48));
    QCOMPARE(drawn.Image(), expected.Image());
}

QTEST_MAIN(TestRodSet)
#include "test_rodset.moc"
