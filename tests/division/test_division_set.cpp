// The dividing set and the pictures of divisions: the operations the parts perform, the marks'
// tips on bitmaps of several sizes, the set's frames and place, the printed page, and what the
// pictures of worked divisions show.
#include "canvas/Bitmap.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSet.h"
#include "output/PageSetup.h"
#include "output/PictureExport.h"
#include "support/RecordingCanvas.h"
#include "support/RodSets.h"

#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

namespace {

using Kind = RecordingCanvas::Kind;

// Only pure white counts as blank, so a gray mark or a faint tint is ink just as a black line is.
bool isInk(const QImage &image, int x, int y) {
    return qGray(image.pixel(x, y)) < 255;
}

// Gathers a one-pixel rectangle for each inked pixel. The area is clipped first because
// QImage::pixel must not be asked outside the image. With no ink the result is a null rectangle,
// which matches no expected frame.
QRect inkBounds(const QImage &image, QRect area) {
    QRect bounds;
    area = area.intersected(image.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(image, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// Draws one box alone, its corner at 0,0, on a bitmap one rod wide and `divisor` rows high, so row
// r covers y from r * UnitHeight up to the next row. RGB32 gives the pixel tests one fixed format.
QImage drawnBox(const TDivisionSet &set, int digit, int divisor) {
    const TRodGeometry &g = set.Geometry();
    TBitmap bitmap;
    bitmap.SetSize(g.RodWidth(), std::int64_t{g.UnitHeight()} * divisor);
    set.DrawBox(digit, divisor, TPoint{0, 0}, bitmap.Canvas());
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// The texts written on line `top`, left to right, as one string.
QString lineText(const RecordingCanvas &canvas, int top, int bottom) {
    // Sorted by X, because the order of drawing need not be the order of reading. A multimap keeps
    // texts that share an X, in the order they were written; a plain map would drop all but the
    // first.
    std::multimap<int, QString> texts;
    for (const auto &op : canvas.OfKind(Kind::TextOut))
        if (op.point.Y >= top && op.point.Y < bottom)
            texts.emplace(op.point.X, op.text);
    QString line;
    for (const auto &[x, text] : texts)
        line += text;
    return line;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data is no test
// itself: it fills the table for the slot of the same name without the ending, which then runs
// once for each row.
class TestDivisionSet : public QObject {
    Q_OBJECT
private slots:
    void boxStepByStep();
    void fullSetPlacesAndCounts();
    void marksLandInTheirTargetRows_data();
    void marksLandInTheirTargetRows();
    void pictureFramesTheSet_data();
    void pictureFramesTheSet();
    void printedPage();
    void rulerPictureMarksThePath();
    void longDivisionWrittenOut();
    void picturesHoldWhatTheyDraw_data();
    void picturesHoldWhatTheyDraw();
    void digitsStayInTheirColumns_data();
    void digitsStayInTheirColumns();
    // Reuses the other test's sizes, so a row added there is tried on the full set as well.
    void fullSetDigitsStayInTheirColumns_data() { digitsStayInTheirColumns_data(); }
    void fullSetDigitsStayInTheirColumns();
};

// Ruler 7, box 4: rows 7, 17, 27, 37 show 1, 4, 6, 9 and lead to rows 3, 1, 3, 1; the marks go
// shortest first.
void TestDivisionSet::boxStepByStep() {
    // With 40 x 24 the column's line is at x 10 and row r has its middle at 24r + 12. A mark's
    // base lies 6 above and below its own row's middle, and its tip is at x 39 on the target row's
    // middle.
    const TDivisionSet set(GeometryWith({.RodWidth = 40, .UnitHeight = 24, .RodGap = 5}));
    RecordingCanvas canvas;
    set.DrawBox(7, 4, TPoint{0, 0}, canvas);
    // Rows 1, 2, 3 and 0 lead 0, 1, 2 and 3 rows away, which gives the order of the polygons. Row
    // 3, for instance, is 37 = 9 x 4 + 1: its base runs from 78 to 90 and its tip stands at 36,
    // the middle of row 1. The log is compared whole, so a changed order of drawing fails too, as
    // does a brush not set back to white.
    QCOMPARE(canvas.Log(),
             (QStringList{"pen black", "brush white", "rect 0,0 40,96", "move 10,0", "line 10,96",
                          "text 1,4 1", "text 1,28 4", "text 1,52 6", "text 1,76 9", "brush gray",
                          "polygon 10,30 39,36 10,42", "polygon 10,54 39,84 10,66",
                          "polygon 10,78 39,36 10,90", "polygon 10,6 39,84 10,18", "brush white"}));

    // Odd measures: the column is as wide as a multiplying box's digit column.
    RecordingCanvas odd;
    // A corner away from 0,0 shows that each coordinate moves with it. The box is 41 wide and 2 x
    // 25 high, hence 141,60, and the line stands 11 from the left instead of 10.
    TDivisionSet(GeometryWith({.RodWidth = 41, .UnitHeight = 25, .RodGap = 5}))
        .DrawBox(0, 2, TPoint{100, 10}, odd);
    // The first two entries, pen and brush, are skipped.
    QCOMPARE(odd.Log().mid(2, 3),
             (QStringList{"rect 100,10 141,60", "move 111,10", "line 111,60"}));
    QCOMPARE(odd.OfKind(Kind::Polygon).first().ToString(),
             QStringLiteral("polygon 111,16 140,22 111,29"));
}

// The boxes for the divisors 2 to 9 hold 2 + 3 + ... + 9 = 44 rows; the header makes 45. At 24 a
// row the rulers run from 12 to 12 + 1080 = 1092.
void TestDivisionSet::fullSetPlacesAndCounts() {
    const TDivisionSet set(GeometryWith({.RodWidth = 40, .UnitHeight = 24, .RodGap = 5}));
    RecordingCanvas canvas;
    set.DrawSet(canvas);
    QCOMPARE(canvas.OfKind(Kind::FontSize).first().size, -12);
    QStringList rects;
    for (const auto &op : canvas.OfKind(Kind::Rectangle))
        rects << op.ToString();
    // The divisor ruler's frame, the ten headers, the remainder ruler's frame.
    QVERIFY(rects.contains("rect 20,12 60,1092"));
    // Rulers follow each other at RodWidth + RodGap = 45. The first starts at 70 and not at 65,
    // since a second gap parts it from the divisor ruler; another extra gap puts the remainder
    // ruler at 525 instead of 520.
    for (int digit = 0; digit <= 9; ++digit)
        QVERIFY(rects.contains(
            QStringLiteral("rect %1,12 %2,36").arg(70 + 45 * digit).arg(110 + 45 * digit)));
    QVERIFY(rects.contains("rect 525,12 565,1092"));
    // Box 9 begins on row 37 of every ruler, and box 2 right under the header.
    QVERIFY(rects.contains("rect 70,36 110,84"));
    QVERIFY(rects.contains("rect 475,876 515,1092"));
    // The header and the boxes 2 to 8 take 1 + 35 = 36 rows, so box 9 starts at 12 + 36 x 24 =
    // 876.
    QCOMPARE(set.BoxTop(12, 9).get(), 876);
    QCOMPARE(rects.size(), 10 + 80 + 9 + 9);
    // One mark for each of the 44 rows on each of the ten digit rulers.
    QCOMPARE(canvas.Count(Kind::Polygon), 10 * 44);
    QCOMPARE(canvas.Count(Kind::TextOut), 10 + 440 + 1 + 8 + 44 + 1 + 44);
    QVERIFY(lineText(canvas, 12, 36).startsWith("Div0123456789Rem"));
    // 13 steps of 45 and 46 rows of 24: the twelve rulers with their gaps and the 45 rows, with
    // half a rod and half a row left over at each side.
    QCOMPARE(set.PictureWidth(), 585);
    QCOMPARE(set.PictureHeight(), 1104);
}

// Odd measures are here because halving them rounds, which can move a tip or a base by a pixel.
void TestDivisionSet::marksLandInTheirTargetRows_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::newRow("the window's 40 x 24") << 40 << 24;
    QTest::newRow("odd 41 x 25") << 41 << 25;
    QTest::newRow("20 mm at 300 dpi, 6 mm rows") << 236 << 70;
}

// On the column just inside the right border every mark's ink lies inside its target row, and
// every target row is reached; on the column's line each row's base stands at the middle of
// its own row.
void TestDivisionSet::marksLandInTheirTargetRows() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    const TDivisionSet set(
        GeometryWith({.RodWidth = rodWidth, .UnitHeight = unitHeight, .RodGap = 5}));
    // The right border itself is at rodWidth - 1 and is black all the way down, so the tips are
    // looked for one pixel further in. The bases are looked for one pixel right of the column's
    // line for the same reason.
    const int tipColumn = rodWidth - 2, baseColumn = set.ColumnRight(0).get() + 1;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int d = 2; d <= 9; ++d) {
            const QImage box = drawnBox(set, digit, d);
            const TDivisionBoxFace face(digit, d);
            // Several rows can share a target: on ruler 7, box 4, the remainders are 3, 1, 3, 1,
            // so only rows 1 and 3 are expected. Hence flags and not a count of marks.
            std::vector<bool> target(d, false), reached(d, false);
            for (int row = 0; row < d; ++row)
                target[face.TargetRow(row)] = true;
            // The first and last pixel rows are left out, as they belong to the box's own frame.
            for (int y = 1; y < box.height() - 1; ++y) {
                if (!isInk(box, tipColumn, y))
                    continue;
                // Ink must keep off the row's edges as well, or a reader could take the tip for
                // the next row's. With 24 to a row the middle is 12 and the offsets 1 to 23 pass,
                // while 0 fails.
                const int row = y / unitHeight, middle = row * unitHeight + unitHeight / 2;
                QVERIFY2(
                    target[row] && std::abs(y - middle) < unitHeight / 2,
                    qPrintable(
                        QStringLiteral("ruler %1 box %2: ink at y %3").arg(digit).arg(d).arg(y)));
                reached[row] = true;
            }
            // The loop above rejects ink in a wrong row; this comparison adds that no target row
            // was left without a tip.
            QCOMPARE(reached, target);
            for (int row = 0; row < d; ++row)
                QVERIFY(isInk(box, baseColumn, row * unitHeight + unitHeight / 2));
        }
    }
}

void TestDivisionSet::pictureFramesTheSet_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::newRow("40 x 24") << 40 << 24;
    QTest::newRow("61 x 33") << 61 << 33;
}

void TestDivisionSet::pictureFramesTheSet() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    const TDivisionSet set(
        GeometryWith({.RodWidth = rodWidth, .UnitHeight = unitHeight, .RodGap = 5}));
    TBitmap bitmap;
    bitmap.SetSize(set.PictureWidth(), set.PictureHeight());
    set.DrawPicture(bitmap.Canvas());
    const QImage picture = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    // For 40 x 24 this is 585 x 1104.
    QCOMPARE(picture.size(), QSize((rodWidth + 5) * 13, unitHeight * 46));
    // The frame, then white all round the set.
    const QRect inside = picture.rect().adjusted(1, 1, -1, -1);
    for (int x = 0; x < picture.width(); ++x)
        QVERIFY(isInk(picture, x, 0) && isInk(picture, x, picture.height() - 1));
    // The set stands half a rod from the left and half a row from the top.
    const int left = rodWidth / 2, top = unitHeight / 2;
    // Twelve rulers need eleven gaps between them; the two extra ones, after the divisor ruler and
    // before the remainder ruler, make 13. The 1 is taken off because QRect's corner points are
    // both inside the rectangle. For 40 x 24 the corner is 564,1091.
    const int right = left + 12 * rodWidth + 13 * 5 - 1, bottom = top + 45 * unitHeight - 1;
    QCOMPARE(inkBounds(picture, inside), QRect(QPoint(left, top), QPoint(right, bottom)));
    // Every ruler's outer borders run the set's full height.
    const TRodGeometry &g = set.Geometry();
    // Holds the left edge of the divisor ruler, the ten digit rulers and the remainder ruler.
    // Right() is the first x past a ruler, so its border is one less.
    std::vector<int> lefts{left};
    for (int position = 0; position < 10; ++position)
        lefts.push_back(set.RulerLeft(left, position).get());
    lefts.push_back(set.RemainderRulerLeft(left, 10).get());
    for (const int x : lefts)
        for (const int border : {x, g.Right(x).get() - 1})
            for (int y = top; y <= bottom; ++y)
                QVERIFY2(qGray(picture.pixel(border, y)) == 0,
                         qPrintable(QStringLiteral("(%1, %2)").arg(border).arg(y)));
}

