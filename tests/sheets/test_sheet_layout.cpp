// Sheets of rods to cut out, as layout data in millimetres: what they hold, where each strip
// and mark sits, how many sheets, and the sizes refused with the largest that fits.
#include "sheets/Millimetres.h"
#include "sheets/SheetLayout.h"

#include <QtTest>
#include <cmath>
#include <map>

// Lays out sheets from many different settings and measures the result with counts and geometry
// worked out separately here. A test usually fills a TSheetSettings, hands it to a TSheetLayout,
// and then either walks the sheets and their strips or catches the ESheetError thrown on the way.
// The rows come from the slots ending in _data, and two tests share one table of rows through
// settingsOfRow. Two of the refusal tests go further: they read the largest size out of the
// message, lay it out, and expect a hundredth of a millimetre more to be refused. Reading and
// writing of millimetre texts is checked apart from any layout.
Q_DECLARE_METATYPE(TSheetSet)

namespace {

using TCounts = std::map<QString, int>; // strip name to copies

// Counts by name over all sheets, so neither the order of the strips nor their spread over the
// sheets matters. A name that does not occur gets no entry rather than a zero, and expectedCounts
// must do the same for the two maps to compare equal.
TCounts countsOf(const TSheetLayout &layout) {
    TCounts counts;
    for (const TSheet &sheet : layout.Sheets())
        for (const TStrip &strip : sheet.Strips)
            ++counts[StripName(strip)];
    return counts;
}

// The strips a set needs, by the counting rule, worked out here digit by digit.
TCounts expectedCounts(TSheetSet set, int sets, const QStringList &numbers, bool extra) {
    // Copies needed of each digit, before the extra copy. Without numbers every digit is needed
    // once per set; with numbers it is the most times the digit occurs in any one number, as the
    // strips are reused from one number to the next. For 8888, 52749 and 1001 that gives four of
    // 8, two each of 0 and 1, one each of 2, 4, 5, 7 and 9, and none of 3 and 6.
    int most[10] = {};
    if (numbers.isEmpty()) {
        std::fill(std::begin(most), std::end(most), sets);
    } else {
        for (const QString &number : numbers)
            for (int d = 0; d < 10; ++d)
                most[d] = std::max<int>(most[d], int(number.count(QChar('0' + d))));
        // With numbers the count of sets no longer applies: the index and the two unnumbered
        // rulers are needed once, whatever was passed in.
        sets = 1;
    }
    TCounts counts;
    const int plus = extra ? 1 : 0;
    if (set != TSheetSet::Dividing) {
        // The extra copy adds one of each strip that is needed at all. For 120 and 33 with an
        // extra copy this means two of Index and of rods 0, 1 and 2, and three of rod 3; a digit
        // that no number holds stays out even then.
        counts[QStringLiteral("Index")] = sets + plus;
        for (int d = 0; d < 10; ++d)
            if (most[d] > 0)
                counts[QStringLiteral("Rod %1").arg(d)] = most[d] + plus;
    }
    // The set Both passes this test and the one above, so it gets rods and rulers alike, with the
    // same count for each digit.
    if (set != TSheetSet::Multiplying) {
        counts[QStringLiteral("Divisor ruler")] = sets + plus;
        counts[QStringLiteral("Remainder ruler")] = sets + plus;
        for (int d = 0; d < 10; ++d)
            if (most[d] > 0)
                counts[QStringLiteral("Ruler %1").arg(d)] = most[d] + plus;
    }
    return counts;
}

// Rectangles that merely touch do not overlap. The tolerance keeps that true after rounding, which
// matters with a gutter and kerf of 0, where neighbours share an edge.
bool overlap(const QRectF &a, const QRectF &b) {
    return a.left() < b.right() - 1e-9 && b.left() < a.right() - 1e-9 &&
           a.top() < b.bottom() - 1e-9 && b.top() < a.bottom() - 1e-9;
}

// Points on the border count as inside, with the same tolerance for rounding, here in the lenient
// direction.
bool inside(const QRectF &outer, const QPointF &p) {
    return p.x() >= outer.left() - 1e-9 && p.x() <= outer.right() + 1e-9 &&
           p.y() >= outer.top() - 1e-9 && p.y() <= outer.bottom() + 1e-9;
}

// The least distance between two marks, each along an axis.
double distance(const QLineF &a, const QLineF &b) {
    // The ends of a mark may come in either order, so each axis is sorted before the gaps are
    // taken.
    auto span = [](double p, double q) { return std::pair(std::min(p, q), std::max(p, q)); };
    const auto [ax1, ax2] = span(a.x1(), a.x2());
    const auto [ay1, ay2] = span(a.y1(), a.y2());
    const auto [bx1, bx2] = span(b.x1(), b.x2());
    const auto [by1, by2] = span(b.y1(), b.y2());
    // The gap between the two spans on this axis, or 0 where they overlap. Marks from (0,0) to
    // (3,0) and from (6,4) to (6,9) have gaps of 3 and 4 and so lie 5 apart. This is exact only
    // because each mark runs along an axis; for a slanted one it would measure from its bounding
    // box.
    const double dx = std::max({0.0, bx1 - ax2, ax1 - bx2});
    const double dy = std::max({0.0, by1 - ay2, ay1 - by2});
    return std::hypot(dx, dy);
}

// Everything not passed in keeps the default of TSheetSettings, so tests that depend on margin,
// gutter or kerf set them afterwards.
TSheetSettings settings(const QString &paper, bool landscape, double width, double unit) {
    TSheetSettings s;
    s.SetPaper(paper);
    s.Landscape = landscape;
    s.RodWidthMm = width;
    s.UnitHeightMm = unit;
    return s;
}

// The settings of the current row of stripsAtTrueSizeInsideThePrintableArea_data.
TSheetSettings settingsOfRow() {
    // QFETCH looks the columns up by name and type in the row being run, so these must agree with
    // the table, and the function can be called only from tests that use that table.
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(double, width);
    QFETCH(double, unit);
    QFETCH(double, gutter);
    QFETCH(bool, cutLines);
    QFETCH(int, sets);
    // The enumeration can travel through a test table because its metatype is declared at the top
    // of the file.
    QFETCH(TSheetSet, set);
    TSheetSettings s = settings(paper, landscape, width, unit);
    s.GutterMm = gutter;
    s.CutLines = cutLines;
    s.Sets = sets;
    s.Set = set;
    return s;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs each as a test, except those
// ending in _data: such a slot fills the table for the test of the same name, which then runs once
// per row. Renaming one of a pair without the other leaves the test without its columns.
class TestSheetLayout : public QObject {
    Q_OBJECT
private slots:
    void holdsWhatWasAsked_data();
    void holdsWhatWasAsked();
    void stripsAtTrueSizeInsideThePrintableArea_data();
    void stripsAtTrueSizeInsideThePrintableArea();
    // Runs the other table's function, so a row added there is measured for fit and for fullness
    // alike.
    void everySheetButTheLastIsFull_data() { stripsAtTrueSizeInsideThePrintableArea_data(); }
    void everySheetButTheLastIsFull();
    void footerAndScaleBar();
    void tooTallARodNamesTheLargestUnitHeight_data();
    void tooTallARodNamesTheLargestUnitHeight();
    void noUnitHeightInRangeFitsNamesNone();
    void marginsLeaveRoomForTheScale();
    void refusedSettings_data();
    void refusedSettings();
    void papers_data();
    void papers();
    void millimetres_data();
    void millimetres();
    void millimetreTexts_data();
    void millimetreTexts();
    void sharedCutsMeetOnce_data();
    void sharedCutsMeetOnce();
    void kerfThatDoesNotFitNamesTheLargest_data();
    void kerfThatDoesNotFitNamesTheLargest();
    void everyStripKnowsItsSet_data();
    void everyStripKnowsItsSet();
    void calibrationPiece();
};

void TestSheetLayout::holdsWhatWasAsked_data() {
    // clang-format off
    QTest::addColumn<TSheetSet>("set");
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<bool>("extra");
    QTest::newRow("one set") << TSheetSet::Multiplying << 1 << "" << false;
    QTest::newRow("three sets") << TSheetSet::Multiplying << 3 << "" << false;
    // The most sets that are accepted: refusedSettings has 31 turned down.
    QTest::newRow("thirty sets") << TSheetSet::Multiplying << 30 << "" << false;
    QTest::newRow("two sets and a copy") << TSheetSet::Multiplying << 2 << "" << true;
    QTest::newRow("8888") << TSheetSet::Multiplying << 1 << "8888" << false;
    QTest::newRow("numbers, most of one") << TSheetSet::Multiplying << 1 << "8888, 52749 1001" << false;
    QTest::newRow("numbers and a copy") << TSheetSet::Multiplying << 1 << "120,33" << true;
    QTest::newRow("dividing set") << TSheetSet::Dividing << 2 << "" << false;
    // 7 occurs twice in 77 and the digits 8, 5, 6 and 3 once in 8563, so with the extra copy there
    // are three of ruler 7 and two of each of the others.
    QTest::newRow("dividing for numbers") << TSheetSet::Dividing << 1 << "8563 77" << true;
    QTest::newRow("both") << TSheetSet::Both << 1 << "" << true;
    // 9 occurs four times and 0 three times, which gives four and three of both the rods and the
    // rulers for these digits.
    QTest::newRow("both for numbers") << TSheetSet::Both << 1 << "9090909" << false;
    // clang-format on
}

void TestSheetLayout::holdsWhatWasAsked() {
    QFETCH(TSheetSet, set);
    QFETCH(int, sets);
    QFETCH(QString, numbers);
    QFETCH(bool, extra);
    TSheetSettings s;
    s.Set = set;
    s.Sets = sets;
    if (!numbers.isEmpty())
        s.Numbers = TSheetSettings::ParseNumbers(numbers);
    s.ExtraCopy = extra;
    const TSheetLayout layout(s);
    // The numbers are passed on as ParseNumbers split them, so the rows that mix commas and spaces
    // rest on that split: were a separator ignored, two numbers would count as one and both sides
    // would still agree.
    const TCounts expected = expectedCounts(set, sets, s.Numbers, extra);
    QCOMPARE(countsOf(layout), expected);
}

void TestSheetLayout::stripsAtTrueSizeInsideThePrintableArea_data() {
    // clang-format off
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("unit");
    QTest::addColumn<double>("gutter");
    QTest::addColumn<bool>("cutLines");
    QTest::addColumn<int>("sets");
    QTest::addColumn<TSheetSet>("set");
    QTest::newRow("A4, 20 x 5.5") << "A4" << false << 20.0 << 5.5 << 4.0 << false << 3 << TSheetSet::Multiplying;
    QTest::newRow("A4 landscape, 15 x 3.5") << "A4" << true << 15.0 << 3.5 << 4.0 << false << 5 << TSheetSet::Multiplying;
    // A gutter this narrow goes with cut lines, since cut marks need more room between the strips:
    // refusedSettings has even 2 mm refused with the default settings.
    QTest::newRow("Letter, narrow gutter, lines") << "Letter" << false << 17.5 << 2.75 << 0.75 << true << 7 << TSheetSet::Both;
    QTest::newRow("Legal, wide gutter") << "legal" << false << 25.0 << 6.0 << 12.0 << false << 2 << TSheetSet::Dividing;
    QTest::newRow("A3, both") << "A3" << true << 20.0 << 3.0 << 2.5 << false << 10 << TSheetSet::Both;
    QTest::newRow("custom card") << "100x150mm" << false << 10.0 << 2.5 << 3.0 << false << 1 << TSheetSet::Multiplying;
    QTest::newRow("shared cuts") << "A4" << false << 20.0 << 5.5 << 0.0 << false << 2 << TSheetSet::Both;
    // The sheet is 200 mm high and a rod is 46 x 5.5 = 253 mm long, so the strips can lie only
    // along the 300 mm side.
    QTest::newRow("a 300 x 200 bed, turned") << "300x200mm" << false << 20.0 << 5.5 << 4.0 << false << 2 << TSheetSet::Multiplying;
    QTest::newRow("a bed, turned, shared cuts") << "300x200mm" << false << 18.0 << 5.0 << 0.0 << true << 3 << TSheetSet::Both;
    // clang-format on
}

void TestSheetLayout::stripsAtTrueSizeInsideThePrintableArea() {
    const TSheetSettings s = settingsOfRow();
    const double width = s.RodWidthMm, unit = s.UnitHeightMm;
    const bool cutLines = s.CutLines;
    const TSheetLayout layout(s);
    // Strips, frames, marks and footer must all stay within this one rectangle.
    const QRectF printable = layout.PrintableMm();
    // Turned only where the strips fit no other way.
    const double tallest = (s.Set == TSheetSet::Dividing ? 45 : 46) * unit;
    // A dividing ruler has 45 rows and a rod 46, so a set that holds rods is judged by 46. One
    // flag holds for the whole layout: if the tallest strip has to be turned, the shorter ones are
    // turned with it.
    QCOMPARE(layout.Turned(), tallest > layout.StripAreaMm().height());
    for (const TSheet &sheet : layout.Sheets()) {
        QVERIFY(!sheet.Strips.empty());
        for (std::size_t i = 0; i < sheet.Strips.size(); ++i) {
            const TStrip &strip = sheet.Strips[i];
            QCOMPARE(strip.Turned, layout.Turned());
            // Mm is the place on the sheet, so a turned strip has its sides swapped there.
            // Swapping them back lets the same width and height checks serve both ways of lying.
            const QSizeF size = strip.Turned ? strip.Mm.size().transposed() : strip.Mm.size();
            QCOMPARE(size.width(), width);
            QVERIFY(std::abs(size.height() - (IsDividing(strip.Kind) ? 45 : 46) * unit) < 1e-9);
            QVERIFY(printable.contains(strip.Mm));
            QVERIFY(!overlap(strip.Mm, sheet.Footer));
            // Starting at i + 1 compares each pair once and never a strip with itself.
            for (std::size_t j = i + 1; j < sheet.Strips.size(); ++j)
                QVERIFY2(!overlap(strip.Mm, sheet.Strips[j].Mm),
                         qPrintable(StripName(strip) + " and " + StripName(sheet.Strips[j])));
        }
        for (const QRectF &line : sheet.CutLines) {
            QVERIFY(printable.contains(line));
            QVERIFY(!overlap(line, sheet.Footer));
        }
        // With a gutter of 0 the frames are the lines to cut along.
        const bool shared = s.GutterMm == 0;
        // A sheet shows one kind of guide or none: one frame per strip when cut lines are asked
        // for, eight marks per strip when they are not, and neither when the gutter is 0.
        QCOMPARE(sheet.CutLines.size(), cutLines && !shared ? sheet.Strips.size() : 0);
        QCOMPARE(sheet.CutMarks.size(), cutLines || shared ? 0 : 8 * sheet.Strips.size());
        for (std::size_t i = 0; i < sheet.CutMarks.size(); ++i) {
            const QLineF &mark = sheet.CutMarks[i];
            QVERIFY(inside(printable, mark.p1()) && inside(printable, mark.p2()));
            QVERIFY(mark.length() > 0.4);
            // A mark must stay more than 0.1 mm off each strip on the sheet, not just its own. As
            // a rectangle a mark has no thickness, and QRectF counts an empty rectangle as meeting
            // nothing, so without the 1e-6 of padding this check could not fail.
            for (const TStrip &strip : sheet.Strips)
                QVERIFY(!strip.Mm.adjusted(-0.1, -0.1, 0.1, 0.1)
                             .intersects(QRectF(mark.p1(), mark.p2())
                                             .normalized()
                                             .adjusted(-1e-6, -1e-6, 1e-6, 1e-6)));
            // Marks of neighbouring strips share the gutter, and here each pair of them on the
            // sheet must keep its distance.
            for (std::size_t j = i + 1; j < sheet.CutMarks.size(); ++j)
                QVERIFY2(distance(mark, sheet.CutMarks[j]) >= TSheetLayout::MarkClearMm - 1e-9,
                         qPrintable(QStringLiteral("marks %1 and %2").arg(i).arg(j)));
        }
    }
}

void TestSheetLayout::everySheetButTheLastIsFull() {
    const TSheetSettings s = settingsOfRow();
    const double width = s.RodWidthMm, gutter = s.GutterMm;
    const TSheetSet set = s.Set;
    const TSheetLayout layout(s);
    // A sheet holds its strips in rows: the room for one more is right of its last strip or
    // at the left under its lowest row. Neither may fit on a sheet that has a next one, so that
    // no layout with fewer sheets exists for strips placed in rows. Turned strips are looked at
    // with the sheet's sides swapped.
    auto upright = [&layout](const QRectF &r) {
        // Mirrors x and y, so that rows run from left to right and downwards in both cases, and
        // the checks below need only one form. Applied to a turned strip it also brings back the
        // true width and height.
        return layout.Turned() ? QRectF(r.top(), r.left(), r.height(), r.width()) : r;
    };
    const QRectF room = upright(layout.StripAreaMm());
    // With a gutter of 0 the strips lie one kerf apart, so that the cut outlines, each a kerf
    // wider than its strip, meet on one line. Any other gutter is kept as it was asked for.
    if (s.GutterMm == 0)
        QCOMPARE(layout.SpacingMm(), s.KerfMm);
    else
        QCOMPARE(layout.SpacingMm(), gutter);
    const auto &sheets = layout.Sheets();
    for (std::size_t i = 0; i + 1 < sheets.size(); ++i) {
        // The strip that opens the next sheet is the one that did not fit here, so its height is
        // what counts. In the set Both it may differ by a row from the strips already placed.
        const QRectF next = upright(sheets[i + 1].Strips.front().Mm);
        const double h = next.height();
        const QRectF last = upright(sheets[i].Strips.back().Mm);
        double lowest = 0;
        // The lowest edge is sought over all the strips, as the last one placed may be shorter
        // than another in its row.
        for (const TStrip &strip : sheets[i].Strips)
            lowest = std::max(lowest, upright(strip.Mm).bottom());
        const double spacing = layout.SpacingMm();
        const QRectF beside(last.right() + spacing, last.top(), width, h);
        const QRectF below(room.left(), lowest + spacing, width, h);
        // The room is widened by the tolerance, so a strip that would have fitted exactly counts
        // as fitting and rounding cannot hide it.
        QVERIFY2(!room.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(beside),
                 qPrintable(QStringLiteral("sheet %1 has room beside").arg(i + 1)));
        QVERIFY2(!room.adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(below),
                 qPrintable(QStringLiteral("sheet %1 has room below").arg(i + 1)));
    }
    // Strips of one height fill every sheet alike.
    if (set != TSheetSet::Both) {
        std::size_t total = 0;
        for (const TSheet &sheet : sheets)
            total += sheet.Strips.size();
        const std::size_t perSheet = sheets.front().Strips.size();
        // Division rounded up: 33 strips at 7 a sheet give (33 + 6) / 7 = 5 sheets, the last
        // holding 5.
        QCOMPARE(sheets.size(), (total + perSheet - 1) / perSheet);
    }
}

void TestSheetLayout::footerAndScaleBar() {
    TSheetSettings s;
    s.Sets = 3;
    const TSheetLayout layout(s);
    QCOMPARE(layout.Sheets().size(), std::size_t(5)); // 33 strips, 7 across A4, one row
    for (std::size_t i = 0; i < layout.Sheets().size(); ++i) {
        const TSheet &sheet = layout.Sheets()[i];
        QCOMPARE(sheet.Contents, QStringLiteral("Multiplying set, 3 copies"));
        QCOMPARE(sheet.Number, QStringLiteral("Sheet %1 of 5").arg(i + 1));
        QCOMPARE(sheet.Advice, QStringLiteral("Print at 100% (actual size)"));
        // An L from the bottom-right corner: 50 mm across and 50 mm up, clear of the strips.
        QCOMPARE(sheet.ScaleBar.width(), 50.0);
        QCOMPARE(sheet.ScaleBarDown.height(), 50.0);
        QCOMPARE(sheet.ScaleBar.right(), sheet.ScaleBarDown.right());
        QCOMPARE(sheet.ScaleBar.bottom(), sheet.ScaleBarDown.bottom());
        QVERIFY(sheet.Footer.contains(sheet.ScaleBar));
        QVERIFY(layout.PrintableMm().contains(sheet.Footer));
        // The upright arm is held to the printable area only, not to the footer, so its clearance
        // from the strips has to be checked separately.
        QVERIFY(layout.PrintableMm().contains(sheet.ScaleBarDown));
        // Each strip is grown by the reach of its marks, so the arm must clear the marks as well
        // as the strip itself.
        for (const TStrip &strip : sheet.Strips)
            QVERIFY(!overlap(strip.Mm.adjusted(-layout.MarkReachMm(), -layout.MarkReachMm(),
                                               layout.MarkReachMm(), layout.MarkReachMm()),
                             sheet.ScaleBarDown));
    }
    // The extra copy is named on its own and not added to the count, which stays at 1. Once
    // numbers are given, they take the place of the count of copies.
    s.Sets = 1;
    s.Set = TSheetSet::Both;
    s.ExtraCopy = true;
    QCOMPARE(TSheetLayout(s).Sheets().front().Contents,
             QStringLiteral("Multiplying and dividing sets, 1 copy, one extra copy"));
    s.Numbers = QStringList{QStringLiteral("8888"), QStringLiteral("47")};
    s.Set = TSheetSet::Dividing;
    QCOMPARE(TSheetLayout(s).Sheets().front().Contents,
             QStringLiteral("Dividing set for 8888, 47, one extra copy"));
}

void TestSheetLayout::tooTallARodNamesTheLargestUnitHeight_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("margin");
    QTest::addColumn<TSheetSet>("set");
    QTest::newRow("A4 landscape") << "A4" << true << 10.0 << TSheetSet::Multiplying;
    QTest::newRow("A4, wide margins") << "A4" << false << 40.0 << TSheetSet::Multiplying;
    QTest::newRow("Letter landscape, dividing") << "Letter" << true << 10.0 << TSheetSet::Dividing;
    QTest::newRow("small card, both") << "90x120mm" << false << 5.0 << TSheetSet::Both;
}

void TestSheetLayout::tooTallARodNamesTheLargestUnitHeight() {
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(double, margin);
    QFETCH(TSheetSet, set);
    // At 8 mm a row even a ruler of 45 rows is 360 mm long, more than either side of each sheet in
    // the table, so turning the strips does not help and the refusal must concern the unit height.
    TSheetSettings s = settings(paper, landscape, 10, 8);
    s.MarginMm = margin;
    s.Set = set;
    QString message;
    try {
        TSheetLayout layout(s);
        QFAIL("a rod 46 x 8 mm high was laid out");
    } catch (const ESheetError &error) {
        QCOMPARE(error.Field(), ESheetError::TField::UnitHeight);
        message = error.Message();
    }
    // The number must end the message, which the $ checks, and it is taken as printed, since that
    // is the value a user would type in.
    static const QRegularExpression largest(
        QStringLiteral("largest unit height that fits is ([0-9.]+) mm$"));
    const QRegularExpressionMatch match = largest.match(message);
    QVERIFY2(match.hasMatch(), qPrintable(message));
    const double fits = match.captured(1).toDouble();
    s.UnitHeightMm = fits;
    QVERIFY(!TSheetLayout(s).Sheets().empty());
    // The named height is laid out above, and a hundredth more is refused here. Together they show
    // that it is the largest one and that it was not rounded up.
    s.UnitHeightMm = fits + 0.01;
    QVERIFY_THROWS_EXCEPTION(ESheetError, TSheetLayout{s});
}

void TestSheetLayout::noUnitHeightInRangeFitsNamesNone() {
    // 45 mm at most for a rod of 46 rows, either way: 0.97 mm a row would fit, below the smallest
    // unit height.
    TSheetSettings s = settings(QStringLiteral("50x55mm"), false, 20, 5);
    s.MarginMm = 0;
    try {
        TSheetLayout layout(s);
        QFAIL("a rod 46 x 5 mm high was laid out");
    } catch (const ESheetError &error) {
        QCOMPARE(error.Field(), ESheetError::TField::UnitHeight);
        // The whole text is compared because no largest height may be named: any value offered
        // would itself be refused as below the smallest.
        QCOMPARE(error.Message(), QStringLiteral("No rod fits the 45 mm the sheet leaves: a rod of "
                                                 "46 rows needs 46 mm at the smallest unit "
                                                 "height, 1 mm"));
    }
}

void TestSheetLayout::marginsLeaveRoomForTheScale() {
    // The scale's upright arm, 50 mm from 2 mm above the bottom, needs 52 mm of printable height.
    TSheetSettings s = settings(QStringLiteral("600x52mm"), false, 20, 1);
    s.MarginMm = 0;
    const TSheetLayout layout(s);
    QVERIFY(layout.PrintableMm().contains(layout.Sheets().front().ScaleBarDown));
    // One hundredth of a millimetre lower than the sheet above, which puts the limit at exactly 52
    // mm. The error is reported against the margin, although the paper is what changed.
    s.SetPaper(QStringLiteral("600x51.99mm"));
    try {
        TSheetLayout tooLow(s);
        QFAIL("the scale's arm was laid out of the printable area");
    } catch (const ESheetError &error) {
        QCOMPARE(error.Field(), ESheetError::TField::Margin);
    }
}

void TestSheetLayout::refusedSettings_data() {
    // clang-format off
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("value");
    // The expected field travels as an int, and the test casts the field of the error in the same
    // way before comparing.
    QTest::addColumn<int>("field");
    using F = ESheetError::TField;
    QTest::newRow("no sets") << "sets" << "0" << int(F::Contents);
    QTest::newRow("31 sets") << "sets" << "31" << int(F::Contents);
    QTest::newRow("a sign") << "numbers" << "12,-3" << int(F::Numbers);
    QTest::newRow("a letter") << "numbers" << "12a" << int(F::Numbers);
    QTest::newRow("no number") << "numbers" << " , " << int(F::Numbers);
    QTest::newRow("41 digits") << "numbers" << QString(41, '7') << int(F::Numbers);
    // Numbers set as they are, not read from a text: each must still be a number alone.
    QTest::newRow("a number holding a comma") << "given numbers" << "12,3" << int(F::Numbers);
    // In a regular expression, $ also matches just before a final line break, so a check of the
    // form "digits up to $" would let this text through.
    QTest::newRow("a number ending in a line break") << "given numbers" << "12\n" << int(F::Numbers);
    QTest::newRow("an empty number") << "given numbers" << "" << int(F::Numbers);
    QTest::newRow("rod wider than the paper") << "width" << "195" << int(F::RodWidth);
    QTest::newRow("rod too narrow") << "width" << "2" << int(F::RodWidth);
    QTest::newRow("unit height 0") << "unit" << "0" << int(F::UnitHeight);
    QTest::newRow("gutter too narrow for marks") << "gutter" << "2" << int(F::Gutter);
    QTest::newRow("negative gutter") << "gutter" << "-1" << int(F::Gutter);
    QTest::newRow("negative margin") << "margin" << "-1" << int(F::Margin);
    QTest::newRow("margins fill the sheet") << "margin" << "99" << int(F::Margin);
    QTest::newRow("kerf") << "kerf" << "6" << int(F::Kerf);
    QTest::newRow("font") << "font" << "73" << int(F::FontSize);
    QTest::newRow("paper name") << "paper" << "A5" << int(F::Paper);
    QTest::newRow("paper of no size") << "paper" << "0x100mm" << int(F::Paper);
    QTest::newRow("paper without unit") << "paper" << "100x100" << int(F::Paper);
    QTest::newRow("colour") << "colour" << "red" << int(F::CutColour);
    QTest::newRow("colour too short") << "colour" << "#ff00" << int(F::CutColour);
    // clang-format on
}

void TestSheetLayout::refusedSettings() {
    QFETCH(QString, setting);
    QFETCH(QString, value);
    QFETCH(int, field);
    TSheetSettings s;
    // Both steps stand inside the try because some values are refused while they are read, as by
    // ParseNumbers, SetPaper or ParseColour, and others by the constructor. A setting name that
    // matches no branch leaves the defaults, which lay out, and the row fails with "laid out".
    try {
        if (setting == "sets")
            s.Sets = value.toInt();
        else if (setting == "numbers")
            s.Numbers = TSheetSettings::ParseNumbers(value);
        else if (setting == "given numbers")
            s.Numbers = QStringList{value};
        else if (setting == "width")
            s.RodWidthMm = value.toDouble();
        else if (setting == "unit")
            s.UnitHeightMm = value.toDouble();
        else if (setting == "gutter")
            s.GutterMm = value.toDouble();
        else if (setting == "margin")
            s.MarginMm = value.toDouble();
        else if (setting == "kerf")
            s.KerfMm = value.toDouble();
        else if (setting == "font")
            s.FontSize = value.toInt();
        else if (setting == "paper")
            s.SetPaper(value);
        else if (setting == "colour")
            s.CutColour = TSheetSettings::ParseColour(value);
        TSheetLayout layout(s);
        QFAIL("laid out");
    } catch (const ESheetError &error) {
        QCOMPARE(int(error.Field()), field);
        QVERIFY(!error.Message().isEmpty());
        // Messages stay on one line even when the refused value holds a line break, as the row
        // with 12 and a line break does.
        QVERIFY2(!error.Message().contains(u'\n'), qPrintable(error.Message()));
    }
}

void TestSheetLayout::papers_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::newRow("A4") << "a4" << 210.0 << 297.0;
    QTest::newRow("Letter") << "LETTER" << 215.9 << 279.4;
    QTest::newRow("Legal") << "Legal" << 215.9 << 355.6;
    QTest::newRow("A3") << "A3" << 297.0 << 420.0;
    // Custom sizes are given as width x height and keep that order while Landscape is off, so a
    // sheet may well be wider than high, as the 300x200mm beds elsewhere in this file are.
    QTest::newRow("custom") << "320.5x450mm" << 320.5 << 450.0;
    QTest::newRow("custom with commas") << "320,5X450,25MM" << 320.5 << 450.25;
}

