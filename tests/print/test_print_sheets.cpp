// Sheets of rods printed through the print dialog on the tests' own print service: one job whose
// pages have the sheets' paper, with every strip at true size where the layout puts it.
#include "PrintDialogDriver.h"

#include "app/PrintCommand.h"
#include "sheets/SheetLayout.h"
#include "support/SheetMeasure.h"
#include "support/TestPrintService.h"
#include "widgets/Printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

// Takes a table of paper, orientation and unit height through one path: the settings give a
// layout, the layout goes to the print dialog, and the printed PDF is measured against that same
// layout. The dialog's driver and the watch on new prints exist before the dialog is asked for,
// and the file is looked up only after the wait for printing reports nothing wrong. The class
// holds no state of its own.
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
    QTest::newRow("Letter") << "Letter" << false << 4.0;
    QTest::newRow("A4 landscape") << "A4" << true << 3.5;
}

void TestPrintSheets::printsEverySheetAtTrueSizeAsOneJob() {
    QFETCH(QString, paper);
    QFETCH(bool, landscape);
    QFETCH(double, unit);
    // Without the tools the row fails rather than being skipped, so a pass means the printed pages
    // were measured.
    if (!sheetmeasure::haveTools())
        QFAIL("pdftoppm and pdfinfo are needed (poppler-utils; scripts/deps.sh --tests)");
    TSheetSettings settings;
    settings.SetPaper(paper);
    settings.Landscape = landscape;
    settings.UnitHeightMm = unit;
    // Two sets are asked for in every row, also in those whose names do not mention it.
    settings.Sets = 2;
    const TSheetLayout layout(settings);
    // With a single sheet, the check below for one printed file could not show that several sheets
    // share a job.
    QVERIFY(layout.Sheets().size() > 1);

    const printservice::NewPrints prints;
    QWidget window;
    PrintDialogDriver driver(&PrintDialogDriver::ClickPrint);
    PrintSheetsWithDialog(layout, &window);
    QVERIFY(driver.Shown());

    const QString notPrinted = prints.WaitUntilPrinted();
    QVERIFY2(notPrinted.isEmpty(), qPrintable(notPrinted));
    const QStringList printed = prints.Names();
    QCOMPARE(printed.size(), 1);
    const QString pdf = prints.Path(printed.first());

    sheetmeasure::verifySheetsAtTrueSize(pdf, layout);
}

int main(int argc, char **argv) {
    return printservice::RunOnPrintService<TestPrintSheets>(argc, argv);
}

#include "test_print_sheets.moc"
