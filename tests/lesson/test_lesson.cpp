// The lesson as data, without a screen: the boxes each kind of example shows, the measures
// chosen for a screen, and the frame around the step being read.
#include "canvas/Bitmap.h"
#include "division/Division.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSteps.h"
#include "lesson/Lesson.h"
#include "lesson/LessonCanvas.h"
#include "multiply/Multiplication.h"
#include "multiply/MultiplicationPicture.h"
#include "multiply/MultiplicationSteps.h"

#include <QtTest>

namespace {

// The whole and every step are drawn, sized and coloured through the one TLesson returned here, so
// a test can treat both kinds of example alike. The caller owns the lesson.
std::unique_ptr<TLesson> lessonOf(const QString &example) {
    // Written 40.0 so that the division is not done in integers: 40 / 24 would give 1 instead of
    // about 1.67.
    constexpr double proportion = 40.0 / 24;
    // A slash anywhere makes the example a division; any other text goes to the multiplication
    // parser. The tables therefore pass "52749x474" as the example and keep spaced forms for the
    // row names.
    if (example.contains(u'/'))
        return DivisionLesson(ParseDivision(example), proportion);
    return MultiplicationLesson(ParseMultiplication(example), proportion);
}

// Keeps left, top, width and height as they are. QRect's right() is then left + width - 1, the
// last column inside the area, which is why tests comparing an outer edge add 1.
QRect rectOf(const TRodArea &area) {
    return QRect(area.Left.get(), area.Top.get(), area.Width.get(), area.Height.get());
}

// Size and Draw must be given the same rods and the same nullopt, or the bitmap would not match
// what is drawn on it. Without a step there is no highlight, so the colours found are those of the
// lesson itself.
QImage drawnWhole(const TLesson &lesson, const TRodSet &rods) {
    const QSize size = lesson.Size(rods, std::nullopt);
    TBitmap bitmap;
    bitmap.SetSize(size.width(), size.height());
    lesson.Draw(bitmap.Canvas(), rods, std::nullopt);
    return bitmap.Image().convertToFormat(QImage::Format_RGB32);
}

// The share of the area's pixels in `color`.
double shareOf(const QImage &image, const QRect &area, TColor color) {
    // The area must lie inside the image, since each of its pixels is read. The mask drops the
    // alpha byte that RGB32 pixels carry, leaving 0xRRGGBB to compare with the colour.
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += (image.pixel(x, y) & 0xFFFFFF) == color;
    // The count is made a double first: 30 pixels of a 12 x 10 area give 0.25, not 0. An empty
    // area gives 0 / 0, which is not a number and fails every "greater than" check.
    return double(count) / (area.width() * area.height());
}

// Named by their place in the turn, first to third, so that the expected colours below follow a
// change of the palette but fail on a change of the order in which digits take them.
constexpr TColor orange = TMultiplicationPicture::PathColors[0];
constexpr TColor skyBlue = TMultiplicationPicture::PathColors[1];
constexpr TColor green = TMultiplicationPicture::PathColors[2];

} // namespace

// Qt Test runs each private slot once for each row its _data partner adds, or once when it has
// none. The slots share no state: each builds its own lesson from the example, so they may run
// singly or in any order.
class TestLesson : public QObject {
    Q_OBJECT
private slots:
    void boxesShown_data();
    void boxesShown();
    void boxColours_data();
    void boxColours();
    void eachDigitsPathInItsColour_data();
    void eachDigitsPathInItsColour();
    void resultLinesInLargeDigits_data();
    void resultLinesInLargeDigits();
    void everyStepFitsTheScreen_data();
    void everyStepFitsTheScreen();
    void theStepIsFramed();
    void aWrittenLineIsFramedWhole_data();
    void aWrittenLineIsFramedWhole();
    void projectorLook_data();
    void projectorLook();
    void screenKeepsRoomForTheSentence();
};

