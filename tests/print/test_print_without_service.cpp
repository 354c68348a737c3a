// The print command once the print service has stopped: the printers it knew are gone, and the
// message names the service rather than a default printer. The print preview still shows the
// page, in Qt's resolution.
#include "PrintDialogDriver.h"

#include "canvas/Errors.h"
#include "widgets/PrintPreview.h"
#include "widgets/Printer.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

namespace {

// The test's own print service (print_service.sh), FOLDER/service, at FOLDER/cups.sock.
bool printService(const QString &command, const QTemporaryDir &folder) {
    QStringList arguments{command, folder.filePath(QStringLiteral("service"))};
    if (command == u"start")
        arguments << folder.filePath(QStringLiteral("cups.sock"));
    QProcess service;
    service.setProcessChannelMode(QProcess::ForwardedChannels);
    service.start(QStringLiteral(PRINT_SERVICE), arguments);
    return service.waitForFinished(60000) && service.exitStatus() == QProcess::NormalExit &&
           service.exitCode() == 0;
}

QTemporaryDir folder;

} // namespace

class TestPrintWithoutService : public QObject {
    Q_OBJECT
private slots:
    void serviceStoppedBeforePrinting();
    void previewShowsThePageWithoutTheService();
};

void TestPrintWithoutService::serviceStoppedBeforePrinting() {
    // The program's printer is made while the service is there, as the window's first print is.
    QCOMPARE(Printer().printerName(), QStringLiteral("PDF"));
    QVERIFY(printService(QStringLiteral("stop"), folder));
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "the print service was reached");

    QWidget window;
    window.show();
    VerifyRefusedBeforeAnyDialog(&window,
                                 QStringLiteral("The print service at %1 cannot be reached.")
                                     .arg(folder.filePath(QStringLiteral("cups.sock"))));
}

// After the test before, with the service stopped: the printer's resolution cannot be asked, so
// the preview lays the page out in Qt's, on the printable area for the orientation.
void TestPrintWithoutService::previewShowsThePageWithoutTheService() {
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "the print service was reached");
    Printer().setPageOrientation(QPageLayout::Landscape);
    QVERIFY_THROWS_EXCEPTION(EPrinter, PrintJobFor(Printer(), QString()));
    const TPdfPage page = PrintedPage(Printer());
    QCOMPARE(page.DotsPerInch, Printer().resolution());
    QCOMPARE(page.Layout, PrintableLayout(Printer()));

    TPrintPreview preview(Printer(), nullptr);
    QSize drawnOn;
    connect(&preview, &TPrintPreview::PaintRequested,
            [&](QPrinter *printer) { drawnOn = QSize(printer->width(), printer->height()); });
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    QCOMPARE(drawnOn, page.Layout.paintRectPixels(page.DotsPerInch).size());
}

int main(int argc, char **argv) {
    qputenv("CUPS_SERVER", folder.filePath(QStringLiteral("cups.sock")).toLocal8Bit());
    if (!printService(QStringLiteral("start"), folder))
        return 1;
    QApplication app(argc, argv);
    TestPrintWithoutService test;
    const int result = QTest::qExec(&test, argc, argv);
    printService(QStringLiteral("stop"), folder);
    return result;
}

#include "test_print_without_service.moc"
