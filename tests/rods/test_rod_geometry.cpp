// Where the parts of a rod sit and what a box shows, apart from any drawing: the stacks of
// boxes down a rod, the lines across it, the places of the rods in a row, the areas texts are
// centred in, the triangles' corners, and every box's column and tips.
#include "support/RecordingCanvas.h"

#include "canvas/Errors.h"
#include "rods/BoxFace.h"
#include "rods/RodGeometry.h"
#include "rods/RodParts.h"

#include <QTest>
#include <functional>
#include <limits>

namespace {

// Checks rod measures and box contents as plain numbers, mostly from tables worked out by hand.
// The tests build a geometry from a rod width, a row height and sometimes a gap, ask it for
// positions, and compare lists of them as strings joined by spaces. Box faces supply the rows and
// tips from which the geometry makes triangle corners, and a recording canvas stands in for
// drawing where text is placed. No state is shared, so the tests can run in any order.
QString joined(const QList<int> &values) {
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(' ');
}

} // namespace

class TestRodGeometry : public QObject {
    Q_OBJECT
private slots:
    void stacksOfBoxes_data();
    void stacksOfBoxes();
    void linesAcrossARod_data();
    void linesAcrossARod();
    void rodsInARow_data();
    void rodsInARow();
    void textsCentredInTheirAreas_data();
    void textsCentredInTheirAreas();
    void triangleCorners();
    void positionsOutsideTheRangeAreRefused();

    void boxFaceAsDrawn_data();
    void boxFaceAsDrawn();
    void everyRowPointsWhereItsCarryGoes();
};

void TestRodGeometry::stacksOfBoxes_data() {
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("lastIndex");
    QTest::addColumn<QString>("boxRows"); // rows above each box, from the top of the header
    QTest::addColumn<int>("rodRows");

    // A box has as many rows as its number, and the header counts as one: above box 4 lie 1 + 1 +
    // 2 + 3 = 7 rows, and the whole rod has 1 + 45 = 46.
    QTest::newRow("a digit rod") << 1 << 9 << "1 2 4 7 11 16 22 29 37" << 46;
    QTest::newRow("a sample rod of four boxes") << 1 << 4 << "1 2 4 7" << 11;
    QTest::newRow("boxes 2 to 9") << 2 << 9 << "1 3 6 10 15 21 28 36" << 45;
    // A last index below the first is an empty stack: the loop does not run, the joined list is
    // empty and only the header's row remains.
    QTest::newRow("only a header") << 1 << 0 << "" << 1;
}

void TestRodGeometry::stacksOfBoxes() {
    QFETCH(int, firstIndex);
    QFETCH(int, lastIndex);
    QFETCH(QString, boxRows);
    QFETCH(int, rodRows);

    const TRodGeometry geometry(40, 24);
    QList<int> rows, tops;
    for (int index = firstIndex; index <= lastIndex; ++index) {
        rows << TRodGeometry::RowsAbove(index, firstIndex).get();
        tops << geometry.BoxTop(12, index, firstIndex).get();
    }
    QCOMPARE(joined(rows), boxRows);
    QCOMPARE(TRodGeometry::RodRows(lastIndex, firstIndex).get(), rodRows);
    // Each box begins where the one before it ends, the first one below the header.
    int expectedTop = 12 + 24;
    // Walking down box by box checks BoxTop against RowTop: the tops run 36, 36 + 24 = 60, 60 + 48
    // = 108, and a digit rod ends at 12 + 46 x 24 = 1116.
    for (int i = 0; i < tops.size(); ++i) {
        QCOMPARE(tops[i], expectedTop);
        expectedTop = geometry.RowTop(tops[i], firstIndex + i).get();
    }
    QCOMPARE(expectedTop, geometry.RowTop(12, rodRows).get());
}

void TestRodGeometry::linesAcrossARod_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("divider");
    QTest::addColumn<int>("carryLine");

    // A rod whose left edge is at 20.
    QTest::newRow("40") << 40 << 60 << 50 << 46;
    // The product comes before the division: 3 x 41 / 4 = 30 and 2 x 41 / 3 = 27, fractions
    // dropped. Dividing first would put the carry line one unit too far left, at 20 + 2 x 13 = 46.
    QTest::newRow("41: thirds and quarters halve downwards") << 41 << 61 << 50 << 47;
    QTest::newRow("8") << 8 << 28 << 26 << 25;
    // The carry line is at 20 - 80 / 3 = 20 - 26 = -6; rounding down instead would give -7.
    QTest::newRow("-40: truncated toward zero") << -40 << -20 << -10 << -6;
}

void TestRodGeometry::linesAcrossARod() {
    QFETCH(int, rodWidth);
    QFETCH(int, right);
    QFETCH(int, divider);
    QFETCH(int, carryLine);

    const TRodGeometry geometry(rodWidth, 24);
    QCOMPARE(geometry.Right(20).get(), right);
    QCOMPARE(geometry.DividerX(20).get(), divider);
    QCOMPARE(geometry.CarryLineX(20).get(), carryLine);
    QCOMPARE(geometry.AtFraction(20, 3, 4).get(), divider);
}