// The expected boxes are in ascending order without repeats, whatever the order of the digits in
// the example.
void TestLesson::boxesShown_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("step"); // -1: the whole
    QTest::addColumn<QList<int>>("boxes");
    // clang-format off
    QTest::newRow("one-digit multiplier")         << "8563x4"     << -1 << QList<int>{4};
    QTest::newRow("one-digit, at a step")         << "8563x4"     << 2  << QList<int>{4};
    QTest::newRow("several digits, ascending")    << "52749x74"   << -1 << QList<int>{4, 7};
    QTest::newRow("a repeated digit, one box")    << "8563x44"    << 3  << QList<int>{4};
    QTest::newRow("a zero digit has no box")      << "8563x405"   << -1 << QList<int>{4, 5};
    QTest::newRow("rulers: the divisor's box")    << "123456/7"   << 3  << QList<int>{7};
    // With a divisor of several digits, steps 0 to 8 read its multiples 1 to 9, so step 0 shows
    // box 1 and step 8 box 9. The quotient's digits follow from step 9: 123456 / 47 is 2626, whose
    // first digit is 2.
    QTest::newRow("long: the multiple read")      << "123456/47"  << 0  << QList<int>{1};
    QTest::newRow("long: the ninth multiple")     << "123456/47"  << 8  << QList<int>{9};
    QTest::newRow("long: the box of the digit")   << "123456/47"  << 9  << QList<int>{2};
    // The whole shows each different digit of the quotient 2626 once, not all nine multiples.
    QTest::newRow("long: the whole, its digits")  << "123456/47"  << -1 << QList<int>{2, 6};
    // 4701 / 47 is 100, so step 9 is the digit 1 and step 10 the first 0, for which no multiple is
    // taken.
    QTest::newRow("long: a quotient digit 0")     << "4701/47"    << 10 << QList<int>{};
    QTest::newRow("by one: no rods")              << "815/1"      << 0  << QList<int>{};
    // clang-format on
}

void TestLesson::boxesShown() {
    QFETCH(QString, example);
    QFETCH(int, step);
    QFETCH(QList<int>, boxes);
    const auto lesson = lessonOf(example);
    const TBoxStack shown = lesson->Boxes(step < 0 ? std::nullopt : std::optional<int>(step));
    // Compares the order and the number of boxes too, so a repeated box fails as a wrong one does.
    QCOMPARE(QList<int>(shown.Indexes().begin(), shown.Indexes().end()), boxes);
}

// Colours are listed in the order of the boxes, ascending, but given out from the multiplier's
// right. For 47 the 7 comes first and takes orange, the 4 takes skyBlue, so boxes {4, 7} expect
// {skyBlue, orange}.
void TestLesson::boxColours_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("step"); // -1: the whole
    QTest::addColumn<QList<TColor>>("colours");
    // The different multiplier digits from the right take the path colours in turn.
    // clang-format off
    QTest::newRow("one digit")                   << "8563x4"       << -1 << QList<TColor>{orange};
    QTest::newRow("two digits: 7, then 4")       << "52749x47"     << -1 << QList<TColor>{skyBlue, orange};
    // From the right 4 takes orange and 7 skyBlue; the second 4 takes nothing new. Boxes {4, 7}
    // thus have the colours of 47 the other way round.
    QTest::newRow("a repeated digit keeps its")  << "52749x474"    << -1 << QList<TColor>{orange, skyBlue};
    // Here 3 takes orange, 2 skyBlue and 1 green. Were each reading of 2 counted, the turn would
    // have moved on before reaching the 1.
    QTest::newRow("six readings of 2 count one") << "8563x1222223" << -1 << QList<TColor>{green, skyBlue, orange};
    QTest::newRow("a zero takes no colour")      << "8563x405"     << -1 << QList<TColor>{skyBlue, orange};
    QTest::newRow("rulers: the path's")          << "123456/7"     << 3  << QList<TColor>{TDivisionPicture::PathColor};
    QTest::newRow("long: the second multiple")   << "123456/47"    << 1  << QList<TColor>{skyBlue};
    // clang-format on
}

void TestLesson::boxColours() {
    QFETCH(QString, example);
    QFETCH(int, step);
    QFETCH(QList<TColor>, colours);
    const auto lesson = lessonOf(example);
    const std::vector<TColor> shown =
        lesson->BoxColors(step < 0 ? std::nullopt : std::optional<int>(step));
    QCOMPARE(QList<TColor>(shown.begin(), shown.end()), colours);
}

