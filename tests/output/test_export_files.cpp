// Writing the rods to files: the PNG is the bitmap "Draw it" makes, the SVG the same drawing as
// vectors, the PDF the printed page; a failed export leaves the target as it was.
#include "canvas/Bitmap.h"
#include "output/ExportError.h"
#include "output/PageSetup.h"
#include "output/PaletteImage.h"
#include "output/PictureExport.h"
#include "rods/RodChoice.h"
#include "rods/RodSet.h"
#include "support/DrawnPicture.h"
#include "support/RodSets.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A picture file read back, as 32-bit RGB for comparing with a drawn one.
QImage loaded(const QString &file) {
    // QImage's comparison also looks at the format, so both sides need the same one. A file that
    // cannot be read gives a null image, which then differs from the drawn picture.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool isInk(const QImage &image, int x, int y) {
    // Splits the greys in the middle. Pure red has a grey value of 87 and therefore counts as ink,
    // which matters where red marks undrawn pixels.
    return qGray(image.pixel(x, y)) < 128;
}

// Gives an empty array if the file cannot be opened, and fewer bytes than asked for if it is
// shorter.
QByteArray head(const QString &file, int bytes) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

} // namespace

// Exports are checked by reading the files back: PNG pixels against DrawnPicture, SVG and PDF
// after rendering them again.
class TestExportFiles : public QObject {
    Q_OBJECT
private slots:
    void pictureEqualsDrawnBitmap_data();
    void pictureEqualsDrawnBitmap();
    // Borrows the table of the PNG test, so a case added there is checked as a vector drawing too.
    void svgHasTheSameGeometry_data() { pictureEqualsDrawnBitmap_data(); }
    void svgHasTheSameGeometry();
    void printablePage_data();
    void printablePage();
    void refusedPage_data();
    void refusedPage();
    void pdfHasTheSetWherePrintingPutsIt();
    void saveChoosesTheFormatByName_data();
    void saveChoosesTheFormatByName();
    void failedExportLeavesTargetAlone_data();
    void failedExportLeavesTargetAlone();
    void copyPutsThePictureOnTheClipboard();
    void paletteKeepsEveryPixel_data();
    void paletteKeepsEveryPixel();

private:
    // Lives as long as the test object and is then removed with its contents. Rows of one test
    // write to the same file name, so a writer has to replace an existing file.
    QTemporaryDir dir;
};

// With all rods and all boxes the width is 12 x (rod width + gap) and the height 47 unit heights:
// 12 x 45 = 540 and 47 x 24 = 1128, or 12 x 46 = 552 and 47 x 25 = 1175. A single rod with a
// single box is as high as the box number says: 5 x 24 = 120.
void TestExportFiles::pictureEqualsDrawnBitmap_data() {
    QTest::addColumn<TRodSet>("rods");
    QTest::addColumn<TRodChoice>("choice");
    QTest::addColumn<QSize>("size");

    QTest::newRow("all rods, all boxes")
        << RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5})
        << TRodChoice{} << QSize(540, 1128);
    QTest::newRow("all rods, all boxes, font 10, odd measures")
        << RodSetWith({.RodWidth = 41, .UnitHeight = 25, .FontSize = 10, .RodGap = 5})
        << TRodChoice{} << QSize(552, 1175);
    QTest::newRow("all rods, box 5")
        << RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5})
        << TRodChoice{true, false, "4", "5"} << QSize(485, 156);
    QTest::newRow("rod 4, all boxes")
        << RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5})
        << TRodChoice{false, true, "4", "5"} << QSize(40, 1106);
    QTest::newRow("rod 4, box 5")
        << RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5})
        << TRodChoice{false, false, "4", "5"} << QSize(40, 120);
    // The choice holds text, and "$7" has to convert to a digit just as "4" does. The height is 12
    // x 30 = 360.
    QTest::newRow("rod $7, box 12, wide")
        << RodSetWith({.RodWidth = 100, .UnitHeight = 30, .FontSize = 24, .RodGap = 5})
        << TRodChoice{false, false, "$7", "12"} << QSize(100, 360);
}

void TestExportFiles::pictureEqualsDrawnBitmap() {
    QFETCH(TRodSet, rods);
    QFETCH(TRodChoice, choice);
    QFETCH(QSize, size);
    const QString file = dir.filePath(QStringLiteral("picture.png"));

    WritePng(file, rods, choice);

    const QImage expected = DrawnPicture(rods, choice);
    // The size in the table is checked on the drawn picture first, so a changed layout is told
    // apart from a file that differs from the drawing.
    QCOMPARE(expected.size(), size);
    QCOMPARE(loaded(file), expected);
}

