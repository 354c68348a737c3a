// The print command on a system whose print service cannot be reached, so that there is no
// printer at all.
#include "PrintDialogDriver.h"

#include "platform/Errors.h"
#include "print/PrintCommand.h"
#include "rods/RodSet.h"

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
    PrintDialogDriver driver([](QPrintDialog *dialog) { dialog->reject(); });
    TRodSet rods{.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5};
    QString message;
    try {
        PrintRodSetWithDialog(rods, &window);
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QCOMPARE(message, QStringLiteral("There is no default printer currently selected"));
    QVERIFY(!driver.Shown());
    QCOMPARE(rods.RodWidth, 40);
    QCOMPARE(rods.UnitHeight, 24);
    QCOMPARE(rods.FontSize, 12);
    QCOMPARE(rods.RodGap, 5);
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