void TestSheetLayout::papers() {
    QFETCH(QString, paper);
    QFETCH(double, width);
    QFETCH(double, height);
    TSheetSettings s;
    s.SetPaper(paper);
    QCOMPARE(s.SheetMm(), QSizeF(width, height));
    s.Landscape = true;
    // Landscape swaps the two sides, for custom sizes as for the named papers.
    QCOMPARE(s.SheetMm(), QSizeF(height, width));
    QCOMPARE(TSheetSettings::ParseColour("#00FF7f"), TColor(0x00ff7f));
}

void TestSheetLayout::millimetres_data() {
    // clang-format off
    QTest::addColumn<QString>("text");
    // The characters accepted as the decimal point. With both of them 5.5 and 5,5 read alike; with
    // only the comma 12.75 is refused rather than read as 1275.
    QTest::addColumn<QString>("points");
    QTest::addColumn<double>("mm"); // -1: refused
    QTest::newRow("point") << "5.5" << ".," << 5.5;
    QTest::newRow("comma") << "5,5" << ".," << 5.5;
    QTest::newRow("whole") << "20" << ".," << 20.0;
    QTest::newRow("spaces") << " 0.25 " << ".," << 0.25;
    // The accepted form has at most four digits before the point and two after it, as this row and
    // the refused ones with five digits and three places show.
    QTest::newRow("largest") << "9999.99" << ".," << 9999.99;
    QTest::newRow("locale's comma") << "12,75" << "," << 12.75;
    QTest::newRow("point where a comma is the locale's") << "12.75" << "," << -1.0;
    QTest::newRow("comma where a point is the locale's") << "12,75" << "." << -1.0;
    QTest::newRow("five digits") << "12345" << ".," << -1.0;
    QTest::newRow("three places") << "5.555" << ".," << -1.0;
    QTest::newRow("nothing after the point") << "5." << ".," << -1.0;
    QTest::newRow("nothing before the point") << ".5" << ".," << -1.0;
    QTest::newRow("two points") << "5.5.5" << ".," << -1.0;
    QTest::newRow("sign") << "-3" << ".," << -1.0;
    QTest::newRow("exponent") << "1e3" << ".," << -1.0;
    QTest::newRow("unit") << "5mm" << ".," << -1.0;
    QTest::newRow("empty") << "" << ".," << -1.0;
    // The Arabic-Indic digit five. Unicode classes it as a digit, so a check that asks only for "a
    // digit" would accept it, yet only 0 to 9 may pass.
    QTest::newRow("other digits") << QString::fromUtf8("\u0665") << ".," << -1.0;
    // clang-format on
}