void TestExportFiles::svgHasTheSameGeometry() {
    QFETCH(TRodSet, rods);
    QFETCH(TRodChoice, choice);
    QFETCH(QSize, size);
    const QString file = dir.filePath(QStringLiteral("picture.svg"));

    WriteSvg(file, rods, choice);

    QSvgRenderer svg(file);
    QVERIFY(svg.isValid());
    // Size and view box must both equal the bitmap's size: one SVG unit is then one pixel, and the
    // two pictures can be compared point by point.
    QCOMPARE(svg.defaultSize(), size);
    QCOMPARE(svg.viewBox(), QRect(QPoint(0, 0), size));
    QImage rendered(size, QImage::Format_RGB32);
    // Red does not occur in the drawing, so a pixel that is still pure red was not painted, not
    // even with the white background.
    rendered.fill(Qt::red);
    {
        QPainter painter(&rendered);
        // Without smoothing, edges are not blurred into greys that would fall on either side of
        // isInk's limit.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        svg.render(&painter);
    }
    const QImage drawn = DrawnPicture(rods, choice);

    // Rectangles, lines and triangles are where the bitmap has them, give or take the one pixel
    // by which a renderer may round a slanted edge differently. Glyphs may be shaped a little
    // differently too, so the rows of text are compared only by their amount of ink.
    auto inkNear = [](const QImage &image, int x, int y) {
        // Looks at the pixel and its eight neighbours. The bounds test is needed along the
        // picture's edges, where some of them lie outside.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (image.rect().contains(x + dx, y + dy) && isInk(image, x + dx, y + dy))
                    return true;
        return false;
    };
    const int unitHeight = rods.UnitHeight;
    // The height above the first full unit row: half a unit with all rods and all boxes (12 of
    // 24), a whole unit with all rods and one box, nothing for a single rod.
    const int firstRow = choice.AllRods && choice.AllBoxes    ? unitHeight / 2
                         : choice.AllRods && !choice.AllBoxes ? unitHeight
                                                              : 0;
    int inkDrawn = 0, inkRendered = 0, compared = 0;
    for (int y = 0; y < size.height(); ++y) {
        // Position inside a unit row. With unit height 24, rows 2 to 21 may hold text, while rows
        // 0, 1, 22 and 23 are compared pixel by pixel. Above firstRow the remainder is not
        // positive, so those lines are compared as well.
        const int row = (y - firstRow) % unitHeight;
        const bool textRow = y >= firstRow && row >= 2 && row < unitHeight - 2;
        for (int x = 0; x < size.width(); ++x) {
            // Counted before text rows are skipped, because this total is the only check made on
            // them.
            inkDrawn += isInk(drawn, x, y);
            inkRendered += isInk(rendered, x, y);
            if (textRow)
                continue;
            ++compared;
            // Both directions are needed: the first finds ink that only the SVG has, the second
            // ink that it lacks.
            if ((isInk(rendered, x, y) && !inkNear(drawn, x, y)) ||
                (isInk(drawn, x, y) && !inkNear(rendered, x, y)))
                QFAIL(qPrintable(QStringLiteral("(%1, %2) differs").arg(x).arg(y)));
            QVERIFY2(qRed(rendered.pixel(x, y)) != 255 || qGreen(rendered.pixel(x, y)) != 0,
                     qPrintable(QStringLiteral("(%1, %2) is not drawn").arg(x).arg(y)));
        }
    }
    // Guards against a text mask that swallows the picture and leaves the pixel comparison with
    // almost nothing to do.
    QVERIFY(compared > size.width());
    // Allows the two totals to differ by a tenth, rounded down.
    QVERIFY2(std::abs(inkRendered - inkDrawn) <= inkDrawn / 10,
             qPrintable(QStringLiteral("ink %1 against %2").arg(inkRendered).arg(inkDrawn)));
}

