// Sheets of rods printed through the print dialog on the tests' own print service: one job whose
// pages have the sheets' paper, with every strip at true size where the layout puts it.
#include "PrintDialogDriver.h"

#include "app/PrintCommand.h"
#include "sheets/SheetLayout.h"
#include "support/SheetMeasure.h"
#include "widgets/Printer.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>

namespace {

const QString DefaultQueue = QStringLiteral("PDF");

QStringList pdfsIn(const QString &folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

bool queueIsIdle() {
    return sheetmeasure::run(QStringLiteral("lpstat"), {"-o", DefaultQueue}).trimmed().isEmpty();
}

} // namespace

class TestPrintSheets : public QObject {
    Q_OBJECT
private slots:
    void printsEverySheetAtTrueSizeAsOneJob_data();
    void printsEverySheetAtTrueSizeAsOneJob();
};

void TestPrintSheets::printsEverySheetAtTrueSizeAsOneJob_data() {
    QTest::addColumn<QString>("paper");
    QTest::addColumn<bool>("landscape");
    QTest::addColumn<double>("unit");
    QTest::newRow("A4, two sets") << "A4" << false << 5.5;
    QTest::newRow("Legal") << "Legal" << false << 3.5;
}

void TestPrintSheets::printsEverySheetAtTrueSizeAsOneJob() {
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(double, unit);
    if (!sheetmeasure::haveTools())
        QFAIL("pdftoppm and pdfinfo are needed (poppler-utils; scripts/deps.sh --tests)");
    TSheetSettings settings;
    settings.SetPaper(paper);
    settings.Landscape = landscape;
    settings.UnitHeightMm = unit;
    settings.Sets = 2;
    const TSheetLayout layout(settings);
    QVERIFY(layout.Sheets().size() > 1);

    const QString folder = qEnvironmentVariable("DORVELLE_PRINT_OUTPUT");
    const QStringList before = pdfsIn(folder);
    auto added = [&] {
        QStringList names;
        for (const QString &name : pdfsIn(folder))
            if (!before.contains(name))
                names << name;
        return names;
    };
    QWidget window;
    PrintDialogDriver driver(&PrintDialogDriver::ClickPrint);
    PrintSheetsWithDialog(layout, &window);
    QVERIFY(driver.Shown());

    QTRY_VERIFY_WITH_TIMEOUT(queueIsIdle() && !added().isEmpty(), 60000);
    const QStringList printed = added();
    const auto remove = qScopeGuard([&] {
        for (const QString &name : printed)
            QFile::remove(QDir(folder).filePath(name));
    });
    QCOMPARE(printed.size(), 1);
    const QString pdf = QDir(folder).filePath(printed.first());

    const QVector<QSizeF> pages = sheetmeasure::pageSizesMm(pdf);
    QCOMPARE(pages.size(), qsizetype(layout.Sheets().size()));
    for (const QSizeF &page : pages)
        QVERIFY2(std::abs(page.width() - layout.SheetMm().width()) < 0.2 &&
                     std::abs(page.height() - layout.SheetMm().height()) < 0.2,
                 qPrintable(QStringLiteral("%1 x %2 mm").arg(page.width()).arg(page.height())));
    for (int index : {0, int(layout.Sheets().size()) - 1}) {
        const TSheet &sheet = layout.Sheets()[index];
        for (const TStrip &strip : sheet.Strips) {
            const std::optional<QRectF> measured =
                sheetmeasure::measure(pdf, index + 1, strip.Mm, 1.0);
            QVERIFY(measured);
            const QString what = QStringLiteral("sheet %1, %2: %3,%4 %5 x %6 mm")
                                     .arg(index + 1)
                                     .arg(StripName(strip))
                                     .arg(measured->left())
                                     .arg(measured->top())
                                     .arg(measured->width())
                                     .arg(measured->height());
            QVERIFY2(std::abs(measured->width() - strip.Mm.width()) <= 0.05, qPrintable(what));
            QVERIFY2(std::abs(measured->height() - strip.Mm.height()) <= 0.05, qPrintable(what));
            QVERIFY2(std::abs(measured->left() - strip.Mm.left()) <= 0.05, qPrintable(what));
            QVERIFY2(std::abs(measured->top() - strip.Mm.top()) <= 0.05, qPrintable(what));
        }
        const std::optional<QRectF> bar =
            sheetmeasure::measure(pdf, index + 1, sheet.ScaleBar, 0.8);
        QVERIFY(bar);
        QVERIFY2(std::abs(bar->width() - 50) <= 0.05, qPrintable(QString::number(bar->width())));
    }
}

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    if (QPrinterInfo::defaultPrinterName() != DefaultQueue ||
        qEnvironmentVariable("DORVELLE_PRINT_OUTPUT").isEmpty()) {
        std::fprintf(stderr,
                     "The tests' print service is not running with the queue \"%s\" as "
                     "the default printer.\n",
                     qPrintable(DefaultQueue));
        return 1;
    }
    TestPrintSheets test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_print_sheets.moc"
