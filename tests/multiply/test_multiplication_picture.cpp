/*
 * Checks the drawn picture of a multiplication done with rods in two ways: by the pixels of a
 * bitmap, and by the operations a RecordingCanvas logs, where exact text positions and drawing
 * order can be read. A data row gives a number and a multiplier, pictureOf turns them into a
 * picture, and drawn or Draw renders it. The expected places come from Layout and trianglesOf,
 * which work out the geometry again from the rod width and unit height instead of asking the
 * picture. The colours hang on the order of the readings, the rightmost multiplier digit first, so
 * the expected paths have to be listed in that order. Further tests cover stepped drawing, refused
 * input, awkward measures and a set cut down to two boxes.
 */
#include "canvas/Bitmap.h"
#include "multiply/MultiplyRender.h"
#include "support/RecordingCanvas.h"
#include "support/RodSets.h"

#include <QImage>
#include <QMap>
#include <QtTest>
#include <algorithm>

namespace {

constexpr int RodWidth = 40;
constexpr int UnitHeight = 24;
// Taken from the library, while the literal tables below hold for a gap of 5: a pitch of 45 and a
// first rod 50 right of the index rod. Changing RodGap, RodWidth or UnitHeight means working out
// those tables again.
constexpr int Gap = TWorkedMeasures::RodGap;
constexpr int Pitch = RodWidth + Gap;
const QRgb Gray = qRgb(0x80, 0x80, 0x80);
const QRgb White = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Black = qRgb(0, 0, 0);

TMultiplicationPicture pictureOf(const QString &number, const QString &multiplier) {
    return MultiplicationPictureFor(number, multiplier, {RodWidth, UnitHeight});
}

// The layout of a full set, with one column of room left of the index rod for every multiplier
// digit after the first.
struct Layout {
    // The number of multiplier digits less one, since each further partial product is written one
    // column more to the left. With two digits it is 1 and the index rod starts at 45 + 20 = 65.
    int extraColumns;
    int indexLeft() const { return extraColumns * Pitch + RodWidth / 2; }
    // The index rod is followed by a double gap, so rod 0 stands 50 to its right and not 45; later
    // rods follow at the plain pitch.
    int rodLeft(int position) const { return indexLeft() + Gap + (position + 1) * Pitch; }
    // One unit goes to the header, and the boxes above take 1 + 2 + ... + (index - 1) units,
    // because box n has n rows. For box 4 that is 12 + 24 * (1 + 6) = 180.
    static int boxTop(int index) {
        return UnitHeight / 2 + UnitHeight * (1 + index * (index - 1) / 2);
    }
    static int lineTop(int line) { return UnitHeight / 2 + (47 + line) * UnitHeight; }
    // Columns from 1 up are the rods, 0 is the index rod and negative ones lie to its left. The
    // two cases are needed because of the wider step between the columns 0 and 1.
    int columnLeft(int column) const {
        return column >= 1 ? rodLeft(column - 1) : indexLeft() + column * Pitch;
    }
};

// A triangle of the box of `digit` for `index` with its top at `top`, as the box draws it.
struct Triangle {
    // The two base corners lie on the divider, above and below the rows the triangle gathers; the
    // tip lies on the rod's left edge, at the middle of the row to read on the next rod. The
    // centroid is used as the sample point because it is well away from the three edges.
    QPoint base1, tip, base2;
    QPoint inside() const { return (base1 + tip + base2) / 3; }
};
// A row shows the units of product + row, so the rows where that sum stays in the same ten share
// one triangle, and at most two are needed. Digit 7 in box 4 gives 28: rows 0 and 1 show 8 and 9
// and point at row 2, rows 2 and 3 show 0 and 1 and point at row 3. Here units + index - 1 is 11,
// so it wraps, and last1 is 1.
QList<Triangle> trianglesOf(int digit, int index, int left, int top) {
    const int product = digit * index, units = product % 10, carry = product / 10;
    const int dividerX = left + 3 * RodWidth / 4;
    const bool wraps = units + index - 1 > 9;
    const int last1 = wraps ? 9 - units : index - 1;
    QList<Triangle> triangles{{{dividerX, top},
                               {left, top + carry * UnitHeight + UnitHeight / 2},
                               {dividerX, top + (last1 + 1) * UnitHeight}}};
    if (wraps)
        triangles.append({{dividerX, top + (10 - units) * UnitHeight},
                          {left, top + (carry + 1) * UnitHeight + UnitHeight / 2},
                          {dividerX, top + index * UnitHeight}});
    return triangles;
}
// The position in trianglesOf's list of the triangle that holds this row, found by the same wrap
// rule. For digit 7 in box 4, row 1 gives 0 and row 2 gives 1.
int triangleOfRow(int digit, int index, int row) {
    const int units = digit * index % 10;
    return units + index - 1 > 9 && row > 9 - units ? 1 : 0;
}

// "4:1 2 1 3 0>2": in box 4 the rows read on the rods from the left, then the index rod's row.
// The paths in the order of the readings, each in its reading's colour.
struct Path {
    QList<int> rows;
    int indexRow;
    QRgb color;
};
// The map is sorted by box, which loses the order of the readings, so each path carries its colour
// with it. The colour number is the size of the map before the insert; a box named twice would
// replace its path and leave the next colour number unchanged, so every text needs a box of its
// own.
QMap<int, Path> pathsOf(const QStringList &texts) {
    QMap<int, Path> paths;
    for (const QString &text : texts) {
        // The path colours come without alpha, while pixel() gives opaque values with 0xFF on top;
        // without this the comparisons would fail on the alpha byte alone.
        const QRgb color = 0xFF000000u | TMultiplicationPicture::PathColorOf(int(paths.size()));
        const int index = text.section(':', 0, 0).toInt();
        Path path;
        for (const QString &row : text.section(':', 1).section('>', 0, 0).split(' '))
            path.rows << row.toInt();
        path.indexRow = text.section('>', 1).toInt();
        path.color = color;
        paths.insert(index, path);
    }
    return paths;
}

// With extra above 0 the bitmap is that much wider and higher than the picture asks for, which
// leaves a strip where overdrawing can be seen. The deep copy keeps the result independent of the
// bitmap, which ends with this function.
QImage drawn(const TMultiplicationPicture &picture, int extra = 0) {
    TBitmap bitmap(96);
    bitmap.SetSize(picture.Width() + extra, picture.Height() + extra);
    picture.Draw(bitmap.Canvas());
    return bitmap.Image().copy();
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name and
// _data at its end. A new test has to be declared here, and its data slot has to keep that naming,
// or the rows are not found.
class TestMultiplicationPicture : public QObject {
    Q_OBJECT
private slots:
    void layoutOfAFullSet_data();
    void layoutOfAFullSet();
    void pictureFitsItsSize_data();
    void pictureFitsItsSize();
    void pathMarkedOnBitmap_data();
    void pathMarkedOnBitmap();
    void pathDrawnOverTheBoxes_data();
    void pathDrawnOverTheBoxes();
    void productWrittenUnderTheRods_data();
    void productWrittenUnderTheRods();
    void labelsOfThePartialProducts_data();
    void labelsOfThePartialProducts();
    void steppedPictureShowsTheWorkSoFar_data();
    void steppedPictureShowsTheWorkSoFar();
    void renderToBitmap();
    void badInputDrawsNothing_data();
    void badInputDrawsNothing();
    void textsStayInTheirColumns_data();
    void textsStayInTheirColumns();
    void rodsCutDownToTheirBoxesInUse();
};

// The height is half a unit above and below, the 47 units before the first line and one unit for
// each line. A single digit writes one line: 12 + 48 * 24 + 12 = 1176. Two digits write two
// partial products and the sum, which makes 50 units and 1224; three digits make 51 units and
// 1248.
void TestMultiplicationPicture::layoutOfAFullSet_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<int>("indexLeft");
    QTest::addColumn<int>("labelLeft");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Rods 5, 2, 7, 4, 9 stand where the full set has the rods 0 to 4. Half a rod right of the
    // last rod, the labels of several partial products take 16 pixels a character ("x 40",
    // "x 100") and half a rod more.
    // clang-format off
    QTest::newRow("52749 x 4") << "52749" << "4" << 20 << 310 << 310 << 1176;
    QTest::newRow("8563 x 45") << "8563" << "45" << 65 << 310 << 310 + 4 * 16 + 20 << 1224;
    QTest::newRow("7 x 123") << "7" << "123" << 110 << 220 << 220 + 5 * 16 + 20 << 1248;
    // clang-format on
}

void TestMultiplicationPicture::layoutOfAFullSet() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(int, indexLeft);
    QFETCH(int, labelLeft);
    QFETCH(int, width);
    QFETCH(int, height);
    const TMultiplicationPicture picture = pictureOf(number, multiplier);
    QCOMPARE(picture.IndexRodLeft(), indexLeft);
    QCOMPARE(picture.LabelLeft(), labelLeft);
    for (int position = 0; position < number.size(); ++position)
        QCOMPARE(picture.RodLeft(position), indexLeft + 50 + 45 * position);
    // Written out as numbers, so this list also guards the formula the other tests rely on. The
    // step to the next top is the height of the box passed: 36 + 24 = 60, then 60 + 48 = 108.
    const QList<int> boxTops{36, 60, 108, 180, 276, 396, 540, 708, 900};
    for (int index = 1; index <= 9; ++index)
        QCOMPARE(picture.BoxTop(index), boxTops[index - 1]);
    QCOMPARE(picture.Width(), width);
    QCOMPARE(picture.Height(), height);
}