// The page "Print division set..." prints, at 4800 x 6600 dots at 600 dpi: UnitHeight 6600 div 46
// = 143, RodWidth 4800 div 14 - 5 = 337, the gap 10.
void TestDivisionSet::printedPage() {
    // The directory removes itself with the PDF and the page image when the test ends, also when a
    // check fails or the test is skipped.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("division.pdf");
    WritePdf(pdf, TPageSetup::Parse(QStringLiteral("4800x6600@600")), TSetKind::Dividing);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed: the printed page cannot be looked at");
    // At 600 dpi one dot of the page becomes one pixel. Smoothing is off because its gray edge
    // pixels would count as ink and spoil the exact bounds. With -singlefile the name gets no page
    // number, and -gray makes it end in .pgm.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "600", "-aa", "no", "-aaVector", "no", "-gray",
                                          "-singlefile", pdf, pdf + ".page"}),
             0);
    QImageReader reader(pdf + ".page.pgm");
    // The limit is in megabytes. At four bytes a pixel this page takes about 121.
    reader.setAllocationLimit(1024);
    const QImage page = reader.read();
    QCOMPARE(page.size(), QSize(4800, 6600));
    // These give left 168 and top 71, so the ink must end at 4341,6505.
    const int rodWidth = 337, unitHeight = 143, left = rodWidth / 2, top = unitHeight / 2;
    QCOMPARE(inkBounds(page, page.rect()),
             QRect(QPoint(left, top),
                   QPoint(left + 12 * rodWidth + 13 * 10 - 1, top + 45 * unitHeight - 1)));
    // The remainder ruler's borders run the full height.
    const int remainderLeft = left + 11 * rodWidth + 13 * 10;
    for (int y = top; y < top + 45 * unitHeight; ++y) {
        QCOMPARE(qGray(page.pixel(remainderLeft, y)), 0);
        QCOMPARE(qGray(page.pixel(remainderLeft + rodWidth - 1, y)), 0);
    }
}