// Named papers lose 0.25 in on each side. A4 is 595 points wide, 595 x 1200 / 72 = 9917 dots, and
// 9917 - 600 = 9317 are printable. A size given in dots is the printable area itself, so there
// paper and area are equal.
void TestExportFiles::printablePage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<int>("resolution");
    QTest::addColumn<QSize>("printableArea");
    QTest::addColumn<QSize>("paper");

    // Papers in points: A4 595 x 842, Letter 612 x 792, Legal 612 x 1008, A3 842 x 1191;
    // 0.25 in is 300 dots at 1200 dpi.
    QTest::newRow("A4") << "A4" << false << 1200 << QSize(9317, 13433) << QSize(9917, 14033);
    // clang-format off
    QTest::newRow("a4 landscape")
        << "a4" << true << 1200 << QSize(13433, 9317) << QSize(14033, 9917);
    QTest::newRow("Letter")
        << "Letter" << false << 1200 << QSize(9600, 12600) << QSize(10200, 13200);
    // Paper names are taken in any case: "LEGAL" here, "a4" above.
    QTest::newRow("Legal") << "LEGAL" << false << 1200 << QSize(9600, 16200) << QSize(10200, 16800);
    QTest::newRow("A3") << "A3" << false << 1200 << QSize(13433, 19250) << QSize(14033, 19850);
    QTest::newRow("4800x6600@600")
        << "4800x6600@600" << false << 600 << QSize(4800, 6600) << QSize(4800, 6600);
    QTest::newRow("4800x6600@600 landscape")
        << "4800x6600@600" << true << 600 << QSize(6600, 4800) << QSize(6600, 4800);
    QTest::newRow("2400x3150@300")
        << "2400x3150@300" << false << 300 << QSize(2400, 3150) << QSize(2400, 3150);
    QTest::newRow("1000x752@96")
        << "1000x752@96" << false << 96 << QSize(1000, 752) << QSize(1000, 752);
    // clang-format on
    QTest::newRow("78x47@1") << "78x47@1" << false << 1 << QSize(78, 47) << QSize(78, 47);
    // 84 points are 59.5 dots at 51 dpi, which the page makes 59: 60 dots are 85 points.
    QTest::newRow("84x60@51") << "84x60@51" << false << 51 << QSize(84, 60) << QSize(84, 60);
    QTest::newRow("84x60@51 landscape")
        << "84x60@51" << true << 51 << QSize(60, 84) << QSize(60, 84);
}

void TestExportFiles::printablePage() {
    QFETCH(QString, page);
    QFETCH(bool, landscape);
    QFETCH(int, resolution);
    QFETCH(QSize, printableArea);
    QFETCH(QSize, paper);

    TPageSetup setup = TPageSetup::Parse(page);
    // The orientation is not part of the parsed text. It is set afterwards and must be in place
    // before Page() works out the layout.
    setup.Landscape = landscape;
    const TPdfPage pdf = setup.Page();
    QCOMPARE(pdf.DotsPerInch, resolution);
    QCOMPARE(pdf.Layout.paintRectPixels(resolution).size(), printableArea);
    QCOMPARE(pdf.Layout.fullRectPixels(resolution).size(), paper);
    // A PDF writer on that page measures the same printable area.
    QPdfWriter writer(dir.filePath(QStringLiteral("page.pdf")));
    // width() and height() are given in dots, so the writer needs the page's resolution before
    // they can be compared.
    writer.setResolution(pdf.DotsPerInch);
    QVERIFY(writer.setPageLayout(pdf.Layout));
    QCOMPARE(QSize(writer.width(), writer.height()), printableArea);
}

// The messages are fragments, found anywhere in the error text.
void TestExportFiles::refusedPage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("message");
    // clang-format off
    QTest::newRow("unknown paper")
        << "B5" << "--page must be A4, Letter, Legal, A3 or WxH@DPI, not 'B5'";
    QTest::newRow("no resolution") << "4800x6600" << "not '4800x6600'";
    QTest::newRow("signed") << "-4800x6600@600" << "not '-4800x6600@600'";
    QTest::newRow("resolution 0") << "4800x6600@0" << "at least 1 dot per inch";
    // This row and the next are one dot short in one direction each; 78 x 47 itself is accepted in
    // the printablePage table.
    QTest::newRow("too narrow for the rods") << "77x47@96" << "at least 78 x 47 dots";
    QTest::newRow("too low for the rods") << "78x46@96" << "at least 78 x 47 dots";
    // 120000 dots at 600 dpi are exactly 200 inches, so this is one dot over.
    QTest::newRow("over 200 inches") << "120001x6600@600" << "at most 200 inches";
    // 4801 dots are 576.12 points, but the page is measured in whole points: 576 points give 4800
    // dots and 577 give 4808.
    QTest::newRow("not whole points")
        << "4801x6600@600"
        << "cannot be exactly 4801 dots at 600 dpi; the nearest sizes are " "4800 or 4808";
    // clang-format on
}

void TestExportFiles::refusedPage() {
    QFETCH(QString, page);
    QFETCH(QString, message);
    try {
        TPageSetup::Parse(page);
        QFAIL("the page was taken");
    } catch (const EExportError &error) {
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }
}

