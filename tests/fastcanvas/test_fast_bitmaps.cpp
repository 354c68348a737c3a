// The fast canvas on bitmaps beside the plain one: the same drawing through TDirectPixelSurface,
// with its kept inks and outlines and its clean tiles, and through the painter alone gives the
// same pixels; a bitmap's mapped pixels are kept for the next bitmap that fits.
#include "canvas/Bitmap.h"
#include "canvas/PainterCanvas.h"
#include "fastcanvas/DirectPixelSurface.h"
#include "fastcanvas/MappedImage.h"
#include "rods/RodChoice.h"
#include "support/RodSets.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <array>
#include <functional>

namespace {

using Drawing = std::function<void(TCanvas &)>;

const TRodChoice FullSet{true, true, QStringLiteral("0"), QStringLiteral("1")};

// A new white image of the format, drawn on through a canvas of the surfaces.
QImage drawnThrough(TSurfaces surfaces, QSize size, QImage::Format format, const Drawing &draw) {
    QImage image(size, format);
    image.fill(Qt::white);
    QPainter painter(&image);
    TPainterCanvas canvas(nullptr, 96, surfaces);
    canvas.SetPainter(&painter, clWhite);
    draw(canvas);
    canvas.Flush();
    return image;
}

Drawing rods(const RodMeasures &measures) {
    return [=](TCanvas &canvas) { DrawRodChoice(RodSetWith(measures), FullSet, canvas); };
}

QSize sizeOf(const RodMeasures &measures) {
    const TRodChoiceSize size = RodChoiceSize(RodSetWith(measures), FullSet);
    return QSize(int(size.Width), int(size.Height));
}

// Texts of every size the surface handles its own way (kept ink up to 64 pixels, kept outline
// up to 512, the painter's above), whole and cut at the edges, over other drawing.
void textsOfEverySize(TCanvas &canvas) {
    canvas.SetBrushColor(0x808080);
    const std::array triangle{TPoint{300, 5}, TPoint{5, 700}, TPoint{590, 790}};
    canvas.Polygon(triangle);
    canvas.SetBrushColor(0xFFFF00);
    int y = -20;
    for (const int height : {-1, -8, -13, -64, -65, -100, -173, -512, -513, -600}) {
        canvas.SetFontSize(height); // at 96 per inch, nearly the size in pixels
        canvas.TextOut(-7, y, QStringLiteral("80"));
        canvas.TextOut(550, y + 3, QStringLiteral("Index"));
        y += canvas.TextHeight(QStringLiteral("0")) / 3;
    }
}

// A new bitmap's clean tiles: white over what was drawn must still whiten it.
void whiteOverDrawing(TCanvas &canvas) {
    textsOfEverySize(canvas);
    canvas.SetPenColor(0xFF0000);
    canvas.MoveTo(0, 799);
    canvas.LineTo(599, 0);
    canvas.SetPenColor(clBlack);
    canvas.SetBrushColor(clWhite);
    canvas.Rectangle(20, 30, 580, 770);
    canvas.SetFontSize(-30);
    canvas.TextOut(200, 300, QStringLiteral("7"));
}

} // namespace

Q_DECLARE_METATYPE(Drawing)

class TestFastBitmaps : public QObject {
    Q_OBJECT
private slots:
    void thirtyTwoBitImagesTakeTheDirectSurface_data();
    void thirtyTwoBitImagesTakeTheDirectSurface();
    void samePixelsAsThePlainCanvas_data();
    void samePixelsAsThePlainCanvas();
    void mappedPixelsAreKeptForTheNextThatFits();
};

void TestFastBitmaps::thirtyTwoBitImagesTakeTheDirectSurface_data() {
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("direct");
    QTest::newRow("RGB32") << QImage::Format_RGB32 << true;
    QTest::newRow("ARGB32") << QImage::Format_ARGB32 << true;
    QTest::newRow("ARGB32 premultiplied") << QImage::Format_ARGB32_Premultiplied << true;
    QTest::newRow("RGB16") << QImage::Format_RGB16 << false;
}