void TestDivisionSet::rulerPictureMarksThePath() {
    // 8563 by 4, digit by digit: 8 gives 2 and leaves 0, 5 gives 1 and leaves 1, 16 gives 4 and
    // leaves 0, 3 gives 0 and leaves 3. Each remainder is the row entered on the next ruler.
    const TDivisionPicture picture(
        Divide(QStringLiteral("8563"), QStringLiteral("4")),
        RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}));
    TBitmap bitmap;
    bitmap.SetSize(picture.Width(), picture.Height());
    picture.Draw(bitmap.Canvas());
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    // Pixels read from an RGB32 image have full alpha, so the colour needs it too or no comparison
    // would match.
    const QRgb path = 0xFF000000 | TDivisionPicture::PathColor;
    const int boxTop = picture.DivisorBoxTop().get();
    // Six rows below the header's top: the header itself and the 2 + 3 rows of the boxes before
    // box 4. This gives 156.
    QCOMPARE(boxTop, 12 + 24 * 6);
    auto rowMiddle = [&](int row) { return boxTop + 24 * row + 12; };
    // Rows entered 0, 0, 1, 0 on the rulers 8, 5, 6, 3; remainder 3.
    const int rows[] = {0, 0, 1, 0};
    for (int position = 0; position < 4; ++position) {
        const int left = picture.RulerLeft(position).get();
        for (int row = 0; row < 4; ++row) {
            const bool entered = row == rows[position];
            // Compares two truths, so a row that was not entered fails if it has the path's
            // colour.
            QCOMPARE(image.pixel(left + 1, rowMiddle(row)) == path, entered);
            // The mark followed, in the path's colour half way along it.
            if (entered) {
                // The last mark has no further ruler to point at and leads to the remainder's row.
                const int target = position < 3 ? rows[position + 1] : 3;
                const int x = left + 10 + 14;
                // The mark runs 29 pixels, from the line at 10 to the tip at 39, and is tested 14
                // along. On the second ruler it goes from row 0 to row 1: y = 168 + 24 x 14 / 29 =
                // 179.
                const int y = rowMiddle(row) + (rowMiddle(target) - rowMiddle(row)) * 14 / 29;
                QCOMPARE(image.pixel(x, y), path);
            }
        }
    }
    // The path enters at row 0, as nothing is carried before the first digit, and ends in row 3 of
    // the remainder ruler. The row above that one must stay white.
    QCOMPARE(image.pixel(picture.DivisorRulerLeft().get() + 28, rowMiddle(0)), path);
    QCOMPARE(image.pixel(picture.RemainderRulerLeft().get() + 1, rowMiddle(3)), path);
    QCOMPARE(image.pixel(picture.RemainderRulerLeft().get() + 1, rowMiddle(2)),
             qRgb(255, 255, 255));

    RecordingCanvas canvas;
    picture.Draw(canvas);
    const int line = picture.LineTop(0).get();
    // The quotient 2140 and the remainder 3, joined because lineText puts nothing between texts.
    QCOMPARE(lineText(canvas, line, line + 24), QStringLiteral("21403"));
    // Leading zeros of the quotient are read and left out.
    const TDivisionPicture zeros(
        Divide(QStringLiteral("0042"), QStringLiteral("5")),
        RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}));
    RecordingCanvas zerosCanvas;
    zeros.Draw(zerosCanvas);
    // 42 by 5 is 8, remainder 2.
    QCOMPARE(lineText(zerosCanvas, zeros.LineTop(0).get(), zeros.LineTop(1).get()),
             QStringLiteral("82"));
}