void TestExportFiles::pdfHasTheSetWherePrintingPutsIt() {
    const QString pdf = dir.filePath(QStringLiteral("set.pdf"));
    WritePdf(pdf, TPageSetup::Parse(QStringLiteral("4800x6600@600")));
    // This check runs everywhere; what follows depends on an external program and is skipped
    // without it.
    QCOMPARE(head(pdf, 5), QByteArray("%PDF-"));

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        QSKIP("pdftoppm is not installed: the page cannot be looked at");
    const QString prefix = dir.filePath(QStringLiteral("set"));
    // At 600 dpi one pixel is one dot of the page, and without smoothing the borders stay sharp.
    // -singlefile leaves the page number out of the name and -gray makes a .pgm, so the result is
    // set.pgm.
    QCOMPARE(QProcess::execute(pdftoppm, {"-r", "600", "-aa", "no", "-aaVector", "no", "-gray",
                                          "-singlefile", pdf, prefix}),
             0);
    QImageReader reader(prefix + QStringLiteral(".pgm"));
    // The limit is in megabytes. At 32 bits a pixel this page takes 4800 x 6600 x 4 bytes, about
    // 121 MiB.
    reader.setAllocationLimit(256);
    const QImage page = reader.read();
    // The page is the printable area, without margins.
    QCOMPARE(page.size(), QSize(4800, 6600));

    // Unit height 140 and rod width 364: the set's rows are 70 to 6509; every rod's outer
    // borders run its full height, with white beside them (left of a digit rod, the tips of its
    // triangles may reach one dot out).
    const int top = 70, bottom = 6509;
    // Both edges are inclusive: 182 + 364 - 1 = 545. Digit rods follow each other at 374 dots, so
    // rod 9 starts at 566 + 9 x 374 = 3932.
    const struct {
        const char *rod;
        int left, right;
    } rods[] = {{"index", 182, 545}, {"0", 566, 929}, {"9", 3932, 4295}};
    // Steps of 7 still meet both ends of the set: 70 is its first row, and 6510 is the first row
    // below it.
    for (const auto &rod : rods)
        for (int y = 0; y < page.height(); y += 7) {
            const bool inSet = y >= top && y <= bottom;
            QVERIFY2(isInk(page, rod.left, y) == inSet && isInk(page, rod.right, y) == inSet,
                     qPrintable(QStringLiteral("rod %1 at y %2").arg(rod.rod).arg(y)));
            // The left side is checked for the index rod alone, because a triangle tip may touch
            // the dot beside a digit rod.
            QVERIFY2((rod.left != 182 || !isInk(page, rod.left - 1, y)) &&
                         !isInk(page, rod.right + 1, y),
                     qPrintable(QStringLiteral("beside rod %1 at y %2").arg(rod.rod).arg(y)));
        }
    for (int x = 182; x <= 4295; x += 7) {
        QVERIFY2(!isInk(page, x, top - 1),
                 qPrintable(QStringLiteral("above the set at x %1").arg(x)));
        QVERIFY(!isInk(page, x, 0));
    }
    // The top borders of the index rod and of the headers lie on the set's first row.
    for (const int x : {182, 545, 566, 929, 3932, 4295})
        QVERIFY(isInk(page, x, top));
    // Nothing right of the set.
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 4296; x < page.width(); x += 3)
            QVERIFY2(!isInk(page, x, y),
                     qPrintable(QStringLiteral("ink at (%1, %2)").arg(x).arg(y)));
}

// The first bytes identify the format, whatever the file is called. The names mix upper and lower
// case, since the ending must be recognised in either.
void TestExportFiles::saveChoosesTheFormatByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("png") << "rods.png" << QByteArray("\x89PNG");
    QTest::newRow("PNG") << "rods.PNG" << QByteArray("\x89PNG");
    QTest::newRow("svg") << "rods.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "rods.Pdf" << QByteArray("%PDF-");
}

void TestExportFiles::saveChoosesTheFormatByName() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    const QString file = dir.filePath(name);
    const TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5});
    const TRodChoice choice{false, false, "4", "5"};

    SaveRodPicture(file, rods, choice);

    QCOMPARE(head(file, start.size()), start);
    // Only the PNG can be compared pixel by pixel here; for the others the start of the file is
    // enough.
    if (start.startsWith("\x89PNG"))
        QCOMPARE(loaded(file), DrawnPicture(rods, choice));
    // Lets the next row start without a file. Where file names ignore case, rods.png and rods.PNG
    // would be the same one.
    QVERIFY(QFile::remove(file));
}