void TestRodGeometry::rodsInARow_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("rodGap");
    QTest::addColumn<int>("indexRodLeft");
    QTest::addColumn<int>("headerTop");
    QTest::addColumn<QString>("rodLefts");

    // clang-format off
    QTest::newRow("a full set")
        << 40 << 24 << 5 << 20 << 12 << "70 115 160 205 250 295 340 385 430 475";
    // The margins are half a rod's width and half a row, 41 / 2 = 20 and 25 / 2 = 12. Rod 0 stands
    // two gaps after the index rod, at 20 + 41 + 2 x 5 = 71, and the others follow 41 + 5 = 46
    // apart.
    QTest::newRow("odd measures")
        << 41 << 25 << 5 << 20 << 12 << "71 117 163 209 255 301 347 393 439 485";
    // clang-format on
    QTest::newRow("the sample's rods, 2 apart")
        << 40 << 31 << 2 << 20 << 15 << "64 106 148 190 232 274 316 358 400 442";
}

void TestRodGeometry::rodsInARow() {
    QFETCH(int, rodWidth);
    QFETCH(int, unitHeight);
    QFETCH(int, rodGap);
    QFETCH(int, indexRodLeft);
    QFETCH(int, headerTop);
    QFETCH(QString, rodLefts);

    const TRodGeometry geometry(rodWidth, unitHeight, rodGap);
    QCOMPARE(geometry.IndexRodLeft().get(), indexRodLeft);
    QCOMPARE(geometry.HeaderTop().get(), headerTop);
    QList<int> lefts;
    for (int position = 0; position < 10; ++position)
        lefts << geometry.RodLeft(indexRodLeft, position).get();
    QCOMPARE(joined(lefts), rodLefts);
    QCOMPARE(geometry.Pitch().get(), rodWidth + rodGap);
    QCOMPARE(TRodGeometry(rodWidth, unitHeight).WithGap(rodGap).RodLeft(0, 0).get(),
             geometry.RodLeft(0, 0).get());
}

void TestRodGeometry::textsCentredInTheirAreas_data() {
    QTest::addColumn<int>("rodWidth");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    // Texts 7 units a character wide and 16 high; rows 24 high; the rod's left edge at 20,
    // the box's top at 36.
    // clang-format off
    QTest::newRow("row 0 of the digit column") << 40 << "digit 0" << "8" << "text 51,40 8";
    QTest::newRow("row 6 of the digit column") << 40 << "digit 6" << "4" << "text 51,184 4";
    QTest::newRow("a carry number") << 40 << "carry 0" << "0" << "text 49,40 0";
    QTest::newRow("a header") << 40 << "row" << "Index" << "text 22,40 Index";
    // The text is centred over all the box's rows and the rod's whole width: 36 + (72 - 16) / 2 =
    // 64 down and 20 + (40 - 7) / 2 = 36 across.
    QTest::newRow("a box of three rows") << 40 << "box 3" << "3" << "text 36,64 3";
    // The column is 2 wide; the text starts left of it by half its excess, halved toward zero.
    QTest::newRow("a narrow column") << 8 << "digit 0" << "7" << "text 24,40 7";
    // clang-format on
}

void TestRodGeometry::textsCentredInTheirAreas() {
    QFETCH(int, rodWidth);
    QFETCH(QString, area);
    QFETCH(QString, text);
    QFETCH(QString, written);

    const TRodGeometry geometry(rodWidth, 24);
    const QStringList words = area.split(' ');
    // "row" has no second word, so this gives 0, which RowArea does not need.
    const int number = words.value(1).toInt();
    const TRodArea where = words[0] == "digit"   ? geometry.DigitCell(20, 36, number)
                           : words[0] == "carry" ? geometry.CarryCell(20, 36, number)
                           : words[0] == "box"   ? geometry.BoxArea(20, 36, number)
                                                 : geometry.RowArea(20, 36);
    RecordingCanvas canvas;
    DrawCentredText(canvas, text, where);
    QCOMPARE(canvas.Log(), QStringList{written});
}

// The two triangles of the box 4 x 7 (rows 0-1 point at row 2, rows 2-6 at row 3).
void TestRodGeometry::triangleCorners() {
    const TRodGeometry geometry(40, 24);
    const TBoxFace face(4, 7);
    QCOMPARE(face.Triangles(), 2);
    QList<QList<TPoint>> corners;
    for (int t = 0; t < face.Triangles(); ++t) {
        // The base lies on the divider, from the top of the first row to the top of the end row,
        // which is exclusive. The tip is on the left edge, halfway down the tip row: 2 x 24 + 12 =
        // 60 for row 2 and 84 for row 3.
        const auto points =
            geometry.Triangle(0, 0, face.FirstRow(t), face.EndRow(t), face.TipOf(t));
        corners << QList<TPoint>(points.begin(), points.end());
    }
    QCOMPARE(corners[0], (QList<TPoint>{{30, 0}, {0, 60}, {30, 48}}));
    QCOMPARE(corners[1], (QList<TPoint>{{30, 48}, {0, 84}, {30, 168}}));
}