void TestDivisionSet::longDivisionWrittenOut() {
    const TDivisionPicture picture(
        Divide(QStringLiteral("123456"), QStringLiteral("47")),
        RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}));
    RecordingCanvas canvas;
    picture.Draw(canvas);
    QStringList lines;
    for (int line = 0; line < 10; ++line)
        lines << lineText(canvas, picture.LineTop(line).get(), picture.LineTop(line + 1).get());
    // Quotient, divisor with dividend, then products and differences in turn down to the remainder
    // 34. A product's line also names its factor: "942 x 47" is 94 followed by "2 x 47".
    QCOMPARE(lines, (QStringList{"2626", "47123456", "942 x 47", "294", "2826 x 47", "125",
                                 "942 x 47", "316", "2826 x 47", "34"}));
    // Level with box k, right of the rods: "x k" and the multiple as read.
    const TMultiplicationPicture &rods = *picture.Rods();
    for (int k = 1; k <= 9; ++k) {
        const int top = rods.BoxTop(k);
        // The rods' own digits at this height come first in the string, so only its end is
        // compared: three characters for "x k" and the digits of the multiple. For k = 9 that is
        // "x 9423".
        QCOMPARE(lineText(canvas, top, top + 24 * k).right(QString::number(47 * k).size() + 3),
                 QStringLiteral("x %1%2").arg(k).arg(47 * k));
    }
    // The digits brought down stand on a pale tint.
    QStringList tinted;
    // Replays the brush along with the texts, because a text's background is the brush in force
    // when it is written, and the operation for the text does not tell it.
    TColor brush = clWhite;
    for (const auto &op : canvas.Operations()) {
        if (op.kind == Kind::BrushColor)
            brush = op.color;
        else if (op.kind == Kind::TextOut && brush == TDivisionPicture::BroughtDownColor)
            tinted << op.text;
    }
    // The first step takes 123 at once, so only the last three digits are brought down.
    QCOMPARE(tinted, (QStringList{"4", "5", "6"}));
}