void TestLesson::eachDigitsPathInItsColour_data() {
    QTest::addColumn<QString>("example");
    QTest::newRow("52749 x 474") << "52749x474";
    QTest::newRow("8563 x 1222223") << "8563x1222223";
    // One rod, and one box read three times with zeros between: the zeros must neither be looked
    // up nor take a colour.
    QTest::newRow("7 x 40404") << "7x40404";
}

// Drawn whole, every cell of every reading's path, the carry number it ends at and the box's
// index on the index rod lie mostly in the colour of the box's digit.
void TestLesson::eachDigitsPathInItsColour() {
    QFETCH(QString, example);
    const auto lesson = lessonOf(example);
    const TRodSet rods = lesson->RodsFor(QSize(1600, 900));
    const QImage image = drawnWhole(*lesson, rods);
    const TMultiplication multiplication = ParseMultiplication(example);
    // This picture is not drawn; it only tells where things stand. It needs the same rods and the
    // same boxes as the image, or the places sampled would not be those drawn.
    const TMultiplicationPicture picture(multiplication, rods, lesson->Boxes(std::nullopt));
    const TRodGeometry &geometry = picture.Geometry();
    const std::vector<int> &boxes = picture.Boxes().Indexes();
    const std::vector<TColor> colours = lesson->BoxColors(std::nullopt);
    for (const TReading &reading : multiplication.Readings) {
        // A zero has no box, so the search below would end past the last box and index beyond the
        // colours.
        if (reading.Multiplier == 0)
            continue;
        // Boxes and colours run in parallel: the position of the digit among the boxes is the
        // position of its colour.
        const TColor colour = colours[std::ranges::find(boxes, reading.Multiplier) - boxes.begin()];
        const std::int32_t top = picture.BoxTop(reading.Multiplier);
        // The index on a patch of it (any), the cells of the path tinted nearly whole.
        const TRodArea box = geometry.BoxArea(picture.IndexRodLeft(), top, reading.Multiplier);
        // The right edge is drawn in by a third of a rod's width before the patch is sampled.
        const QRect index = rectOf(box).adjusted(0, 0, -rods.RodWidth / 3, 0);
        const int middle = index.center().y();
        // Each place with the least share of its pixels that must have the colour. The index needs
        // far less than a tinted cell, 0.05 against 0.4, because its colour need only show on a
        // patch of the band.
        QList<std::pair<QRect, double>> cells{
            {QRect(index.left(), middle - rods.UnitHeight / 4, index.width(), rods.UnitHeight / 2),
             0.05},
            {rectOf(geometry.CarryCell(picture.IndexRodLeft(), top, reading.IndexRow)), 0.4}};
        // Steps run from the leftmost rod to the rightmost, one for each rod, and each gives the
        // row where the path crosses that rod.
        for (int rod = 0; rod < int(reading.Steps.size()); ++rod)
            cells.push_back(
                {rectOf(geometry.DigitCell(picture.RodLeft(rod), top, reading.Steps[rod].Row)),
                 0.4});
        for (const auto &[cell, least] : cells) {
            // Only the middle half of the height is counted: a cell 40 pixels high loses 10 at the
            // top and 10 at the bottom.
            const QRect inner = cell.adjusted(0, cell.height() / 4, 0, -cell.height() / 4);
            const double share = shareOf(image, inner, colour);
            QVERIFY2(share > least, qPrintable(QStringLiteral("box %1, %2 of the area at %3, %4")
                                                   .arg(reading.Multiplier)
                                                   .arg(share)
                                                   .arg(cell.x())
                                                   .arg(cell.y())));
        }
    }
}

void TestLesson::resultLinesInLargeDigits_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QSize>("screen");
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QString at = QStringLiteral(" at %1 x %2").arg(screen.width()).arg(screen.height());
        for (const char *example : {"8563x4", "52749x47", "123456/7", "123456/47"})
            QTest::newRow(qPrintable(example + at)) << QString::fromLatin1(example) << screen;
    }
}