void TestMultiplicationPicture::pictureFitsItsSize_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    // clang-format off
    QTest::newRow("one rod") << "1" << "1";
    QTest::newRow("carry on the index rod") << "9" << "9";
    QTest::newRow("99 x 99") << "99" << "99";
    // 40 digits is the longest number accepted; badInputDrawsNothing has the refusal of 41.
    QTest::newRow("forty digits") << QString(40, u'9') << "9";
    QTest::newRow("long multiplier") << "987" << "9999999";
    // clang-format on
}

// Nothing is drawn beyond the size given beforehand, and the picture reaches its far corner.
void TestMultiplicationPicture::pictureFitsItsSize() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    const TMultiplicationPicture picture = pictureOf(number, multiplier);
    const QImage image = drawn(picture, 40);
    // Counted over the whole strip and compared once, so a failure tells how many pixels were
    // drawn outside.
    int outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((x >= picture.Width() || y >= picture.Height()) && image.pixel(x, y) != White)
                ++outside;
    QCOMPARE(outside, 0);
    const Layout layout{int(multiplier.size()) - 1};
    // The last pixel column that belongs to the rightmost rod, hence the - 1. For a rod at 250 it
    // is 289, and with LabelLeft at 310 the check below gives 310 - 289 - 1 = 20, half a rod.
    const int lastRodRight = layout.rodLeft(int(number.size()) - 1) + RodWidth - 1;
    QCOMPARE(image.pixel(lastRodRight, Layout::boxTop(9)), Black);
    QCOMPARE(picture.LabelLeft() - lastRodRight - 1, RodWidth / 2);
    // A single digit has no labels, so nothing is added to the width for them.
    if (multiplier.size() == 1)
        QCOMPARE(picture.Width(), picture.LabelLeft());
}