// The extremes of length: quotients of 0, where the number is smaller than the divisor, and 40
// digits on either side. The last row adds leading zeros and the divisor 1.
void TestDivisionSet::picturesHoldWhatTheyDraw_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("divisor");
    // clang-format off
    QTest::newRow("rulers, one digit") << "7" << "9";
    QTest::newRow("rulers, forty digits") << QString(40, u'9') << "7";
    QTest::newRow("long, below the divisor") << "3" << "12345";
    QTest::newRow("long, forty by forty") << QString(40, u'8') << QString(40, u'3');
    QTest::newRow("long, forty by two") << QString(40, u'5') << "99";
    QTest::newRow("by one") << "00120" << "1";
    // clang-format on
}

// Every operation lies inside the size the picture gives before it is drawn.
void TestDivisionSet::picturesHoldWhatTheyDraw() {
    QFETCH(QString, number);
    QFETCH(QString, divisor);
    for (const auto &[rodWidth, unitHeight] :
         {std::pair{40, 24}, std::pair{10, 10}, std::pair{100, 60}}) {
        const TDivisionPicture picture(
            Divide(number, divisor),
            RodSetWith(
                {.RodWidth = rodWidth, .UnitHeight = unitHeight, .FontSize = 0, .RodGap = 5}));
        // Texts as wide as the rods' own digits at the automatic size.
        RecordingCanvas canvas(std::max(1, (unitHeight - 8) / 2), std::max(1, unitHeight - 8));
        picture.Draw(canvas);
        const QRect area(0, 0, picture.Width(), picture.Height());
        for (const auto &op : canvas.Operations()) {
            // A rectangle's Right and Bottom are the first pixels past it, hence the 1 taken off.
            // A line is tested by its two end points, which is enough: if both lie in the area, so
            // does all between them.
            QRect extent;
            if (op.kind == Kind::Rectangle)
                extent = QRect(QPoint(op.rect.Left, op.rect.Top),
                               QPoint(op.rect.Right - 1, op.rect.Bottom - 1));
            else if (op.kind == Kind::LineTo || op.kind == Kind::MoveTo)
                extent = QRect(op.point.X, op.point.Y, 1, 1);
            else if (op.kind == Kind::TextOut)
                extent = QRect(op.point.X, op.point.Y, canvas.TextWidth(op.text),
                               canvas.TextHeight(op.text));
            else
                continue;
            // On rods 10 wide a text may stick out of the picture; the frames and lines must still
            // fit.
            QVERIFY2(area.contains(extent) || (op.kind == Kind::TextOut && rodWidth == 10),
                     qPrintable(
                         op.ToString() +
                         QStringLiteral(" outside %1 x %2").arg(area.width()).arg(area.height())));
        }
    }
}