// The product, the partial products and their sum, the quotient and remainder and the long
// division are written in digits at least half as high again as the boxes' at the measures
// chosen for the screen.
void TestLesson::resultLinesInLargeDigits() {
    QFETCH(QString, example);
    QFETCH(QSize, screen);
    const auto lesson = lessonOf(example);
    const TRodSet rods = lesson->RodsFor(TLessonScreen(screen).Picture.size());
    // Needs no size, as nothing is drawn: its canvas only serves to measure the texts.
    TBitmap bitmap;
    const TLesson::TTextHeights heights = lesson->TextHeights(bitmap.Canvas(), rods);
    // One and a half times, kept in whole numbers: boxes of 21 pixels need lines of 32, since 64
    // >= 63 but 31 would give 62.
    QVERIFY2(heights.Lines * 2 >= heights.Boxes * 3,
             qPrintable(QStringLiteral("%1 px against %2").arg(heights.Lines).arg(heights.Boxes)));
}

void TestLesson::everyStepFitsTheScreen_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("leastUnitHeight");
    QTest::addColumn<bool>("legible"); // large enough for every text to fit its place
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080)}) {
        const QString at = QStringLiteral(" at %1 x %2").arg(screen.width()).arg(screen.height());
        const int scale = screen.height();
        // The least heights grow with the screen: a twelfth is 64 pixels at 768 and 90 at 1080.
        // Examples with more rods or lines get a smaller fraction, the 40-digit ones a fixed 4.
        QTest::newRow(qPrintable("8563 x 4" + at)) << "8563x4" << screen << scale / 12 << true;
        QTest::newRow(qPrintable("52749 x 47" + at)) << "52749x47" << screen << scale / 30 << true;
        QTest::newRow(qPrintable("123456 / 7" + at)) << "123456/7" << screen << scale / 20 << true;
        QTest::newRow(qPrintable("123456 / 47" + at))
            << "123456/47" << screen << scale / 40 << true;
        QTest::newRow(qPrintable("40 digits x 123" + at))
            << QString(40, u'7') + "x123" << screen << 4 << true;
        QTest::newRow(qPrintable("40 digits x 40 digits" + at))
            << QString(40, u'7') + "x" + QString("1234567890").repeated(4) << screen << 4 << false;
        // The dividend begins with 98, which already holds 47, so the quotient has 40 - 1 = 39
        // digits.
        QTest::newRow(qPrintable("40 digits / 47, 39 steps" + at))
            << QString("9876543210").repeated(4) + "/47" << screen << 4 << false;
    }
}

// At the measures chosen for the screen every step's picture and the frame around its place lie
// inside the picture's part of the screen, and one unit larger they would not.
void TestLesson::everyStepFitsTheScreen() {
    QFETCH(QString, example);
    QFETCH(QSize, screen);
    QFETCH(int, leastUnitHeight);
    QFETCH(bool, legible);
    const auto lesson = lessonOf(example);
    const QSize room = TLessonScreen(screen).Picture.size();
    const TRodSet rods = lesson->RodsFor(room);
    QVERIFY2(rods.UnitHeight >= leastUnitHeight, qPrintable(QString::number(rods.UnitHeight)));
    // How far the highlight reaches beyond a step's place on each side; theStepIsFramed checks
    // this same distance on the pixels.
    const int frame = 2 * TLesson::Thickness(rods);
    // Starts at -1, the whole, so that it is measured along with the steps; the bitmap may need a
    // different size for each.
    for (int step = -1; step < lesson->StepCount(); ++step) {
        const std::optional<int> at = step < 0 ? std::nullopt : std::optional<int>(step);
        const QSize size = lesson->Size(rods, at);
        QVERIFY2(size.width() <= room.width() && size.height() <= room.height(),
                 qPrintable(QStringLiteral("step %1").arg(step)));
        // A step may have no place to frame; then only its size is checked.
        if (at)
            if (const std::optional<TRodArea> area = lesson->StepArea(rods, *at))
                QVERIFY(QRect(QPoint(0, 0), size)
                            .contains(rectOf(*area).adjusted(-frame, -frame, frame, frame)));
    }
    // Nothing is drawn outside the picture's size, whole or at a step, where the texts can fit
    // at all.
    for (int step = -1; legible && step < lesson->StepCount(); ++step) {
        const std::optional<int> at = step < 0 ? std::nullopt : std::optional<int>(step);
        const QSize size = lesson->Size(rods, at);
        TBitmap bitmap;
        // The extra 40 pixels to the right and below catch whatever is drawn too far, which a
        // bitmap of the exact size would cut off unseen.
        bitmap.SetSize(size.width() + 40, size.height() + 40);
        lesson->Draw(bitmap.Canvas(), rods, at);
        const QImage image = bitmap.Image().convertToFormat(QImage::Format_RGB32);
        // The strip takes the full height and the next one the full width, so the corner is
        // covered as well. One stray pixel is enough to bring the share below 1.
        QCOMPARE(shareOf(image, QRect(size.width(), 0, 40, image.height()), clWhite), 1.0);
        QCOMPARE(shareOf(image, QRect(0, size.height(), image.width(), 40), clWhite), 1.0);
    }
    // The largest that fits: a larger zoom does not.
    const TRodSet larger = lesson->RodsFor(room, 1.2);
    // The measures are bound by the most demanding picture, so it is enough that one of them, the
    // whole or a step, no longer fits.
    bool overflows = false;
    for (int step = -1; step < lesson->StepCount(); ++step) {
        const QSize size = lesson->Size(larger, step < 0 ? std::nullopt : std::optional<int>(step));
        overflows = overflows || size.width() > room.width() || size.height() > room.height();
    }
    QVERIFY(overflows);
}