void TestSheetLayout::millimetres() {
    QFETCH(QString, text);
    QFETCH(QString, points);
    QFETCH(double, mm);
    const std::optional<double> read = ParseMillimetres(text, points);
    if (mm < 0)
        QVERIFY2(!read, qPrintable(QString::number(*read)));
    else
        QCOMPARE(read, std::optional(mm));
}

void TestSheetLayout::millimetreTexts_data() {
    QTest::addColumn<double>("mm");
    QTest::addColumn<QString>("text");
    QTest::newRow("two places") << 0.25 << "0.25";
    QTest::newRow("one place") << 5.5 << "5.5";
    QTest::newRow("a zero in the places") << 10.1 << "10.1";
    QTest::newRow("whole") << 20.0 << "20";
    // Zeros are dropped only after the decimal point: trimming them from the end of any text would
    // turn 210 into 21.
    QTest::newRow("whole, a zero last") << 210.0 << "210";
    QTest::newRow("whole, zeros last") << 1000.0 << "1000";
    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("rounded to the hundredth") << 5.3333 << "5.33";
    // Rounding comes before the choice to leave out the decimals: 4.999 becomes 5.00 and is then
    // written as a whole number.
    QTest::newRow("rounded to a whole number") << 4.999 << "5";
}

void TestSheetLayout::millimetreTexts() {
    QFETCH(double, mm);
    QFETCH(QString, text);
    QCOMPARE(MillimetreText(mm), text);
}