// The rows are the carries, found from the right. For 8563 x 4: 3 * 4 = 12 carries 1, 6 * 4 + 1 =
// 25 carries 2, 5 * 4 + 2 = 22 carries 2, 8 * 4 + 2 = 34 carries 3. The rightmost rod is read in
// row 0, so from the left the rows are 2 2 1 0, and the last carry is the row on the index rod.
void TestMultiplicationPicture::pathMarkedOnBitmap_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("paths");
    // clang-format off
    QTest::newRow("52749 x 4") << "52749" << "4" << QStringList{"4:1 2 1 3 0>2"};
    QTest::newRow("8563 x 4") << "8563" << "4" << QStringList{"4:2 2 1 0>3"};
    QTest::newRow("8563 x 45") << "8563" << "45" << QStringList{"5:2 3 1 0>4", "4:2 2 1 0>3"};
    // clang-format on
}

// Every cell of every box: tinted where the path reads it, white elsewhere; every triangle:
// tinted where the path follows it, gray elsewhere; on the index rod the carry number the path
// ends at. The tinted digits keep their black strokes, and nothing else is tinted.
void TestMultiplicationPicture::pathMarkedOnBitmap() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, paths);
    const QMap<int, Path> marked = pathsOf(paths);
    const Layout layout{int(multiplier.size()) - 1};
    const QImage image = drawn(pictureOf(number, multiplier));

    // Samples one pixel near the top right corner of the cell, inside its frame and clear of the
    // digit, so the colour found is the background's. QFAIL returns from the lambda only, and the
    // loops run on after a wrong cell.
    auto expectCell = [&](int left, int index, int row, bool onPath, const char *where) {
        const int top = Layout::boxTop(index) + row * UnitHeight;
        const QRgb corner = image.pixel(left + RodWidth - 2, top + 2);
        if (corner != (onPath ? marked[index].color : White))
            QFAIL(qPrintable(QStringLiteral("%1, box %2, row %3: %4")
                                 .arg(where)
                                 .arg(index)
                                 .arg(row)
                                 .arg(QColor(corner).name())));
    };
    for (int index = 1; index <= 9; ++index) {
        const bool inPath = marked.contains(index);
        for (int position = 0; position < number.size(); ++position) {
            const int digit = number[position].digitValue();
            const int left = layout.rodLeft(position);
            // Outside a marked box the row is -1, which no k equals. The test of inPath has to
            // come first: looking up a missing box in the const map gives an empty Path, whose
            // rows cannot be indexed.
            const int row = inPath ? marked[index].rows[position] : -1;
            for (int k = 0; k < index; ++k)
                expectCell(left, index, k, k == row, "digit rod");
            const QList<Triangle> triangles =
                trianglesOf(digit, index, left, Layout::boxTop(index));
            for (int t = 0; t < triangles.size(); ++t) {
                // Row 0 is read on the rightmost rod, so there the first triangle is followed;
                // elsewhere the carry that came in decides which side of the wrap the row is on.
                const bool followed = inPath && t == triangleOfRow(digit, index, row);
                QCOMPARE(image.pixel(triangles[t].inside()), followed ? marked[index].color : Gray);
            }
            if (inPath) {
                // The digit stays readable: black strokes on the tint.
                const int dividerX = left + 3 * RodWidth / 4;
                const int top = Layout::boxTop(index) + row * UnitHeight;
                // Both counts are only lower bounds, so the check does not hang on the exact shape
                // of the font: enough black for a digit to be there, enough tint for its
                // background to show. The area leaves out the divider and the frame, whose lines
                // would add to the black.
                int black = 0, tinted = 0;
                for (int y = top + 2; y < top + UnitHeight - 2; ++y)
                    for (int x = dividerX + 1; x < left + RodWidth - 1; ++x) {
                        black += image.pixel(x, y) == Black;
                        tinted += image.pixel(x, y) == marked[index].color;
                    }
                QVERIFY(black > 10);
                QVERIFY(tinted > 10);
            }
        }
        for (int k = 0; k < index; ++k)
            expectCell(layout.indexLeft(), index, k, inPath && k == marked[index].indexRow,
                       "index rod");
    }

    // Left of the labels, no tint outside the boxes marked.
    const int labelLeft = pictureOf(number, multiplier).LabelLeft();
    // Boxes of one index lie at the same height on every rod, so a marked box is left out as a
    // band of whole pixel rows, box.key() units high in effect; the cells in it were checked
    // above. The search stops at labelLeft because the labels wear the same colours.
    int strayTint = 0;
    for (int y = 0; y < image.height(); ++y) {
        bool inMarkedBox = false;
        for (auto it = marked.begin(); it != marked.end(); ++it)
            inMarkedBox = inMarkedBox || (y >= Layout::boxTop(it.key()) &&
                                          y < Layout::boxTop(it.key()) + it.key() * UnitHeight);
        if (!inMarkedBox)
            for (int x = 0; x < labelLeft; ++x)
                for (const Path &path : marked)
                    strayTint += image.pixel(x, y) == path.color;
    }
    QCOMPARE(strayTint, 0);
}

