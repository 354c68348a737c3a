// One page holding a full set, printed on a PDF printer whose printable area is known: the rod
// set's measures, the font on the page and the set's place, read back from the rendered page.
#include "canvas/Errors.h"
#include "canvas/PainterCanvas.h"
#include "print/PdfPage.h"
#include "print/RodPrinting.h"
#include "rods/RodSet.h"
#include "support/RecordingCanvas.h"
#include "support/RodSets.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

struct PageGeometry {
    int left, right, top, bottom; // the set's first and last column and row
    int indexLeft, rod0Left, rod9Left;
    int rodWidth, unitHeight;
};

// The page's content, inflated: the operators that draw it.
QByteArray pageContent(const QByteArray &pdf) {
    const qsizetype contents = pdf.indexOf("/Contents ");
    const QByteArray object = pdf.mid(contents + 10).split(' ').value(0);
    const qsizetype start = pdf.indexOf("stream\n", pdf.indexOf("\n" + object + " 0 obj")) + 7;
    const QByteArray deflated = pdf.mid(start, pdf.indexOf("endstream", start) - start);
    // qUncompress wants the size first, and takes a low guess.
    QByteArray sized(4, '\0');
    sized[2] = 0x10;
    return qUncompress(sized + deflated);
}

} // namespace

Q_DECLARE_METATYPE(PageGeometry)