// The rows fail at different points: converting the text, checking the size, choosing the format.
// The old file has to survive all of them.
void TestExportFiles::failedExportLeavesTargetAlone_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<TRodChoice>("choice");
    QTest::addColumn<QString>("message");

    QTest::newRow("digit that does not convert")
        << "old.png" << TRodChoice{false, true, "4a", "5"} << "'4a' is not a valid integer value";
    QTest::newRow("empty index text, svg")
        << "old.svg" << TRodChoice{true, false, "4", ""} << "'' is not a valid integer value";
    // clang-format off
    QTest::newRow("empty picture")
        << "old.png" << TRodChoice{false, false, "4", "0"}
        << "The picture would be 40 x 0 pixels: it is empty";
    // clang-format on
    QTest::newRow("negative picture, svg")
        << "old.svg" << TRodChoice{true, false, "4", "-2"}
        << "The picture would be 485 x -26 pixels: a size cannot be negative";
    QTest::newRow("picture too large")
        << "old.png" << TRodChoice{true, false, "4", "2000000"} << "it is too large";
    // The default choice can be drawn, so only the ending of the name is left to be refused.
    QTest::newRow("unknown type") << "old.bmp" << TRodChoice{} << "must end in .png, .svg or .pdf";
}

void TestExportFiles::failedExportLeavesTargetAlone() {
    QFETCH(QString, name);
    QFETCH(TRodChoice, choice);
    QFETCH(QString, message);
    // A directory of its own, because its whole contents are checked below and the shared one
    // holds files of other tests.
    QTemporaryDir target;
    const QString file = target.filePath(name);
    {
        // The block closes the file, so the old contents are on disk before the export starts.
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("the picture before");
    }

    try {
        SaveRodPicture(file,
                       RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}),
                       choice);
        QFAIL("the export was made");
    } catch (const Exception &error) {
        QVERIFY2(error.Message().contains(message), qPrintable(error.Message()));
    }

    // Asks for more bytes than were written, so anything appended would show as well.
    QCOMPARE(head(file, 100), QByteArray("the picture before"));
    // Hidden entries are listed too: a temporary file left behind by the failed export would fail
    // the test.
    QCOMPARE(QDir(target.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{name});
}

void TestExportFiles::copyPutsThePictureOnTheClipboard() {
    const QImage picture =
        DrawnPicture(RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5}),
                     TRodChoice{true, false, "4", "5"});
    CopyPictureToClipboard(picture);
    // The clipboard may hand the image back in another format, so it is converted before
    // comparing.
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), picture);
}

void TestExportFiles::paletteKeepsEveryPixel_data() {
    QTest::addColumn<int>("colours");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("indexed");
    QTest::newRow("one colour") << 1 << QSize(5, 3) << true;
    QTest::newRow("three colours, odd width") << 3 << QSize(37, 29) << true;
    // An 8-bit index can name 256 colours; this is the last count that fits, and the next row the
    // first that does not.
    QTest::newRow("256 colours") << 256 << QSize(64, 40) << true;
    QTest::newRow("257 colours") << 257 << QSize(64, 40) << false;
    // The 257th colour is found only after the rest is indexed: all of it is turned back.
    QTest::newRow("257 colours, the last in the last pixel") << 257 << QSize(257, 1) << false;
    // The colour number here is y * 13 % 257. As 257 is prime, all 257 rows differ, and the last
    // one brings the colour that no longer fits.
    QTest::newRow("257 colours, the last in the last row") << 257 << QSize(1, 257) << false;
}

void TestExportFiles::paletteKeepsEveryPixel() {
    // The indices are written over the 32-bit pixels in their own memory: every row must still
    // read back, written to a PNG and decoded, as it was drawn.
    QFETCH(int, colours);
    QFETCH(QSize, size);
    QFETCH(bool, indexed);
    QImage pixels(size, QImage::Format_RGB32);
    // The factor 0x010203 is odd, so different colour numbers stay different in the 24 colour
    // bits. Even 256, whose product 0x01020300 runs over into the alpha byte, leaves 0x020300,
    // which no smaller number gives.
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            pixels.setPixel(x, y, 0xFF000000u | ((x * 7 + y * 13) % colours) * 0x010203u);
    // A deep copy is needed. A plain assignment would share the pixel memory, and pixels would not
    // be its only owner when it is handed to WithPalette.
    const QImage expected = pixels.copy();
    const QImage written = WithPalette(std::move(pixels));
    // Holds both ways: up to 256 colours the result must be indexed, above that it must not be.
    QCOMPARE(written.format() == QImage::Format_Indexed8, indexed);
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("p.png"));
    QVERIFY(written.save(file, "PNG"));
    QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), expected);
}

// Creates an application object, which the clipboard and the drawing of text need.
QTEST_MAIN(TestExportFiles)
#include "test_export_files.moc"