void TestMultiplicationPicture::pathDrawnOverTheBoxes_data() {
    pathMarkedOnBitmap_data();
}

// The marks are drawn after every box, and each tinted digit is the very digit the box writes
// in that row, at the box's own place for it.
void TestMultiplicationPicture::pathDrawnOverTheBoxes() {
    // The picture is replayed from its log. The brush colour in force tells the marks from the
    // boxes: a polygon under a path colour is a followed triangle, any other polygon belongs to a
    // box.
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, paths);
    const QMap<int, Path> marked = pathsOf(paths);
    const Layout layout{int(multiplier.size()) - 1};
    RecordingCanvas canvas; // digits 7 wide, 16 high
    pictureOf(number, multiplier).Draw(canvas);
    const int labelLeft = pictureOf(number, multiplier).LabelLeft();

    QStringList tinted, expected;
    bool tinting = false;
    // Both start at -1, so a picture with no mark at all fails the comparison below as well: -1 is
    // not greater than lastBox.
    qsizetype lastBox = -1, firstMark = -1;
    const auto &operations = canvas.Operations();
    for (qsizetype i = 0; i < operations.size(); ++i) {
        const auto &op = operations[i];
        if (op.kind == RecordingCanvas::Kind::BrushColor) {
            tinting = std::ranges::count(TMultiplicationPicture::PathColors, op.color) > 0;
            if (tinting && firstMark < 0)
                firstMark = i;
        }
        if (op.kind == RecordingCanvas::Kind::Polygon && !tinting)
            lastBox = i;
        // Labels are written on path colours too and would pass for tinted digits, so they are
        // told apart by their place right of the rods.
        const bool label = op.kind == RecordingCanvas::Kind::TextOut && op.point.X >= labelLeft;
        if (tinting && !label &&
            (op.kind == RecordingCanvas::Kind::TextOut ||
             op.kind == RecordingCanvas::Kind::Polygon))
            tinted << op.ToString();
    }
    QVERIFY(firstMark > lastBox);

    for (auto it = marked.begin(); it != marked.end(); ++it) {
        const int index = it.key(), top = Layout::boxTop(index);
        for (int position = 0; position < number.size(); ++position) {
            const int digit = number[position].digitValue();
            const int row = it->rows[position];
            const int left = layout.rodLeft(position);
            // The digit is 1 pixel right of the divider, and 4 down because (24 - 16) / 2 centres
            // a text 16 high in its row. Its value is the units of product + row: rod 6 in box 4,
            // row 1, gives 25 and so 5.
            expected << QStringLiteral("text %1,%2 %3")
                            .arg(left + 3 * RodWidth / 4 + 1)
                            .arg(top + row * UnitHeight + 4)
                            .arg((digit * index + row) % 10);
            const Triangle t =
                trianglesOf(digit, index, left, top)[triangleOfRow(digit, index, row)];
            expected << QStringLiteral("polygon %1,%2 %3,%4 %5,%6")
                            .arg(t.base1.x())
                            .arg(t.base1.y())
                            .arg(t.tip.x())
                            .arg(t.tip.y())
                            .arg(t.base2.x())
                            .arg(t.base2.y());
        }
        // The carry number, centred right of the carry line at two thirds of the index rod.
        expected << QStringLiteral("text %1,%2 %3")
                        .arg(layout.indexLeft() + 26 + (RodWidth - 26 - 7) / 2)
                        .arg(top + it->indexRow * UnitHeight + 4)
                        .arg(it->indexRow);
    }
    // The expected list goes by box number and the picture by reading, so both are sorted.
    // Duplicates still count: a mark drawn twice makes the lists differ.
    tinted.sort();
    expected.sort();
    QCOMPARE(tinted, expected);
}