// The step being read is framed in the highlight's colour, outside its place; the whole is not.
void TestLesson::theStepIsFramed() {
    const auto lesson = lessonOf("52749x47");
    const TRodSet rods = lesson->RodsFor(QSize(1200, 700));
    auto drawn = [&](std::optional<int> step) {
        const QSize size = lesson->Size(rods, step);
        TBitmap bitmap;
        bitmap.SetSize(size.width(), size.height());
        lesson->Draw(bitmap.Canvas(), rods, step);
        return bitmap.Image().convertToFormat(QImage::Format_RGB32);
    };
    // Gives the smallest rectangle around all pixels of the highlight's colour. It starts null and
    // stays so when there are none, which is what the whole must give.
    auto highlighted = [](const QImage &image) {
        QRect found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == TLesson::HighlightColor)
                    found |= QRect(x, y, 1, 1);
        return found;
    };
    QVERIFY(highlighted(drawn(std::nullopt)).isNull());
    for (const int step : {0, 5, lesson->StepCount() - 1}) {
        // The steps chosen must have a place, as the optional is read without a test.
        const QRect area = rectOf(*lesson->StepArea(rods, step));
        const int frame = 2 * TLesson::Thickness(rods);
        // Equality also demands that the highlight's colour appears nowhere outside the frame.
        // With a thickness of 3, a place 50 pixels wide must give a rectangle 62 wide, beginning 6
        // further left.
        QCOMPARE(highlighted(drawn(step)), area.adjusted(-frame, -frame, frame, frame));
    }
}

void TestLesson::aWrittenLineIsFramedWhole_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<int>("kind"); // TMultiplicationStep::TKind
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("lastRod"); // the rod over the line's last digit
    // clang-format off
    QTest::newRow("the sum")           << "52749x474" << int(TMultiplicationStep::TKind::Sum)           << 8 << 4;
    // The 0 is the multiplier's tens digit, so its line ends one rod left of the last rod, number
    // 3.
    QTest::newRow("a multiplier's 0")  << "8563x405"  << int(TMultiplicationStep::TKind::NothingToRead) << 1 << 2;
    // clang-format on
}

// The sum, and the 0 a multiplier digit 0 writes, are framed from their line's first digit to
// its last, where the line stands.
void TestLesson::aWrittenLineIsFramedWhole() {
    QFETCH(QString, example);
    QFETCH(int, kind);
    QFETCH(int, digits);
    QFETCH(int, lastRod);
    const auto lesson = lessonOf(example);
    const TRodSet rods = lesson->RodsFor(QSize(1600, 900));
    const TMultiplication multiplication = ParseMultiplication(example);
    const TMultiplicationSteps steps(multiplication);
    // Finds the first step of the kind, which the example must contain for the search to end. The
    // lesson has to number its steps as TMultiplicationSteps does, for the index is used with
    // both.
    int step = 0;
    while (int(steps[step].Kind) != kind)
        ++step;
    const TMultiplicationPicture picture(multiplication, rods, lesson->Boxes(std::nullopt));
    const QRect area = rectOf(*lesson->StepArea(rods, step));
    const int pitch = rods.RodWidth + rods.RodGap;
    // Left of the rods, the columns under and beyond the index rod.
    const int firstRod = lastRod - digits + 1;
    // Rod -1 is the index rod's own column. The sum starts at 4 - 8 + 1 = -3, two pitches left of
    // the index rod, while the single 0 starts at rod 2 itself.
    const int left =
        firstRod >= 0 ? picture.RodLeft(firstRod) : picture.IndexRodLeft() + (firstRod + 1) * pitch;
    QCOMPARE(area.left(), left);
    QCOMPARE(area.right() + 1, picture.RodLeft(lastRod) + rods.RodWidth);
}