namespace {

bool isInk(const QImage &page, int x, int y) {
    return qGray(page.pixel(x, y)) < 255;
}

// The smallest rectangle holding every pixel of `area` that is not white.
QRect inkBounds(const QImage &page, QRect area) {
    QRect bounds;
    area = area.intersected(page.rect());
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (isInk(page, x, y))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

// The first pixel of the column x, rows top..bottom, that is not black, or -1.
int firstNonBlackInColumn(const QImage &page, int x, int top, int bottom) {
    for (int y = top; y <= bottom; ++y)
        if (qGray(page.pixel(x, y)) != 0)
            return y;
    return -1;
}

// The ink of `text` as the drawing surface writes it at `fontSize` on a bitmap.
QRect referenceInk(const QString &text, int fontSize, int pixelsPerInch) {
    QImage image(2000, 2000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    TPainterCanvas canvas(&painter, pixelsPerInch);
    canvas.SetFontSize(fontSize);
    canvas.TextOut(100, 100, text);
    painter.end();
    return inkBounds(image, image.rect());
}

} // namespace

class TestPrintPage : public QObject {
    Q_OBJECT
private slots:
    void fullSetOnPage_data();
    void fullSetOnPage();
    void printerThatCannotBeginLeavesRodSetAlone();
    void pageKeepsTextsAndLinesAsSuch();

private:
    void setUpPage(QPdfWriter &page);
    QImage renderPage(const QString &pdftoppm, const QString &pdf, int resolution);
    QTemporaryDir dir;
};

void TestPrintPage::setUpPage(QPdfWriter &page) {
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QPageLayout::Orientation, orientation);
    QFETCH(QMarginsF, marginsInInches);
    QFETCH(int, resolution);
    page.setResolution(resolution);
    QVERIFY(page.setPageLayout(
        QPageLayout(QPageSize(paper), orientation, marginsInInches, QPageLayout::Inch)));
}

QImage TestPrintPage::renderPage(const QString &pdftoppm, const QString &pdf, int resolution) {
    const QString prefix = pdf + QStringLiteral(".page");
    QProcess::execute(pdftoppm,
                      {QStringLiteral("-r"), QString::number(resolution), QStringLiteral("-aa"),
                       QStringLiteral("no"), QStringLiteral("-aaVector"), QStringLiteral("no"),
                       QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, prefix});
    QImageReader reader(prefix + QStringLiteral(".pgm"));
    reader.setAllocationLimit(1024); // a whole page in MB, at printer resolution
    return reader.read();
}

void TestPrintPage::fullSetOnPage_data() {
    // clang-format off
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QPageLayout::Orientation>("orientation");
    QTest::addColumn<QMarginsF>("marginsInInches");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("printableArea");
    QTest::addColumn<int>("fontSize");
    QTest::addColumn<int>("cellHeight");
    QTest::addColumn<PageGeometry>("geometry");

    // Letter is 8.5 x 11 in.
    QTest::newRow("portrait 4800 x 6600 at 600") << QPageSize::Letter << QPageLayout::Portrait << QMarginsF(0.25, 0, 0.25, 0) << 600 << QSize(4800, 6600) << -15 << 125 << PageGeometry{182, 4295, 70, 6509, 182, 566, 3932, 364, 140};
    QTest::newRow("landscape 6600 x 4800 at 600") << QPageSize::Letter << QPageLayout::Landscape << QMarginsF(0, 0.25, 0, 0.25) << 600 << QSize(6600, 4800) << -11 << 92 << PageGeometry{251, 5882, 51, 4742, 251, 773, 5381, 502, 102};
    QTest::newRow("2400 x 3150 at 300") << QPageSize::Letter << QPageLayout::Portrait << QMarginsF(0.25, 0.25, 0.25, 0.25) << 300 << QSize(2400, 3150) << -14 << 58 << PageGeometry{89, 2167, 33, 3114, 89, 288, 1989, 179, 67};
    // clang-format on
}

void TestPrintPage::fullSetOnPage() {
    QFETCH(int, resolution);
    QFETCH(QSize, printableArea);
    QFETCH(int, fontSize);
    QFETCH(int, cellHeight);
    QFETCH(PageGeometry, geometry);

    const QString pdf = dir.filePath(QString::fromLatin1(QTest::currentDataTag()) + ".pdf");
    QPdfWriter printer(pdf);
    setUpPage(printer);
    QCOMPARE(QSize(printer.width(), printer.height()), printableArea);

    TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});
    PrintFullRodSet(rods, printer);
    QCOMPARE(rods.RodWidth, geometry.rodWidth);
    QCOMPARE(rods.UnitHeight, geometry.unitHeight);
    QCOMPARE(rods.FontSize, 0);
    QCOMPARE(rods.RodGap, 10);
    QCOMPARE(rods.AutomaticFontSize(printer.resolution()), fontSize);

    // The font at that size on a printer page has the cell the rule asks for, in dots.
    {
        QPdfWriter probe(dir.filePath(QStringLiteral("probe.pdf")));
        setUpPage(probe);
        QPainter painter(&probe);
        TPainterCanvas canvas(&painter, probe.resolution());
        canvas.SetFontSize(fontSize);
        QCOMPARE(canvas.FontHeight(), cellHeight);
        // Whole pixel sizes step the cell by more than one dot at some sizes: the surface takes
        // the largest that fits.
        const int textHeight = canvas.TextHeight(QStringLiteral("0"));
        QVERIFY2(textHeight <= cellHeight && textHeight >= cellHeight - 1,
                 qPrintable(QStringLiteral("cell %1 dots high").arg(textHeight)));
    }

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed: the printed page cannot be looked at");
    const QImage rendered = renderPage(pdftoppm, pdf, resolution);
    QVERIFY(!rendered.isNull());
    // The drawing's origin is the printable area's top-left corner.
    const QRect paper = printer.pageLayout().fullRectPixels(resolution);
    const QPoint origin = printer.pageLayout().paintRectPixels(resolution).topLeft();
    QCOMPARE(rendered.size(), paper.size());
    const QImage page = rendered.copy(QRect(origin, printableArea));
    const PageGeometry &g = geometry;

    // Everything lies in the set's area, but for the bottom corners of the last triangles of
    // the digit rods, which end just below it on each rod's divider, their edges coming in from
    // the left.
    QCOMPARE(inkBounds(page, QRect(0, 0, page.width(), g.bottom + 1)),
             QRect(QPoint(g.left, g.top), QPoint(g.right, g.bottom)));
    const int rodStep = g.rod0Left - g.indexLeft - 10;
    for (int y = g.bottom + 1; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            if (!isInk(page, x, y))
                continue;
            const int fromDivider = (x - g.rod0Left) % rodStep - 3 * g.rodWidth / 4;
            QVERIFY2(y <= g.bottom + 2 && x >= g.rod0Left && fromDivider >= -16 && fromDivider <= 1,
                     qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
        }

    // The outer borders of the index rod, rod 0 and rod 9 run the set's full height, with white
    // gaps beside them. A slanted edge ending on a border can touch the dot next to it on a
    // printer page; the gap beyond that dot is clear.
    const struct {
        int x, outside;
    } edges[] = {{g.indexLeft, g.indexLeft - 2},
                 {g.indexLeft + g.rodWidth - 1, g.indexLeft + g.rodWidth + 1},
                 {g.rod0Left, g.rod0Left - 2},
                 {g.rod0Left + g.rodWidth - 1, g.rod0Left + g.rodWidth + 1},
                 {g.rod9Left, g.rod9Left - 2},
                 {g.rod9Left + g.rodWidth - 1, g.rod9Left + g.rodWidth + 1}};
    for (const auto &edge : edges) {
        QCOMPARE(firstNonBlackInColumn(page, edge.x, g.top, g.bottom), -1);
        QVERIFY(inkBounds(page, QRect(edge.outside, g.top, 1, g.bottom - g.top + 1)).isNull());
    }
    QCOMPARE(g.right, g.rod9Left + g.rodWidth - 1);

    // The header digit of rod 0 is written in the font of that size, centred in the header.
    const QRect headerInside(g.rod0Left + 1, g.top + 1, g.rodWidth - 2, g.unitHeight - 2);
    const QRect printedZero = inkBounds(page, headerInside);
    const QRect expectedZero = referenceInk(QStringLiteral("0"), fontSize, resolution);
    QVERIFY2(qAbs(printedZero.height() - expectedZero.height()) <= 1,
             qPrintable(QStringLiteral("printed %1 dots high, expected %2")
                            .arg(printedZero.height())
                            .arg(expectedZero.height())));
    QVERIFY(qAbs(printedZero.width() - expectedZero.width()) <= 1);
    QVERIFY(qAbs(printedZero.center().x() - (g.rod0Left + g.rodWidth / 2)) <= 2);

    // Shown or printed at a quarter of its resolution, the page keeps every line: the rods'
    // borders run the set's full height.
    const int coarse = resolution / 4;
    const QPoint coarseOrigin = printer.pageLayout().paintRectPixels(coarse).topLeft();
    const QImage small =
        renderPage(pdftoppm, pdf, coarse).copy(QRect(coarseOrigin, printableArea / 4));
    QVERIFY(!small.isNull());
    auto scaled = [&](int dots) { return dots * coarse / resolution; };
    for (const int border : {g.indexLeft, g.rod0Left, g.rod9Left + g.rodWidth - 1}) {
        const int x = scaled(border);
        int inked = 0;
        for (int y = scaled(g.top) + 1; y < scaled(g.bottom); ++y)
            inked += isInk(small, x, y) || isInk(small, x - 1, y) || isInk(small, x + 1, y);
        QCOMPARE(inked, scaled(g.bottom) - scaled(g.top) - 1);
    }
}