// The column after @ falls by one with each partial product, which is the shift by a place, and
// the sum is back under the last rod. The first digit stands at last - length + 1: 210996@5 starts
// in column 0, 34252@3 in column -1. Leading zeros of the number leave their columns empty, so
// 208@4 covers only 2 to 4.
void TestMultiplicationPicture::productWrittenUnderTheRods_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("lines"); // digits, then the column of the last one
    QTest::addColumn<int>("ruleFrom");      // the column the rule over the sum starts at
    // Column 0 lies under the index rod, the rods of the number are columns 1 to n.
    // clang-format off
    QTest::newRow("52749 x 4") << "52749" << "4" << QStringList{"210996@5"} << 0;
    QTest::newRow("no carry on the index rod") << "1234" << "2" << QStringList{"2468@4"} << 0;
    QTest::newRow("leading zero rods") << "0052" << "4" << QStringList{"208@4"} << 0;
    QTest::newRow("8563 x 45")
        << "8563" << "45" << QStringList{"42815@4", "34252@3", "385335@4"} << -1;
    QTest::newRow("a 0 in the multiplier")
        << "27" << "304" << QStringList{"108@2", "0@1", "81@0", "8208@2"} << -1;
    // clang-format on
}

void TestMultiplicationPicture::productWrittenUnderTheRods() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, lines);
    QFETCH(int, ruleFrom);
    const Layout layout{int(multiplier.size()) - 1};
    RecordingCanvas canvas;
    pictureOf(number, multiplier).Draw(canvas);

    const int labelLeft = pictureOf(number, multiplier).LabelLeft();
    QStringList written, expected;
    // Two bounds pick out the digits of the lines: below lineTop(0) there are no box digits, and
    // left of labelLeft there are no labels.
    for (const auto &op : canvas.OfKind(RecordingCanvas::Kind::TextOut))
        if (op.point.Y >= Layout::lineTop(0) && op.point.X < labelLeft)
            written << op.ToString();
    for (int line = 0; line < lines.size(); ++line) {
        const QString digits = lines[line].section('@', 0, 0);
        const int last = lines[line].section('@', 1).toInt();
        // The digits are expected one text each, from the left and line by line, and the lists are
        // compared unsorted, so the order of writing matters. For 52749 x 4 the first is the 2
        // under the index rod, at 20 + 16 and 1140 + 4: text 36,1144 2.
        for (int i = 0; i < digits.size(); ++i)
            expected << QStringLiteral("text %1,%2 %3")
                            .arg(layout.columnLeft(last - int(digits.size()) + 1 + i) +
                                 (RodWidth - 7) / 2)
                            .arg(Layout::lineTop(line) + (UnitHeight - 16) / 2)
                            .arg(digits[i]);
    }
    QCOMPARE(written, expected);

    QStringList rules;
    const auto &operations = canvas.Operations();
    // A rule is a move directly followed by a line, so each LineTo is joined with the operation
    // before it; anything drawn between the two would show up as a mismatch.
    for (qsizetype i = 1; i < operations.size(); ++i)
        if (operations[i].kind == RecordingCanvas::Kind::LineTo &&
            operations[i].point.Y >= Layout::lineTop(0))
            rules << operations[i - 1].ToString() + " " + operations[i].ToString();
    if (lines.size() == 1) {
        QVERIFY(rules.isEmpty());
    } else {
        const int sumTop = Layout::lineTop(int(lines.size()) - 1);
        QCOMPARE(rules, QStringList{QStringLiteral("move %1,%2 line %3,%2")
                                        .arg(layout.columnLeft(ruleFrom))
                                        .arg(sumTop)
                                        .arg(layout.rodLeft(int(number.size()) - 1) + RodWidth)});
    }
}

// A label gives the digit with its place value: the 3 of 304 is x 300. A digit 0 is plain x 0
// whatever its place, and it still has a line and a label of its own.
void TestMultiplicationPicture::labelsOfThePartialProducts_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    QTest::addColumn<QStringList>("labels");
    // clang-format off
    QTest::newRow("one digit, no label") << "8563" << "4" << QStringList{};
    QTest::newRow("8563 x 45") << "8563" << "45" << QStringList{"x 5", "x 40"};
    QTest::newRow("a 0 in the multiplier") << "27" << "304" << QStringList{"x 4", "x 0", "x 300"};
    // clang-format on
}

// Each partial product is named by its multiplier right of the rods, on its line, on a patch
// of its path's colour.
void TestMultiplicationPicture::labelsOfThePartialProducts() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    QFETCH(QStringList, labels);
    const TMultiplicationPicture picture = pictureOf(number, multiplier);
    RecordingCanvas canvas;
    picture.Draw(canvas);
    QStringList written, expected;
    // The log holds a brush colour only where it is set, so the last one seen is carried along to
    // know what patch a label is written on.
    TColor brush = clWhite;
    for (const auto &op : canvas.Operations()) {
        if (op.kind == RecordingCanvas::Kind::BrushColor)
            brush = op.color;
        if (op.kind == RecordingCanvas::Kind::TextOut && op.point.X >= picture.LabelLeft())
            written << QStringLiteral("%1 %2 #%3")
                           .arg(op.ToString())
                           .arg(op.point.X)
                           .arg(brush, 6, 16, QChar(u'0'));
    }
    for (int line = 0; line < labels.size(); ++line)
        expected << QStringLiteral("text %1,%2 %3 %1 #%4")
                        .arg(picture.LabelLeft())
                        .arg(Layout::lineTop(line) + (UnitHeight - 16) / 2)
                        .arg(labels[line])
                        .arg(TMultiplicationPicture::PathColorOf(line), 6, 16, QChar(u'0'));
    QCOMPARE(written, expected);
}