void TestFastBitmaps::thirtyTwoBitImagesTakeTheDirectSurface() {
    // Else the comparisons below would hold the plain canvas against itself.
    QFETCH(QImage::Format, format);
    QFETCH(bool, direct);
    QImage image(10, 10, format);
    QPainter painter(&image);
    const auto fastest = TPaintSurface::For(&painter, clWhite, TSurfaces::Fastest);
    QCOMPARE(dynamic_cast<TDirectPixelSurface *>(fastest.get()) != nullptr, direct);
    const auto plain = TPaintSurface::For(&painter, clWhite, TSurfaces::PlainOnly);
    QVERIFY(!dynamic_cast<TDirectPixelSurface *>(plain.get()));
}

void TestFastBitmaps::samePixelsAsThePlainCanvas_data() {
    // clang-format off
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<Drawing>("drawing");
    const auto addRods = [](const char *name, const RodMeasures &measures, QImage::Format format) {
        QTest::newRow(name) << sizeOf(measures) << format << rods(measures);
    };
    addRods("full set 40/24", {.RodWidth = 40, .UnitHeight = 24, .FontSize = 0, .RodGap = 5},
            QImage::Format_RGB32);
    addRods("full set 100/100, outline texts",
            {.RodWidth = 100, .UnitHeight = 100, .FontSize = 0, .RodGap = 5}, QImage::Format_RGB32);
    addRods("full set 9/4, font 30", {.RodWidth = 9, .UnitHeight = 4, .FontSize = 30, .RodGap = 0},
            QImage::Format_RGB32);
    addRods("full set 33/17 on ARGB32",
            {.RodWidth = 33, .UnitHeight = 17, .FontSize = 0, .RodGap = 5},
            QImage::Format_ARGB32_Premultiplied);
    QTest::newRow("texts of every size") << QSize(600, 800) << QImage::Format_RGB32 << Drawing(textsOfEverySize);
    QTest::newRow("white over drawing") << QSize(600, 800) << QImage::Format_RGB32 << Drawing(whiteOverDrawing);
    // clang-format on
}

void TestFastBitmaps::samePixelsAsThePlainCanvas() {
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(Drawing, drawing);
    const QImage plain = drawnThrough(TSurfaces::PlainOnly, size, format, drawing);
    // Twice: the second time the texts come from what the first kept.
    for (int pass = 0; pass < 2; ++pass)
        QCOMPARE(drawnThrough(TSurfaces::Fastest, size, format, drawing), plain);
}

void TestFastBitmaps::mappedPixelsAreKeptForTheNextThatFits() {
    const uchar *first = nullptr;
    {
        QImage image = MappedImage(1000, 700);
        QCOMPARE(image.size(), QSize(1000, 700));
        QCOMPARE(image.format(), QImage::Format_RGB32);
        image.fill(Qt::red);
        QCOMPARE(image.pixel(999, 699), qRgb(255, 0, 0));
        first = image.constBits();
    }
    {
        // Smaller, but not by half: the same mapping.
        const QImage image = MappedImage(900, 700);
        QCOMPARE(image.constBits(), first);
    }
    {
        // More than twice too large for this one: a mapping of its own.
        const QImage image = MappedImage(300, 300);
        QVERIFY(image.constBits() != first);
        QCOMPARE(image.size(), QSize(300, 300));
    }
    // A bitmap of that size draws on such pixels as on any.
    TBitmap bitmap(96);
    bitmap.SetSize(1000, 700);
    bitmap.Canvas().Rectangle(0, 0, 1000, 700);
    QCOMPARE(bitmap.Image().pixel(0, 0), qRgb(0, 0, 0));
    QCOMPARE(bitmap.Image().pixel(500, 350), qRgb(255, 255, 255));
}

QTEST_MAIN(TestFastBitmaps)
#include "test_fast_bitmaps.moc"
