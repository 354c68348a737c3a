// The worked-example windows' printed page: the multiplication or division as the window shows
// it, drawn anew at the printer's resolution as large as the printable area takes.
#include "canvas/Errors.h"
#include "multiply/MultiplicationPicture.h"
#include "print/DivisionPrinting.h"
#include "print/MultiplicationPrinting.h"

#include <QImage>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// Checks worked multiplications and divisions at two levels: the rod measures computed for a page,
// and the ink on a page really printed. The first works on sizes alone, building a picture from
// the measures and comparing it with the page in dots. The rendering tests print to a PDF through
// QPdfWriter, have pdftoppm turn it into an image and examine its pixels; without that tool they
// are skipped. The last test covers a printer whose output cannot be opened. Tests share no state:
// each makes its own temporary folder where it needs one, and the _data slots supply the rows for
// the tests they are named after.
class TestPrintMultiplication : public QObject {
    Q_OBJECT
private slots:
    void fillsThePage_data();
    void fillsThePage();
    void printsCentredInThePrintableArea_data();
    void printsCentredInThePrintableArea();
    void printsWhatTheViewShows();
    void printerThatCannotBeginSaysSo();
};

void TestPrintMultiplication::fillsThePage_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("operand");
    // The printable area in dots, the only form in which the page reaches the functions under
    // test; they are given no resolution, so the 300 dpi row differs from the others just by its
    // smaller size.
    QTest::addColumn<QSize>("page");
    // Whether the rods keep the window's proportion, filling the width alone, rather than
    // filling both directions.
    QTest::addColumn<bool>("widthAlone");
    // clang-format off
    QTest::newRow("8563 x 4, portrait")        << "8563" << "x" << "4"   << QSize(4800, 6600) << false;
    QTest::newRow("52749 x 47, landscape")     << "52749" << "x" << "47" << QSize(6600, 4800) << false;
    QTest::newRow("forty digits x 123")        << QString(40, u'9') << "x" << "123"
                                               << QSize(4800, 6600) << true;
    QTest::newRow("7 x 9 at 300 dpi")          << "7" << "x" << "9"      << QSize(2400, 3150) << false;
    QTest::newRow("8563 / 4 on the rulers")    << "8563" << "/" << "4"   << QSize(4800, 6600) << false;
    QTest::newRow("forty digits / 47, long division")
                                               << QString(40, u'9') << "/" << "47"
                                               << QSize(4800, 6600) << true;
    QTest::newRow("7 / 1, landscape")          << "7" << "/" << "1"      << QSize(6600, 4800) << true;
    // clang-format on
}

// By the full set's page rule: the unit height from the page's height, the rod width from its
// width, each the largest at which the picture fits; rods never narrower for their unit height
// than the window's (60 x 30).
void TestPrintMultiplication::fillsThePage() {
    QFETCH(QString, number);
    QFETCH(QString, operation);
    QFETCH(QString, operand);
    QFETCH(QSize, page);
    QFETCH(bool, widthAlone);
    // The window's rod width and unit height, whose 2 to 1 ratio is the lower limit checked below
    // as 60 and 30; change them together.
    const TWorkedMeasures measures{60, 30};
    TRodSet rods;
    // Lays the picture out with whatever measures it is given, so the same checks serve both
    // operations and can also try measures slightly larger than those chosen.
    std::function<QSize(const TRodSet &)> sizeWith;
    if (operation == u"x") {
        const TMultiplication multiplication = MultiplyWithRods(number, operand);
        rods = MultiplicationRodsForPage(multiplication, measures, page);
        // Captured by value because the lambda is called after this block has ended, when a
        // reference to the local multiplication would dangle.
        sizeWith = [multiplication](const TRodSet &with) {
            const TMultiplicationPicture drawn(multiplication, with);
            return QSize(drawn.Width(), drawn.Height());
        };
    } else {
        const TDivision division = Divide(number, operand);
        rods = DivisionRodsForPage(division, measures, page);
        sizeWith = [division](const TRodSet &with) {
            const TDivisionPicture drawn(division, with);
            return QSize(drawn.Width(), drawn.Height());
        };
    }
    QCOMPARE(rods.RodGap, 10);
    QCOMPARE(rods.FontSize, 0);
    const QSize picture = sizeWith(rods);
    const QString measured = QStringLiteral("rods %1 x %2, picture %3 x %4")
                                 .arg(rods.RodWidth)
                                 .arg(rods.UnitHeight)
                                 .arg(picture.width())
                                 .arg(picture.height());
    QVERIFY2(picture.width() <= page.width() && picture.height() <= page.height(),
             qPrintable(measured));
    // Each copy grows in one measure by a single dot, so an overflow can be put down to that
    // measure and shows the chosen value was the largest that fits.
    TRodSet wider = rods, taller = rods;
    ++wider.RodWidth;
    ++taller.UnitHeight;
    QVERIFY2(sizeWith(wider).width() > page.width(), qPrintable(measured));
    // The ratio is compared by cross-multiplying, which avoids the rounding of integer division. A
    // rod width of 101 with a unit height of 50 passes, as 3030 >= 3000.
    QVERIFY2(rods.RodWidth * 30 >= rods.UnitHeight * 60, qPrintable(measured));
    // Where the proportion is the limit, one more dot of unit height must break it: with a width
    // of 101, a height of 51 gives 3030 < 3060. Otherwise the page's height is the limit, and the
    // taller picture must overflow it.
    if (widthAlone)
        QVERIFY2(rods.RodWidth * 30 < taller.UnitHeight * 60, qPrintable(measured));
    else
        QVERIFY2(sizeWith(taller).height() > page.height(), qPrintable(measured));
}