// No multiplier here has a digit twice. Two readings by the same digit would share their cells,
// and a cell can show one colour only, while the test expects each reading's own.
void TestMultiplicationPicture::steppedPictureShowsTheWorkSoFar_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("multiplier");
    // clang-format off
    QTest::newRow("8563 x 4") << "8563" << "4";
    QTest::newRow("8563 x 45") << "8563" << "45";
    QTest::newRow("a 0 in the multiplier") << "27" << "304";
    // clang-format on
}

// At every step: the cells of the rods read so far tinted in their reading's colour and no
// others, the digits written so far under the rods, the row read framed twice and the row
// reading goes on at once; at the sum the very whole picture.
void TestMultiplicationPicture::steppedPictureShowsTheWorkSoFar() {
    QFETCH(QString, number);
    QFETCH(QString, multiplier);
    const TMultiplicationPicture picture = pictureOf(number, multiplier);
    const TMultiplication &multiplication = picture.Multiplication();
    const TMultiplicationSteps steps(multiplication);
    const Layout layout{int(multiplier.size()) - 1};
    const int rods = int(number.size());
    // The view holds a pointer to steps, which therefore has to live as long as the drawing goes
    // on.
    auto drawnAt = [&](int step) {
        TBitmap bitmap(96);
        bitmap.SetSize(picture.Width(), picture.Height());
        picture.Draw(bitmap.Canvas(), {&steps, step});
        return bitmap.Image().copy();
    };

    for (int at = 0; at < steps.Count(); ++at) {
        const TMultiplicationStep &step = steps[at];
        const QImage image = drawnAt(at);
        for (int r = 0; r < int(multiplication.Readings.size()); ++r) {
            const TReading &reading = multiplication.Readings[r];
            const QRgb color = 0xFF000000u | TMultiplicationPicture::PathColorOf(r);
            for (int position = 0; position < int(reading.Steps.size()); ++position) {
                // Places counts the rods read from the right, so with 4 rods and Places 2 the
                // positions 2 and 3 are read. Earlier readings are read whole, later ones not at
                // all.
                const bool read =
                    r < step.Reading || (r == step.Reading && position >= rods - step.Places);
                const int top =
                    Layout::boxTop(reading.Multiplier) + reading.Steps[position].Row * UnitHeight;
                // Sampled 4 pixels in from the corner, not 2 as in pathMarkedOnBitmap: the double
                // frame of the current row covers the pixels 1 and 2 from its edge and would hide
                // the tint.
                const QRgb corner = image.pixel(layout.rodLeft(position) + RodWidth - 4, top + 4);
                if ((corner == color) != read)
                    QFAIL(qPrintable(QStringLiteral("step %1, reading %2, rod %3: %4")
                                         .arg(at)
                                         .arg(r)
                                         .arg(position)
                                         .arg(QColor(corner).name())));
            }
        }

        RecordingCanvas canvas;
        picture.Draw(canvas, {&steps, at});
        QStringList written, expected;
        for (const auto &op : canvas.OfKind(RecordingCanvas::Kind::TextOut))
            if (op.point.Y >= Layout::lineTop(0) && op.point.X < picture.LabelLeft())
                written << op.text;
        // Earlier readings have their whole product written, the current one the part in
        // step.Line, later ones nothing. The digits are collected in the order of the lines, the
        // sum last.
        for (int r = 0; r < int(multiplication.Readings.size()); ++r) {
            const QString line = r < step.Reading    ? multiplication.Readings[r].Product
                                 : r == step.Reading ? step.Line
                                                     : QString();
            for (const QChar digit : line)
                expected << QString(digit);
        }
        if (step.Kind == TMultiplicationStep::TKind::Sum)
            for (const QChar digit : multiplication.Product)
                expected << QString(digit);
        QCOMPARE(written, expected);

        if (step.Kind == TMultiplicationStep::TKind::Rod ||
            step.Kind == TMultiplicationStep::TKind::IndexRod) {
            const int index = multiplication.Readings[step.Reading].Multiplier;
            // Counts the black pixels 1 and 2 below the top of a cell: 2 for a double frame, 1 for
            // a single one, 0 for none. Halfway across, x is left of a digit rod's divider and of
            // the carry line, so neither can be taken for a frame.
            auto frameDepth = [&](int left, int row) {
                const int x = left + RodWidth / 2, top = Layout::boxTop(index) + row * UnitHeight;
                return int(image.pixel(x, top + 1) == Black) +
                       int(image.pixel(x, top + 2) == Black);
            };
            // A rod of -1 means the index rod, so step.Rod - 1 leads from rod 0 on to it without a
            // special case.
            auto leftOf = [&](int rod) {
                return rod < 0 ? layout.indexLeft() : layout.rodLeft(rod);
            };
            QCOMPARE(frameDepth(leftOf(step.Rod), step.Row), 2);
            // The index rod ends a reading, so it has no next row to frame.
            if (step.Kind == TMultiplicationStep::TKind::Rod)
                QCOMPARE(frameDepth(leftOf(step.Rod - 1), step.NextRow), 1);
        }
    }
    // Only with several readings is the last step the sum, where no row is framed. With one digit
    // it is the index rod's step, whose frame the whole picture does not have.
    if (multiplication.Readings.size() > 1)
        QCOMPARE(drawnAt(steps.Count() - 1), drawn(picture));
}

