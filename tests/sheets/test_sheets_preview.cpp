// The sheets' preview. Drawn sheet by sheet as it is shown, each strip copied from a picture
// drawn once, it gives the very pixels of the whole preview drawn at once with every strip drawn
// in place; a strip's picture serves every sheet and every layout whose strips look the same.
// Where the strips stand on whole pixels, a sheet of the preview is the sheets' own painter's
// drawing at the preview's scale, whole rods and all.
#include "canvas/Units.h"
#include "sheets/ScreenSheet.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetsPreview.h"

#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetSettings)

namespace {

// The preview drawn whole the plain way: every sheet at once, each strip drawn in place, the
// sheets set side by side on gray.
QImage wholePreview(const TSheetLayout &layout, qreal ratio) {
    const TSheetsPreview places(layout, ratio);
    QImage preview(places.Size() * ratio, QImage::Format_RGB32);
    preview.fill(QColor(0xa0, 0xa0, 0xa0));
    QPainter painter(&preview);
    for (int i = 0; i < int(layout.Sheets().size()); ++i) {
        const QRect place(places.SheetRect(i).topLeft() * ratio,
                          places.SheetRect(i).size() * ratio);
        QImage sheet(place.size(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        PaintScreenSheet(sheet, layout, i, TSheetsPreview::ScaleAt(ratio));
        painter.drawImage(place.topLeft(), sheet);
    }
    return preview;
}

TSheetSettings bothKinds(int sets) {
    TSheetSettings s;
    s.Set = TSheetSet::Both;
    s.Sets = sets;
    return s;
}

// Strips that stand on whole pixels at 1.6 and 3.2 pixels a millimetre: rods 20 mm wide, rows of
// 5 mm, and margins that put the first strip on a whole pixel.
TSheetSettings onWholePixels(double margin, double gutter) {
    TSheetSettings s = bothKinds(2);
    s.RodWidthMm = 20;
    s.UnitHeightMm = 5;
    s.MarginMm = margin;
    s.GutterMm = gutter;
    return s;
}

} // namespace

class TestSheetsPreview : public QObject {
    Q_OBJECT
private slots:
    void theSameAsTheWholePreview_data();
    void theSameAsTheWholePreview();
    void picturesOutliveTheLayout();
    void onWholePixelsTheSheetsOwnDrawing_data();
    void onWholePixelsTheSheetsOwnDrawing();
};

void TestSheetsPreview::theSameAsTheWholePreview_data() {
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<qreal>("ratio");
    TSheetSettings both = bothKinds(3);
    both.CutLines = true;
    QTest::newRow("both, 3 sets, cut lines") << both << qreal(1);
    QTest::newRow("both, 3 sets, cut lines, ratio 2") << both << qreal(2);
    TSheetSettings letter;
    letter.SetPaper(QStringLiteral("Letter"));
    letter.Landscape = true;
    letter.RodWidthMm = 13.7;
    letter.UnitHeightMm = 4.3;
    letter.MarginMm = 7.5;
    QTest::newRow("Letter landscape, turned, odd measures") << letter << qreal(1);
    QTest::newRow("Letter landscape, turned, ratio 2") << letter << qreal(2);
    TSheetSettings dividing;
    dividing.Set = TSheetSet::Dividing;
    dividing.GutterMm = 0;
    dividing.FontSize = 9;
    dividing.ExtraCopy = true;
    QTest::newRow("dividing, shared cuts, 9 points") << dividing << qreal(1);
    TSheetSettings calibration = bothKinds(1);
    calibration.MarginMm = 13.3;
    QTest::newRow("odd margins, ratio 1.5") << calibration << qreal(1.5);
}

void TestSheetsPreview::theSameAsTheWholePreview() {
    QFETCH(TSheetSettings, settings);
    QFETCH(qreal, ratio);
    const TSheetLayout layout(settings);
    if (QByteArray(QTest::currentDataTag()).contains("turned"))
        QVERIFY(layout.Turned());
    const QImage expected = wholePreview(layout, ratio);

    TStripPictures pictures;
    TSheetsPreview preview(layout, ratio, &pictures);
    QCOMPARE(preview.Size() * ratio, expected.size());
    // A window first paints a part, then scrolls: each part as the whole shows it.
    const QRect first = preview.SheetRect(0);
    const QRect whole(QPoint(0, 0), preview.Size());
    const QRect parts[] = {QRect(0, 0, first.right() / 2, whole.height()),
                           QRect(first.right() - 7, 6, 2 * first.width(), 40), whole};
    for (const QRect &wanted : parts) {
        const QRect part = wanted & whole;
        QImage painted(part.size() * ratio, QImage::Format_RGB32);
        painted.setDevicePixelRatio(ratio);
        painted.fill(Qt::red);
        {
            QPainter painter(&painted);
            painter.translate(-part.topLeft());
            preview.Paint(painter, part);
        }
        painted.setDevicePixelRatio(1);
        QCOMPARE(painted, expected.copy(QRect(part.topLeft() * ratio, part.size() * ratio)));
    }
    QImage image = preview.Image();
    QCOMPARE(image.devicePixelRatio(), ratio);
    image.setDevicePixelRatio(1);
    QCOMPARE(image, expected);
    QVERIFY(pictures.Kept() > 0);
    QVERIFY(pictures.Kept() <= 23);
}

// A layout with other margins and gutters draws no strip anew; other measures draw them anew.
void TestSheetsPreview::picturesOutliveTheLayout() {
    TStripPictures pictures;
    TSheetSettings settings = bothKinds(3);
    TSheetsPreview(TSheetLayout(settings), 1, &pictures).Image();
    QCOMPARE(pictures.Kept(), 23);
    const qint64 rod =
        pictures
            .Of(TSheetLayout(settings).Sheets()[0].Strips[0], settings, TSheetsPreview::ScaleAt(1))
            .Image.cacheKey();

    settings.MarginMm = 13.3;
    settings.GutterMm = 2.7;
    const TSheetLayout moved(settings);
    QCOMPARE(TSheetsPreview(moved, 1, &pictures).Image(), TSheetsPreview(moved).Image());
    QCOMPARE(pictures.Kept(), 23);
    QCOMPARE(pictures.Of(moved.Sheets()[0].Strips[0], settings, TSheetsPreview::ScaleAt(1))
                 .Image.cacheKey(),
             rod);

    settings.UnitHeightMm = 4;
    const TSheetLayout smaller(settings);
    const TStrip &strip = smaller.Sheets()[0].Strips[0];
    QCOMPARE(pictures.Of(strip, settings, TSheetsPreview::ScaleAt(1)).Image.size(),
             ScreenStripBox(strip, settings, TSheetsPreview::ScaleAt(1)).size());
    QCOMPARE(pictures.Kept(), 1);
}

void TestSheetsPreview::onWholePixelsTheSheetsOwnDrawing_data() {
    QTest::addColumn<TSheetSettings>("settings");
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("shared cuts") << onWholePixels(10, 0) << qreal(1);
    QTest::newRow("shared cuts, ratio 2") << onWholePixels(10, 0) << qreal(2);
    // The marks reach 2.25 mm out of the strips.
    QTest::newRow("cut marks") << onWholePixels(10.25, 5) << qreal(1);
    TSheetSettings cutLines = onWholePixels(9.9, 5);
    cutLines.CutLines = true;
    QTest::newRow("cut lines, ratio 2") << cutLines << qreal(2);
    TSheetSettings turned = onWholePixels(10, 0);
    turned.Landscape = true;
    QTest::newRow("turned") << turned << qreal(1);
}

void TestSheetsPreview::onWholePixelsTheSheetsOwnDrawing() {
    QFETCH(TSheetSettings, settings);
    QFETCH(qreal, ratio);
    const TSheetLayout layout(settings);
    QCOMPARE(layout.Turned(), settings.Landscape);
    const TScreenScale scale = TSheetsPreview::ScaleAt(ratio);
    for (const TSheet &sheet : layout.Sheets())
        for (const TStrip &strip : sheet.Strips)
            QCOMPARE(QPointF(ScreenStripOrigin(strip, scale)),
                     strip.Mm.topLeft() * scale.DotsPerMm);

    TStripPictures pictures;
    TSheetsPreview preview(layout, ratio, &pictures);
    for (int i = 0; i < int(layout.Sheets().size()); ++i) {
        QImage shown = preview.Sheet(i);
        shown.setDevicePixelRatio(1);
        // The rods are drawn at twice the preview's resolution, in units finer than the device's
        // pixels: the whole rods, on a device of the sheet's size.
        QImage drawn(shown.size(), QImage::Format_RGB888);
        drawn.fill(Qt::white);
        {
            QPainter painter(&drawn);
            PaintSheet(painter, layout, i, scale.DotsPerMm, scale.RodPixelsPerInch);
        }
        QCOMPARE(shown, drawn.convertToFormat(QImage::Format_RGB32));
    }
}

QTEST_MAIN(TestSheetsPreview)
#include "test_sheets_preview.moc"