void TestPrintPage::printerThatCannotBeginLeavesRodSetAlone() {
    const QString pdf = dir.filePath(QStringLiteral("no such folder/page.pdf"));
    QPdfWriter printer(pdf);

    TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});
    QString message;
    try {
        PrintFullRodSet(rods, printer);
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QCOMPARE(message, QStringLiteral("Printer selected is not valid"));
    QCOMPARE(rods.RodWidth, 40);
    QCOMPARE(rods.UnitHeight, 24);
    QCOMPARE(rods.FontSize, 12);
    QCOMPARE(rods.RodGap, 5);
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintPage::pageKeepsTextsAndLinesAsSuch() {
    TRodSet rods;
    TPdfPage page{QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                              QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch),
                  600, FullSetTitle};
    const QByteArray content = pageContent(RodSetPdf(rods, page));
    QVERIFY(!content.isEmpty());

    RecordingCanvas drawn;
    rods.DrawRodSet(drawn);
    qsizetype characters = 0, figures = 0;
    for (const RecordingCanvas::Operation &operation : drawn.Operations()) {
        if (operation.kind == RecordingCanvas::Kind::TextOut)
            characters += operation.text.size();
        figures += operation.kind == RecordingCanvas::Kind::Rectangle ||
                   operation.kind == RecordingCanvas::Kind::LineTo ||
                   operation.kind == RecordingCanvas::Kind::Polygon;
    }
    // Every character a glyph of the embedded font, every rectangle, line and polygon stroked
    // (a hairline at least), and no picture of any of them.
    QCOMPARE(content.count(" Tj\n"), characters);
    QVERIFY(content.count("\nS\n") >= figures);
    QVERIFY(!content.contains(" Do\n"));
}

QTEST_MAIN(TestPrintPage)
#include "test_print_page.moc"