void TestMultiplicationPicture::renderToBitmap() {
    TBitmap bitmap(96);
    // The argument is split at the x, and the bitmap, given no size here, has to take the
    // picture's.
    RenderMultiplication(QStringLiteral("52749x4"), {RodWidth, UnitHeight}, bitmap);
    const TMultiplicationPicture picture = pictureOf(QStringLiteral("52749"), QStringLiteral("4"));
    QCOMPARE(bitmap.Width(), picture.Width());
    QCOMPARE(bitmap.Height(), picture.Height());
    QCOMPARE(bitmap.Image(), drawn(picture));

    // The same picture on a surface of the caller's.
    QImage image(picture.Width(), picture.Height(), QImage::Format_RGB32);
    // A new QImage has undefined pixels, and the comparison covers the whole image, so the white
    // ground has to be laid first.
    image.fill(Qt::white);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter, 96);
    RenderMultiplication(QStringLiteral("52749x4"), {RodWidth, UnitHeight}, canvas);
    painter.end();
    QCOMPARE(image, bitmap.Image());
}

void TestMultiplicationPicture::badInputDrawsNothing_data() {
    QTest::addColumn<QString>("argument");
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<QString>("message");
    // The longest number accepted, so one more 9 makes the shortest one refused for its length.
    const QString nines(40, u'9');
    // clang-format off
    QTest::newRow("no x")
        << "8563" << 40 << 24
        << "Write the multiplication as NUMBERxMULTIPLIER, for example 8563x4.";
    QTest::newRow("empty number")
        << "x4" << 40 << 24 << "Type a number to multiply: 1 to 40 digits.";
    QTest::newRow("not digits")
        << "85c3x4" << 40 << 24
        << "The number may only have the digits 0 to 9; 'c' is not a " "digit.";
    QTest::newRow("too long")
        << nines + "9x4" << 40 << 24 << "The number has 41 digits; the rods take at most 40.";
    QTest::newRow("multiplier 0")
        << "8563x0" << 40 << 24 << "The multiplier is 0; it must be 1 or more.";
    QTest::newRow("multiplier not digits")
        << "8563x-4" << 40 << 24
        << "The multiplier may only have the digits 0 to 9; " "'-' is not a digit.";
    QTest::newRow("rod too narrow")
        << "8563x4" << 9 << 24 << "The rod width must be from 10 to 400.";
    QTest::newRow("rod too wide")
        << "8563x4" << 401 << 24 << "The rod width must be from 10 to 400.";
    QTest::newRow("unit too low")
        << "8563x4" << 40 << 0 << "The unit height must be from 10 to 200.";
    // clang-format on
    QTest::newRow("unit too high")
        << "8563x4" << 40 << 201 << "The unit height must be from 10 to 200.";
    // Both numbers and both measures are within their limits here, and only the product of the
    // sides is too much. The height is 40 partial products and a sum below the boxes: 100 + (47 +
    // 41) * 200 + 100 = 17800.
    QTest::newRow("too large for a bitmap")
        << nines + "x" + nines << 400 << 200
        << "Cannot create a picture of 38586 x 17800 pixels: this program makes pictures of at "
           "most 134217728 pixels";
}

void TestMultiplicationPicture::badInputDrawsNothing() {
    QFETCH(QString, argument);
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    QFETCH(QString, message);
    const TWorkedMeasures measures{rodWidth, unitHeight};

    TBitmap bitmap(96);
    // A small picture with a black frame is put in first, so that a changed size, a cleared ground
    // or a half drawn picture would each show against the copy taken before the call.
    bitmap.SetSize(5, 5);
    bitmap.Canvas().SetPenColor(clBlack);
    bitmap.Canvas().Rectangle(0, 0, 5, 5);
    const QImage before = bitmap.Image().copy();
    // Bad input is the library's EInputError; a picture too large, the bitmap's own error.
    const bool tooLarge = message.startsWith(QStringLiteral("Cannot create"));
    try {
        RenderMultiplication(argument, measures, bitmap);
        QFAIL("drawn");
    } catch (const EInputError &error) {
        QVERIFY(!tooLarge);
        QCOMPARE(error.Message(), message);
    } catch (const EOutOfResources &error) {
        // The two errors are kept apart by type as well as by text: the expected message decides
        // which catch is the right one.
        QVERIFY(tooLarge);
        QCOMPARE(error.Message(), message);
    }
    QCOMPARE(bitmap.Image(), before);

    if (tooLarge)
        return; // a recording surface has no size to refuse
    RecordingCanvas canvas;
    try {
        RenderMultiplication(argument, measures, canvas);
        QFAIL("drawn");
    } catch (const EInputError &error) {
        QCOMPARE(error.Message(), message);
    }
    // Even a pen or brush setting would appear in the log, so the input has to be refused before
    // the canvas is touched.
    QCOMPARE(canvas.Log(), QStringList());
}