// The class with Q_OBJECT is declared in this .cpp, so its moc output has to be included here,
// after the declaration. The slots defined below are still found, since moc's code needs only
// their declarations.
QTEST_MAIN(TestDivisionSet)
#include "test_division_set.moc"

void TestDivisionSet::digitsStayInTheirColumns_data() {
    // In the last row a digit sized by the row's height alone would be far wider than the column.
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::newRow("40 x 24") << 40 << 24;
    QTest::newRow("63 x 57") << 63 << 57;
    QTest::newRow("99 x 77") << 99 << 77;
    QTest::newRow("10 x 200") << 10 << 200;
}

// A text cell wider than its column would cover the line beside it with its background: the
// quotient column's line on every ruler and the divisor ruler's carry line stay whole.
void TestDivisionSet::digitsStayInTheirColumns() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    const TDivisionPicture picture(
        Divide("8563", "4"),
        RodSetWith({.RodWidth = rodWidth, .UnitHeight = unitHeight, .FontSize = 0, .RodGap = 5}));
    TBitmap bitmap;
    bitmap.SetSize(picture.Width(), picture.Height());
    picture.Draw(bitmap.Canvas());
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    const TRodGeometry &g = picture.Geometry();
    // Built from the picture's own geometry, so that ColumnRight gives the lines where the picture
    // has them.
    const TDivisionSet set(g);
    // Only the four rows of the divisor's box are looked at; at 24 a row that is y 156 up to 252.
    const int top = picture.DivisorBoxTop().get(), bottom = top + 4 * unitHeight;
    // One carry line and a column line for each of the four digits of 8563.
    QList<int> lines{g.CarryLineX(picture.DivisorRulerLeft()).get()};
    for (int position = 0; position < 4; ++position)
        lines << set.ColumnRight(picture.RulerLeft(position)).get();
    for (const int x : lines)
        for (int y = top; y < bottom; ++y)
            QVERIFY2(
                image.pixel(x, y) == qRgb(0, 0, 0),
                qPrintable(QStringLiteral("the line at x %1 is broken at y %2").arg(x).arg(y)));
}

// The same for the whole set "Draw division set" draws: every ruler's quotient column line and the
// divisor ruler's carry line stay whole through the boxes.
void TestDivisionSet::fullSetDigitsStayInTheirColumns() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    const TRodGeometry g =
        GeometryWith({.RodWidth = rodWidth, .UnitHeight = unitHeight, .FontSize = 0, .RodGap = 5});
    const TDivisionSet set(g);
    TBitmap bitmap;
    bitmap.SetSize(int(set.PictureWidth()), int(set.PictureHeight()));
    set.DrawPicture(bitmap.Canvas());
    const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
    const int divisorLeft = g.IndexRodLeft().get();
    // Starts below the header row, which is left out. RulerRows counts that row too, being
    // measured from HeaderTop, so the bottom is the end of box 9.
    const int top = (g.HeaderTop() + unitHeight).get();
    const int bottom = (g.HeaderTop() + TDivisionSet::RulerRows() * unitHeight).get();
    QList<int> lines{g.CarryLineX(divisorLeft).get()};
    for (int digit = 0; digit <= 9; ++digit)
        lines << set.ColumnRight(set.RulerLeft(divisorLeft, digit)).get();
    // Exact black is asked of each pixel, so a single one covered by a digit's background fails
    // and is named by its place.
    for (const int x : lines)
        for (int y = top; y < bottom; ++y)
            QVERIFY2(
                image.pixel(x, y) == qRgb(0, 0, 0),
                qPrintable(QStringLiteral("the line at x %1 is broken at y %2").arg(x).arg(y)));
}