void TestRodGeometry::positionsOutsideTheRangeAreRefused() {
    // Each call passes the 32-bit limit of 2147483647 at some step, even where the final result
    // would fit: three quarters of 1000000000 is in range, but 3 x 1000000000 is not. The box top
    // needs 46 rows of 50000000, or 2300000000, and the rod's left edge adds ten pitches of
    // 200000010.
    const QList<std::function<void()>> calls{
        [] { TRodGeometry(1000000000, 24).DividerX(0); },
        [] { TRodGeometry(40, 24).Right(std::numeric_limits<std::int32_t>::max()); },
        [] { TRodGeometry(40, 2).RowTop(0, 2000000000); },
        [] { TRodGeometry(40, 50000000).BoxTop(12, 10); },
        [] { TRodGeometry(200000000, 24, 10).RodLeft(100000000, 10); },
        [] { TBoxFace(std::numeric_limits<std::int32_t>::max(), 2); },
    };
    for (const auto &call : calls)
        QVERIFY_THROWS_EXCEPTION(EIntOverflow, call());
}

void TestRodGeometry::boxFaceAsDrawn_data() {
    QTest::addColumn<int>("digit");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("tips"); // the tip row of each row's triangle
    QTest::addColumn<int>("lastOfFirst");
    QTest::addColumn<bool>("twoTriangles");
    // clang-format off
    QTest::newRow("0 x 1") << 0 << 1 << "0" << "0" << 0 << false;
    QTest::newRow("2 x 5") << 2 << 5 << "01234" << "11111" << 4 << false;
    QTest::newRow("3 x 4") << 3 << 4 << "2345" << "1111" << 3 << false;
    // The rows stand for 28 to 34: their units make the column and their tens the tips. The tens
    // change after row 1, so the second triangle starts at row 2.
    QTest::newRow("4 x 7") << 4 << 7 << "8901234" << "2233333" << 1 << true;
    QTest::newRow("5 x 9") << 5 << 9 << "567890123" << "444445555" << 4 << true;
    QTest::newRow("6 x 6") << 6 << 6 << "678901" << "333344" << 3 << true;
    QTest::newRow("7 x 8") << 7 << 8 << "67890123" << "55556666" << 3 << true;
    QTest::newRow("8 x 9") << 8 << 9 << "234567890" << "777777778" << 7 << true;
    QTest::newRow("9 x 9") << 9 << 9 << "123456789" << "888888888" << 8 << false;
    QTest::newRow("3 x 9") << 3 << 9 << "789012345" << "222333333" << 2 << true;
    // clang-format on
}

void TestRodGeometry::boxFaceAsDrawn() {
    QFETCH(int, digit);
    QFETCH(int, index);
    QFETCH(QString, column);
    QFETCH(QString, tips);
    QFETCH(int, lastOfFirst);
    QFETCH(bool, twoTriangles);
    const TBoxFace box(digit, index);
    QString shown, pointed;
    for (int row = 0; row < index; ++row) {
        shown += QString::number(box.ShownDigit(row));
        pointed += QString::number(box.TipRow(row));
    }
    QCOMPARE(shown, column);
    QCOMPARE(pointed, tips);
    // FirstEnd is one past the first triangle's last row; in a box with one triangle, such as 9 x
    // 9, it equals the number of rows.
    QCOMPARE(box.FirstEnd, lastOfFirst + 1);
    QCOMPARE(box.TwoTriangles, twoTriangles);
}

// The triangles of every box send each row's carry, (d x n + k) div 10, to the rod on the left.
void TestRodGeometry::everyRowPointsWhereItsCarryGoes() {
    int twoTriangleBoxes = 0;
    for (int digit = 0; digit <= 9; ++digit) {
        for (int index = 1; index <= 9; ++index) {
            const TBoxFace box(digit, index);
            twoTriangleBoxes += box.TwoTriangles;
            for (int row = 0; row < index; ++row) {
                QCOMPARE(box.ShownDigit(row), (digit * index + row) % 10);
                QCOMPARE(box.TipRow(row), (digit * index + row) / 10);
                // A tip must lie in its own box. The largest case is digit 9 in the last row, (9n
                // + n - 1) / 10, which gives n - 1.
                QVERIFY(box.TipRow(row) < index);
            }
        }
    }
    // A box needs two triangles when its rows cross a ten, that is, when the units of digit x
    // index plus index - 1 reach 10. Indexes 3, 4, 6, 7, 8 and 9 give 2 + 2 + 4 + 6 + 6 + 8 = 28;
    // indexes 1, 2 and 5 give none.
    QCOMPARE(twoTriangleBoxes, 28);
}
QTEST_MAIN(TestRodGeometry)
#include "test_rod_geometry.moc"