void TestPrintMultiplication::printsCentredInThePrintableArea_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("operand");
    QTest::addColumn<bool>("landscape");
    QTest::newRow("8563 x 4") << "8563"
                              << "x"
                              << "4" << false;
    QTest::newRow("52749 x 47, landscape") << "52749"
                                           << "x"
                                           << "47" << true;
    QTest::newRow("8563 / 4") << "8563"
                              << "/"
                              << "4" << false;
}

// On a page whose printable area leaves a quarter inch at its sides: the ink lies inside it,
// as far from its left edge as from its right and from its top as from its bottom, and spans it.
void TestPrintMultiplication::printsCentredInThePrintableArea() {
    QFETCH(QString, number);
    QFETCH(QString, operation);
    QFETCH(QString, operand);
    QFETCH(bool, landscape);
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    // The quarter-inch margins lie left and right in portrait, above and below in landscape. At
    // 600 dpi Letter is 5100 x 6600 dots, so the printable area is 4800 x 6600 starting at x =
    // 150, or 6600 x 4800 starting at y = 150.
    const QPageLayout layout(
        QPageSize(QPageSize::Letter), landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        landscape ? QMarginsF(0, 0.25, 0, 0.25) : QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch);
    {
        // The writer lives in a block of its own so that it is destroyed, and the PDF finished,
        // before pdftoppm reads the file.
        QPdfWriter printer(pdf);
        printer.setResolution(600);
        printer.setPageLayout(layout);
        if (operation == u"x")
            PrintMultiplication(MultiplyWithRods(number, operand), {}, {40, 24}, printer);
        else
            PrintDivision(Divide(number, operand), {}, {40, 24}, printer);
    }
    // Four dots a pixel.
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the image name gets no page number, and with -gray its suffix is .pgm,
    // which is the name loaded next. The exit code is not looked at; a failed conversion shows as
    // a null image.
    QProcess::execute(pdftoppm,
                      {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-gray"),
                       QStringLiteral("-singlefile"), pdf, prefix});
    const QImage page(prefix + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    // Starts null, so the first dark pixel sets it and later ones widen it. Pixels are scaled back
    // to printer dots, 600 / 150 = 4: pixel (10, 20) adds dots 40 to 43 across and 80 to 83 down.
    QRect ink;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (qGray(page.pixel(x, y)) < 160)
                ink |= QRect(4 * x, 4 * y, 4, 4);
    const QRect printable = layout.paintRectPixels(600);
    const QString measured = QStringLiteral("ink %1,%2 %3x%4 in %5,%6 %7x%8")
                                 .arg(ink.x())
                                 .arg(ink.y())
                                 .arg(ink.width())
                                 .arg(ink.height())
                                 .arg(printable.x())
                                 .arg(printable.y())
                                 .arg(printable.width())
                                 .arg(printable.height());
    // Also fails for a blank page, since a null rectangle is contained in no other.
    QVERIFY2(printable.contains(ink), qPrintable(measured));
    // QRect's right and bottom are the last dots inside, so both differences count the same way:
    // ink from 200 to 4899 in an area from 150 to 4949 leaves 50 on either side.
    const int left = ink.left() - printable.left(), right = printable.right() - ink.right();
    const int top = ink.top() - printable.top(), bottom = printable.bottom() - ink.bottom();
    // Within the picture's own margins of half a rod and half a row, and the dots rounded.
    QVERIFY2(std::abs(left - right) <= std::max(left, right) / 2 + 8, qPrintable(measured));
    // The allowance grows with the larger gap, plus 8 dots or two image pixels. With 50 dots
    // above, the gap below may be from 17 to 116.
    QVERIFY2(std::abs(top - bottom) <= std::max(top, bottom) / 2 + 8, qPrintable(measured));
    // Four fifths of one direction is enough, since a picture limited by its width may leave
    // height unused, and the reverse.
    QVERIFY2(ink.width() * 10 >= printable.width() * 8 ||
                 ink.height() * 10 >= printable.height() * 8,
             qPrintable(measured));
}

// A page printed at a step holds the first reading's colour and not yet the second's.
void TestPrintMultiplication::printsWhatTheViewShows() {
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed");
    QTemporaryDir dir;
    // The operand needs at least two digits, so that there is a second reading whose colour can be
    // absent at the earlier step.
    const TMultiplication multiplication = MultiplyWithRods("8563", "45");
    const TMultiplicationSteps steps(multiplication);
    // Prints one view and returns the colours found on it; the name keeps the two pages' files
    // apart. The writer is still alive when pdftoppm runs, so the PDF must be complete once
    // PrintMultiplication returns.
    auto colorsOnPage = [&](const TMultiplicationView &view, const QString &name) {
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        QPdfWriter printer(pdf);
        printer.setResolution(600);
        printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                          QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
        PrintMultiplication(multiplication, view, {40, 24}, printer);
        const QString prefix = dir.filePath(name);
        // Smoothing is turned off for text and lines, because blended edge pixels could hide a
        // thin path's exact colour, which is what the test looks up.
        QProcess::execute(pdftoppm,
                          {QStringLiteral("-r"), QStringLiteral("50"), QStringLiteral("-aa"),
                           QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                           QStringLiteral("-singlefile"), pdf, prefix});
        const QImage page(prefix + QStringLiteral(".ppm"));
        QSet<QRgb> colors;
        // The mask drops the alpha byte, which QImage reports as 0xFF for opaque pixels, leaving
        // plain red, green and blue to compare with the path colours.
        for (int y = 0; y < page.height(); ++y)
            for (int x = 0; x < page.width(); ++x)
                colors.insert(page.pixel(x, y) & 0xFFFFFF);
        return colors;
    };
    const TColor first = TMultiplicationPicture::PathColorOf(0);
    const TColor second = TMultiplicationPicture::PathColorOf(1);
    // The default view shows the finished work. Finding both colours here proves that the second
    // one can be detected, without which its absence below would mean nothing.
    const QSet<QRgb> whole = colorsOnPage({}, QStringLiteral("whole"));
    QVERIFY(whole.contains(first));
    QVERIFY(whole.contains(second));
    const QSet<QRgb> atStep = colorsOnPage({&steps, 2}, QStringLiteral("step"));
    // Guards the next check: a page that failed to render gives an empty set, in which the second
    // colour would be missing too.
    QVERIFY(atStep.contains(first));
    QVERIFY(!atStep.contains(second));
}

void TestPrintMultiplication::printerThatCannotBeginSaysSo() {
    QTemporaryDir dir;
    // The parent folder is never created, and opening a file for writing does not create it, so
    // the writer has nowhere to put its output.
    const QString pdf = dir.filePath(QStringLiteral("no such folder/page.pdf"));
    QPdfWriter printer(pdf);
    // Stays empty if nothing is thrown, so a print that wrongly seems to succeed fails the
    // comparison below.
    QString message;
    try {
        PrintMultiplication(MultiplyWithRods("8563", "4"), {}, {40, 24}, printer);
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QCOMPARE(message, QStringLiteral("Printer selected is not valid"));
    QVERIFY(!QFileInfo::exists(pdf));
}

// The test class is declared in this source file, so the moc output has to be included here for
// its slots to be found and linked.
QTEST_MAIN(TestPrintMultiplication)
#include "test_print_multiplication.moc"