// A Q_OBJECT class defined in a .cpp file needs its moc output included in that same file. The
// tests defined after this point are slots declared in the class above and run like the others.
QTEST_MAIN(TestMultiplicationPicture)
#include "test_multiplication_picture.moc"

void TestMultiplicationPicture::textsStayInTheirColumns_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::newRow("40 x 24") << 40 << 24;
    QTest::newRow("100 x 60") << 100 << 60;
    QTest::newRow("30 x 200") << 30 << 200;
}

// A text cell wider than its area covers the lines beside it with its background: every box's
// divider, the index rod's carry line and the index rod's right edge beside "Index" stay whole.
void TestMultiplicationPicture::textsStayInTheirColumns() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    const TMultiplicationPicture picture =
        MultiplicationPictureFor("8563", "4", TWorkedMeasures{rodWidth, unitHeight});
    const QImage image = drawn(picture);
    const TRodGeometry &g = picture.Geometry();
    const int indexLeft = picture.IndexRodLeft();
    // True if the pixels of column x are black from top up to, but not including, bottom; a single
    // gap is enough to fail.
    auto whole = [&](int x, int top, int bottom) {
        for (int y = top; y < bottom; ++y)
            if (image.pixel(x, y) != Black)
                return false;
        return true;
    };
    // From the top of box 1 to the end of box 9, which is 9 units high, so each line is followed
    // through all 45 rows.
    const int top = picture.BoxTop(1), bottom = picture.BoxTop(9) + 9 * unitHeight;
    QVERIFY(whole(g.CarryLineX(indexLeft).get(), top, bottom));
    for (int position = 0; position < 4; ++position)
        QVERIFY2(whole(g.DividerX(picture.RodLeft(position)).get(), top, bottom),
                 qPrintable(QStringLiteral("rod %1").arg(position)));
    const int header = g.HeaderTop().get();
    QVERIFY(whole(indexLeft + rodWidth - 1, header, header + unitHeight));
    QVERIFY(whole(indexLeft, header, header + unitHeight));
}

// Cut down to the boxes 4 and 7, the rods are a header and those two boxes, the paths marked in
// them, the lines written right under them.
void TestMultiplicationPicture::rodsCutDownToTheirBoxesInUse() {
    // The multiplier's digits are 4 and 7, so the two boxes kept are those the readings need.
    // RodSetWith supplies the rod width and unit height, which have to equal those of the full
    // picture for the sizes to compare.
    const TMultiplicationPicture full = pictureOf("8563", "47");
    const TMultiplicationPicture cut(full.Multiplication(), RodSetWith({.RodGap = Gap}),
                                     TBoxStack(std::vector<int>{4, 7}));
    // The offsets count units: the header, then box 4 with 4 rows, so box 7 starts at 1 + 4 = 5.
    // After its 7 rows comes one unit more, so the lines start at 13. Of the 45 rows 11 are left,
    // which makes the picture 34 units lower.
    QCOMPARE(cut.BoxTop(4), UnitHeight / 2 + UnitHeight);
    QCOMPARE(cut.BoxTop(7), UnitHeight / 2 + 5 * UnitHeight);
    QCOMPARE(cut.LineTop(0), UnitHeight / 2 + 13 * UnitHeight);
    QCOMPARE(cut.Width(), full.Width());
    QCOMPARE(cut.Height(), full.Height() - 34 * UnitHeight);
    RecordingCanvas canvas;
    cut.Draw(canvas);
    // Box 4 of rod 3 (the rightmost), row 0, its digit 2 on the first path's colour.
    const int cellLeft = cut.RodLeft(3) + 30;
    bool marked = false;
    for (const auto &op : canvas.OfKind(RecordingCanvas::Kind::Rectangle))
        marked = marked || (op.rect.Left == cellLeft + 1 && op.rect.Top == cut.BoxTop(4) + 1);
    QVERIFY(marked);
    // No box but 4 and 7: every digit rod's frames are its header and two boxes.
    const int frames = int(canvas.Count(RecordingCanvas::Kind::Rectangle));
    RecordingCanvas fullCanvas;
    full.Draw(fullCanvas);
    // Five rods, the four digits and the index rod, each lose 7 of their 9 boxes. The rectangles
    // of the marks and headers are in both pictures and cancel out.
    QCOMPARE(int(fullCanvas.Count(RecordingCanvas::Kind::Rectangle)) - frames, 5 * 7);
}