void TestLesson::projectorLook_data() {
    QTest::addColumn<QString>("example");
    QTest::addColumn<bool>("grayShown"); // a triangle off every path
    QTest::newRow("8563x4") << "8563x4" << false;
    QTest::newRow("52749x47") << "52749x47" << true;
    QTest::newRow("123456/7") << "123456/7" << true;
    QTest::newRow("123456/47") << "123456/47" << false;
}

// At 1920 x 1080 the outlines are at least three pixels thick, and whole beside a tinted cell;
// the triangles are the darker gray.
void TestLesson::projectorLook() {
    QFETCH(QString, example);
    QFETCH(bool, grayShown);
    const auto lesson = lessonOf(example);
    const TRodSet rods = lesson->RodsFor(TLessonScreen(QSize(1920, 1080)).Picture.size());
    const int thickness = TLesson::Thickness(rods);
    QVERIFY2(thickness >= 3, qPrintable(QString::number(thickness)));
    const QImage image = drawnWhole(*lesson, rods);
    // Checked both ways: where no gray is expected, a single such pixel fails.
    QCOMPARE(shareOf(image, image.rect(), TLessonCanvas::DarkGray) > 0, grayShown);
    QCOMPARE(shareOf(image, image.rect(), clGray), 0.0);
    // The edge below is found through the multiplication's geometry, so a division ends here.
    if (example.contains(u'/'))
        return;
    // The rightmost rod's right edge, level with the cell its reading starts at.
    const TMultiplication multiplication = ParseMultiplication(example);
    const TMultiplicationPicture picture(multiplication, rods, lesson->Boxes(std::nullopt));
    const TReading &first = multiplication.Readings.front();
    const int rod = int(first.Steps.size()) - 1;
    const QRect cell = rectOf(picture.Geometry().DigitCell(
        picture.RodLeft(rod), picture.BoxTop(first.Multiplier), first.Steps[rod].Row));
    // A strip one pixel high and as wide as the outline, ending at the cell's last column: with
    // right() at 199 and a thickness of 3 it covers 197 to 199, and the pixel at 196 must already
    // be tinted.
    const QRect edge(cell.right() + 1 - thickness, cell.center().y(), thickness, 1);
    QCOMPARE(shareOf(image, edge, clBlack), 1.0);
    // The last box's colour is that of the first reading only while this reading uses the largest
    // digit, as 4 and 47 do. A new row with another order would need the lookup by box.
    QCOMPARE(image.pixel(edge.left() - 1, edge.top()) & 0xFFFFFF,
             lesson->BoxColors(std::nullopt).back());
}

void TestLesson::screenKeepsRoomForTheSentence() {
    for (const QSize screen : {QSize(1366, 768), QSize(1920, 1080), QSize(800, 600)}) {
        const TLessonScreen layout(screen);
        // At least a twenty-fifth of the screen's height, without rounding down: 1080 needs 44
        // pixels, 768 needs 31.
        QVERIFY(layout.TextPixels * 25 >= screen.height());
        // Room for three lines of the sentence at that size.
        QVERIFY(layout.Sentence.height() >= 3 * layout.TextPixels);
        QVERIFY(!layout.Picture.intersects(layout.Sentence));
        QVERIFY(QRect(QPoint(0, 0), screen).contains(layout.Sentence));
    }
}

// The class with Q_OBJECT is declared in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestLesson)

#include "test_lesson.moc"
