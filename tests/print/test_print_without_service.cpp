// The print command on a system whose print service cannot be reached, so that there is no
// printer at all.
#include "PrintDialogDriver.h"

#include <QPrinterInfo>
#include <QTemporaryDir>
#include <QWidget>

class TestPrintWithoutService : public QObject {
    Q_OBJECT
private slots:
    void noPrinterRaisesBeforeAnyDialog();
};

void TestPrintWithoutService::noPrinterRaisesBeforeAnyDialog() {
    QVERIFY2(QPrinterInfo::availablePrinterNames().isEmpty(), "the print service was reached");

    QWidget window;
    window.show();
    VerifyRefusedWithoutDefaultPrinter(&window);
}

int main(int argc, char **argv) {
    // The print service's client looks for the service at a socket that does not exist.
    QTemporaryDir dir;
    qputenv("CUPS_SERVER", dir.filePath(QStringLiteral("no-print-service")).toLocal8Bit());
    QApplication app(argc, argv);
    TestPrintWithoutService test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_print_without_service.moc"