void TestSheetLayout::sharedCutsMeetOnce_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<double>("gutter");
    QTest::addColumn<TSheetSet>("set");
    QTest::newRow("abutting") << "A4" << 0.0 << 0.0 << TSheetSet::Multiplying;
    QTest::newRow("abutting, kerf") << "A4" << 0.25 << 0.0 << TSheetSet::Both;
    QTest::newRow("turned, kerf") << "300x200mm" << 0.15 << 0.0 << TSheetSet::Multiplying;
    // With a gutter of 4 and a kerf of 0.3 the outlines stay 3.7 mm apart, so nothing is shared
    // and each strip is cut out on all four sides by itself.
    QTest::newRow("apart, kerf") << "A4" << 0.3 << 4.0 << TSheetSet::Multiplying;
}

void TestSheetLayout::sharedCutsMeetOnce() {
    QFETCH(QString, paper);
    QFETCH(double, kerf);
    QFETCH(double, gutter);
    QFETCH(TSheetSet, set);
    TSheetSettings s = settings(paper, false, 20, 5.5);
    s.KerfMm = kerf;
    s.GutterMm = gutter;
    s.Set = set;
    s.Sets = 2;
    const TSheetLayout layout(s);
    for (int i = 0; i < int(layout.Sheets().size()); ++i) {
        const TSheet &sheet = layout.Sheets()[i];
        const std::vector<QLineF> cuts = layout.CutSegments(i);
        std::vector<QRectF> outlines;
        for (const TStrip &strip : sheet.Strips) {
            // The line the cutter follows, wider than the strip by one kerf so that the strip
            // keeps its true size once that material is gone. The outline must fit the printable
            // area too, not just the strip.
            const QRectF o = layout.CutOutline(strip.Mm);
            QVERIFY(std::abs(o.width() - strip.Mm.width() - kerf) < 1e-9);
            QVERIFY(layout.PrintableMm().adjusted(-1e-9, -1e-9, 1e-9, 1e-9).contains(o));
            outlines.push_back(o);
        }
        // Every cut lies on an outline, every outline's edge is cut, and no stretch twice: the
        // cuts' total length is the length of the outlines' union.
        double cutLength = 0;
        for (const QLineF &cut : cuts) {
            QVERIFY(cut.x1() == cut.x2() || cut.y1() == cut.y2());
            cutLength += cut.length();
            // About a hundred points along each cut are tested. A point is on an outline if it
            // lies in that outline grown by 1e-6 but not in it shrunk by 1e-6, which leaves a thin
            // band along the edge.
            for (double t = 0; t <= 1; t += 0.01) {
                const QPointF p = cut.pointAt(t);
                bool onOutline = false;
                for (const QRectF &o : outlines)
                    onOutline = onOutline || (o.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(p) &&
                                              !o.adjusted(1e-6, 1e-6, -1e-6, -1e-6).contains(p));
                QVERIFY2(onOutline, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
            }
        }
        // The middle of each edge must lie on exactly one cut: 0 would mean an edge left uncut, 2
        // a shared edge cut twice. Corners would not do, since cuts in both directions meet there.
        // A cut is padded because QRectF holds no point when it has no thickness.
        for (const QRectF &o : outlines)
            for (const QPointF &p :
                 {(o.topLeft() + o.topRight()) / 2, (o.bottomLeft() + o.bottomRight()) / 2,
                  (o.topLeft() + o.bottomLeft()) / 2, (o.topRight() + o.bottomRight()) / 2}) {
                int covering = 0;
                for (const QLineF &cut : cuts)
                    covering += QRectF(cut.p1(), cut.p2())
                                        .normalized()
                                        .adjusted(-1e-6, -1e-6, 1e-6, 1e-6)
                                        .contains(p)
                                    ? 1
                                    : 0;
                QCOMPARE(covering, 1);
            }
        double outlineLength = 0;
        for (const QRectF &o : outlines)
            outlineLength += 2 * (o.width() + o.height());
        // Pairs are enough, as outlines that do not overlap can have at most two of them along any
        // one stretch. For two outlines of 20 x 253 mm side by side, the edges add up to 1092 mm
        // and 253 mm are shared, leaving 839 mm: three long cuts and two of 40 mm.
        double shared = 0; // what neighbours have in common, on one line
        for (std::size_t a = 0; a < outlines.size(); ++a)
            for (std::size_t b = a + 1; b < outlines.size(); ++b) {
                const QRectF &p = outlines[a], &q = outlines[b];
                // Right and left edges on one line are not enough: strips in different rows can
                // line up as well. What counts is how far their vertical spans overlap, and max
                // with 0 drops those that do not.
                if (std::abs(p.right() - q.left()) < 1e-6 || std::abs(q.right() - p.left()) < 1e-6)
                    shared += std::max(0.0, std::min(p.bottom(), q.bottom()) -
                                                std::max(p.top(), q.top()));
                if (std::abs(p.bottom() - q.top()) < 1e-6 || std::abs(q.bottom() - p.top()) < 1e-6)
                    shared += std::max(0.0, std::min(p.right(), q.right()) -
                                                std::max(p.left(), q.left()));
            }
        QVERIFY2(std::abs(cutLength - (outlineLength - shared)) < 1e-6,
                 qPrintable(QStringLiteral("%1 mm cut, %2 mm of outlines, %3 shared")
                                .arg(cutLength)
                                .arg(outlineLength)
                                .arg(shared)));
        // A sheet with a single strip has no neighbour to share with, so it belongs to the other
        // case even when the gutter is 0.
        if (gutter == 0 && sheet.Strips.size() > 1)
            QVERIFY(shared > 0);
        else
            QCOMPARE(shared, 0.0);
    }
}

void TestSheetLayout::kerfThatDoesNotFitNamesTheLargest_data() {
    QTest::addColumn<double>("gutter");
    QTest::addColumn<double>("kerf");
    QTest::addColumn<double>("unit");
    QTest::addColumn<bool>("cutLines");
    // Cut lines are on here because the marks would not fit in a gutter of 0.7 mm, and the refusal
    // would then name the gutter instead of the kerf.
    QTest::newRow("wider than the gutter") << 0.7 << 5.0 << 5.5 << true;
    // A kerf equal to the gutter is refused as well: it would take all the material between the
    // two strips, so the kerf has to be smaller than the gutter.
    QTest::newRow("as wide as the gutter") << 4.0 << 4.0 << 5.5 << false;
    // 46 rows of 5.82 mm take all but 0.28 mm of the 268 mm A4 leaves without marks.
    QTest::newRow("out of the printable area") << 0.0 << 1.0 << 5.82 << false;
}

void TestSheetLayout::kerfThatDoesNotFitNamesTheLargest() {
    QFETCH(double, gutter);
    QFETCH(double, kerf);
    QFETCH(double, unit);
    QFETCH(bool, cutLines);
    TSheetSettings s = settings("A4", false, 20, unit);
    s.GutterMm = gutter;
    s.KerfMm = kerf;
    s.CutLines = cutLines;
    QString message;
    try {
        TSheetLayout layout(s);
        QFAIL("laid out");
    } catch (const ESheetError &error) {
        QCOMPARE(error.Field(), ESheetError::TField::Kerf);
        message = error.Message();
    }
    // No $ here, unlike in the pattern for the unit height: the message may go on after the
    // number.
    static const QRegularExpression largest(
        QStringLiteral("largest kerf that fits is ([0-9.]+) mm"));
    const QRegularExpressionMatch match = largest.match(message);
    QVERIFY2(match.hasMatch(), qPrintable(message));
    s.KerfMm = match.captured(1).toDouble();
    // The named kerf must be a real way out, above 0 and below the one refused, before it is tried
    // in a layout.
    QVERIFY(s.KerfMm > 0 && s.KerfMm < kerf);
    QVERIFY(!TSheetLayout(s).Sheets().empty());
    s.KerfMm += 0.01;
    QVERIFY_THROWS_EXCEPTION(ESheetError, TSheetLayout{s});
}

void TestSheetLayout::everyStripKnowsItsSet_data() {
    QTest::addColumn<int>("sets");
    QTest::addColumn<bool>("extra");
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<bool>("sheetPerSet");
    // The extra copy counts as a set of its own, so fifteen sets and a copy make 16. With a single
    // set, or with numbers, there is nothing to tell apart and the strips carry 0.
    QTest::addColumn<int>("expectedSets"); // 0: the strips carry no set
    QTest::newRow("one set") << 1 << false << "" << true << 0;
    QTest::newRow("one set and a copy") << 1 << true << "" << false << 2;
    QTest::newRow("three sets") << 3 << false << "" << false << 3;
    QTest::newRow("three sets, a sheet each") << 3 << false << "" << true << 3;
    QTest::newRow("fifteen and a copy, a sheet each") << 15 << true << "" << true << 16;
    QTest::newRow("numbers") << 1 << true << "8888 52" << false << 0;
}

void TestSheetLayout::everyStripKnowsItsSet() {
    QFETCH(int, sets);
    QFETCH(bool, extra);
    QFETCH(QString, numbers);
    QFETCH(bool, sheetPerSet);
    QFETCH(int, expectedSets);
    TSheetSettings s;
    s.Sets = sets;
    s.ExtraCopy = extra;
    if (!numbers.isEmpty())
        s.Numbers = TSheetSettings::ParseNumbers(numbers);
    s.SheetPerSet = sheetPerSet;
    const TSheetLayout layout(s);
    std::map<int, TCounts> bySet;
    for (const TSheet &sheet : layout.Sheets()) {
        for (const TStrip &strip : sheet.Strips) {
            ++bySet[strip.Set][StripName(strip)];
            // With a sheet for each set, a sheet may not mix sets, so each strip is compared with
            // the first on its sheet.
            if (sheetPerSet)
                QCOMPARE(strip.Set, sheet.Strips.front().Set);
            QCOMPARE(StripSetText(strip),
                     strip.Set > 0 ? QStringLiteral("Set %1").arg(strip.Set) : QString());
        }
    }
    if (expectedSets == 0) {
        // Just one key, and that key 0: no strip may carry a set number when there is only one set
        // to speak of.
        QCOMPARE(bySet.size(), std::size_t(1));
        QCOMPARE(bySet.begin()->first, 0);
        return;
    }
    // Each set whole: the strips of one complete set.
    QCOMPARE(int(bySet.size()), expectedSets);
    for (const auto &[set, counts] : bySet) {
        // As many different set numbers as expected, each from 1 to that count, means that none is
        // skipped. Each set must then hold the eleven strips of one multiplying set, so no strip
        // can be credited to the wrong set.
        QCOMPARE(set >= 1 && set <= expectedSets, true);
        QCOMPARE(counts, expectedCounts(TSheetSet::Multiplying, 1, {}, false));
    }
    // The second sheet of each set stays partly empty: three sets take 6 sheets this way, against
    // the 5 that footerAndScaleBar finds for the same 33 strips run together.
    if (sheetPerSet) // A4 holds 7 strips a sheet: two sheets for each set of eleven
        QCOMPARE(int(layout.Sheets().size()), 2 * expectedSets);
}

void TestSheetLayout::calibrationPiece() {
    TSheetSettings s = settings("300x200mm", false, 20, 5.5);
    s.KerfMm = 0.2;
    s.Sets = 5; // the piece holds no set
    // The calibration purpose replaces the contents: one sheet with one index rod and a 50 mm
    // square, whatever Set and Sets say. The rod is 253 mm long on a sheet 200 mm high, so it is
    // turned like any other strip.
    const TSheetLayout layout(s, TSheetPurpose::Calibration);
    QCOMPARE(layout.Sheets().size(), std::size_t(1));
    const TSheet &sheet = layout.Sheets().front();
    QCOMPARE(sheet.Strips.size(), std::size_t(1));
    QCOMPARE(sheet.Strips.front().Kind, TStripKind::IndexRod);
    QCOMPARE(sheet.Strips.front().Set, 0);
    QVERIFY(sheet.Strips.front().Turned);
    // Has to come before the lines that dereference the square: a failed QVERIFY returns from the
    // test at once.
    QVERIFY(sheet.Square);
    QCOMPARE(sheet.Square->size(), QSizeF(50, 50));
    QVERIFY(layout.StripAreaMm().contains(*sheet.Square));
    // The outlines are compared and not the bare shapes, since the cuts around the square and the
    // rod must not run into each other either.
    QVERIFY(!overlap(layout.CutOutline(*sheet.Square), layout.CutOutline(sheet.Strips[0].Mm)));
    // The piece carries the settings it was cut with, so that a measured piece can be matched to
    // its kerf and rod width later.
    QVERIFY(sheet.SquareText.join('\n').contains(QStringLiteral("Kerf 0.2 mm")));
    QVERIFY(sheet.SquareText.join('\n').contains(QStringLiteral("Rod width 20 mm")));
    QCOMPARE(sheet.Contents, QStringLiteral("Calibration piece"));
    // A sheet too small for the square.
    s.SetPaper(QStringLiteral("80x300mm"));
    QVERIFY_THROWS_EXCEPTION(ESheetError, TSheetLayout(s, TSheetPurpose::Calibration));
}

// The guiless main creates a QCoreApplication and needs no display, so nothing tested here may
// depend on a GUI application. The .moc include after it is needed because a class with Q_OBJECT
// is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSheetLayout)
#include "test_sheet_layout.moc"
