// The sheets' preview, drawn sheet by sheet as it is shown, gives the very pixels of the whole
// preview drawn at once: every sheet painted on its own white bitmap and all of them set side by
// side on gray.
#include "canvas/Units.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetsPreview.h"

#include <QPainter>
#include <QtTest>

Q_DECLARE_METATYPE(TSheetSettings)

namespace {

// The preview drawn whole, every sheet at once, as the window drew it before it kept sheets.
QImage wholePreview(const TSheetLayout &layout) {
    constexpr double dots = TSheetsPreview::DotsPerMm;
    constexpr int gap = TSheetsPreview::Gap;
    const int w = int(layout.SheetMm().width() * dots), h = int(layout.SheetMm().height() * dots);
    const int sheets = int(layout.Sheets().size());
    QImage preview(sheets * (w + gap) + gap, h + 2 * gap, QImage::Format_RGB888);
    preview.fill(QColor(0xa0, 0xa0, 0xa0));
    QPainter painter(&preview);
    for (int i = 0; i < sheets; ++i) {
        QImage sheet(w, h, QImage::Format_RGB888);
        sheet.fill(Qt::white);
        {
            QPainter sheetPainter(&sheet);
            PaintSheet(sheetPainter, layout, i, dots, int(dots * Units::MmPerInch * 2));
        }
        painter.drawImage(gap + i * (w + gap), gap, sheet);
    }
    return preview;
}

} // namespace

class TestSheetsPreview : public QObject {
    Q_OBJECT
private slots:
    void theSameAsTheWholePreview_data();
    void theSameAsTheWholePreview();
};

void TestSheetsPreview::theSameAsTheWholePreview_data() {
    QTest::addColumn<TSheetSettings>("settings");
    TSheetSettings both;
    both.Set = TSheetSet::Both;
    both.Sets = 3;
    both.CutLines = true;
    QTest::newRow("both, 3 sets, cut lines") << both;
    TSheetSettings letter;
    letter.SetPaper(QStringLiteral("Letter"));
    letter.Landscape = true;
    letter.RodWidthMm = 13.7;
    letter.UnitHeightMm = 4.3;
    letter.MarginMm = 7.5;
    QTest::newRow("Letter landscape, odd measures") << letter;
    TSheetSettings dividing;
    dividing.Set = TSheetSet::Dividing;
    dividing.GutterMm = 0;
    dividing.FontSize = 9;
    dividing.ExtraCopy = true;
    QTest::newRow("dividing, shared cuts, 9 points") << dividing;
}

void TestSheetsPreview::theSameAsTheWholePreview() {
    QFETCH(TSheetSettings, settings);
    const TSheetLayout layout(settings);
    const QImage expected = wholePreview(layout);

    TSheetsPreview preview(layout);
    QCOMPARE(preview.Size(), expected.size());
    // A window first paints a part, then scrolls: each part as the whole shows it.
    const QRect first = preview.SheetRect(0);
    const QRect parts[] = {QRect(0, 0, first.right() / 2, expected.height()),
                           QRect(first.right() - 7, 5, 2 * first.width(), 40), expected.rect()};
    for (const QRect &wanted : parts) {
        const QRect part = wanted & expected.rect();
        QImage painted(part.size(), QImage::Format_RGB888);
        painted.fill(Qt::red);
        {
            QPainter painter(&painted);
            painter.translate(-part.topLeft());
            preview.Paint(painter, part);
        }
        QCOMPARE(painted, expected.copy(part));
    }
    QCOMPARE(preview.Image(), expected);
    QCOMPARE(TSheetsPreview(layout).Image(), expected); // drawn at once too
}

QTEST_MAIN(TestSheetsPreview)
#include "test_sheets_preview.moc"
