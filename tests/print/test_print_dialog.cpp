// The print dialog and the print command on the tests' own print service, with a PDF queue "PDF"
// as the default printer: what the dialog offers, cancelling, the choice kept for the next
// dialog, and one page printed through the spooler.
#include "PrintDialogDriver.h"

#include "app/PrintCommand.h"
#include "canvas/Errors.h"
#include "division/Division.h"
#include "division/DivisionSteps.h"
#include "multiply/MultiplyRender.h"
#include "rods/RodSet.h"
#include "support/RodSets.h"
#include "support/TestPrintService.h"
#include "widgets/PrintDialog.h"
#include "widgets/Printer.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>

namespace {

using printservice::DefaultQueue;

// The lines a command writes, or nothing when it cannot run.
QStringList outputOf(const QString &program, const QStringList &arguments) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty())
        return {};
    QProcess process;
    process.start(path, arguments);
    process.waitForFinished();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// Every job the service knows of, finished ones included.
int jobCount() {
    return outputOf(QStringLiteral("lpstat"), {"-W", "all", "-o"}).size();
}

// The controls of Qt's print dialog that the user works with.
struct DialogControls {
    explicit DialogControls(QPrintDialog *dialog)
        : printers(find<QComboBox>(dialog, "printers")),
          properties(find<QAbstractButton>(dialog, "properties")),
          options(find<QWidget>(dialog, "tabs")), copies(find<QSpinBox>(dialog, "copies")),
          collate(find<QCheckBox>(dialog, "collate")),
          wholeDocument(find<QRadioButton>(dialog, "printAll")) {}

    bool Found() const {
        return printers && properties && options && copies && collate && wholeDocument;
    }

    // Whether the user can pick the widget, once the dialog's options are shown.
    bool Offered(QWidget *widget) const {
        return widget && widget->isEnabled() && widget->isVisibleTo(options);
    }

    template <typename Widget> static Widget *find(QPrintDialog *dialog, const char *name) {
        return dialog->findChild<Widget *>(QString::fromLatin1(name));
    }

    QComboBox *printers;
    QAbstractButton *properties;
    QWidget *options; // behind the dialog's options button
    QSpinBox *copies;
    QCheckBox *collate;
    QRadioButton *wholeDocument;
};

} // namespace

class TestPrintDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void noDefaultPrinterRaisesBeforeAnyDialog();
    void offersPrinterPropertiesAndCopiesOnly();
    void cancelLeavesEverythingAsItWas_data();
    void cancelLeavesEverythingAsItWas();
    void secondDialogOpensOnLastChoice();
    void printsOnePageThroughTheSpooler_data();
    void printsOnePageThroughTheSpooler();

private:
    QWidget *window = nullptr;
};

void TestPrintDialog::init() {
    window = new QWidget;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void TestPrintDialog::cleanup() {
    delete window;
    window = nullptr;
    // The next test starts on the default printer with its first settings.
    Printer().setPrinterName(DefaultQueue);
    Printer().setCopyCount(1);
    Printer().setCollateCopies(false);
}

// Runs first: the program's printer starts on the default printer when it is first used.
void TestPrintDialog::noDefaultPrinterRaisesBeforeAnyDialog() {
    // The printers are there, but the system names a default that does not exist.
    qputenv("LPDEST", "NoSuchPrinter");
    const auto restore = qScopeGuard([] { qunsetenv("LPDEST"); });
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    QVERIFY(QPrinterInfo::defaultPrinterName().isEmpty());

    VerifyRefusedWithoutDefaultPrinter(window);
}

void TestPrintDialog::offersPrinterPropertiesAndCopiesOnly() {
    QStringList printers, available = QPrinterInfo::availablePrinterNames();
    QString current;
    bool collate = true, copies = false, properties = false, wholeDocument = false;
    QStringList rangesOffered;
    bool modalOverWindow = false;
    PrintDialogDriver driver([&](QPrintDialog *dialog) {
        modalOverWindow = dialog->isModal() && dialog->parentWidget() == window;
        const DialogControls controls(dialog);
        QVERIFY(controls.Found());
        for (int i = 0; i < controls.printers->count(); ++i)
            printers << controls.printers->itemText(i);
        current = controls.printers->currentText();
        properties = controls.properties->isEnabled();
        controls.options->show();
        copies = controls.Offered(controls.copies);
        collate = controls.collate->isChecked();
        wholeDocument = controls.wholeDocument->isChecked();
        // Also after the user switched to another printer and back.
        // The page set (all, odd or even pages) and the reverse order are page ranges too.
        QVERIFY(DialogControls::find<QComboBox>(dialog, "pageSetCombo"));
        QVERIFY(DialogControls::find<QCheckBox>(dialog, "reverse"));
        for (int i = 0; i <= controls.printers->count(); ++i) {
            controls.printers->setCurrentIndex(i % controls.printers->count());
            for (const char *range : {"printRange", "pagesRadioButton", "printSelection",
                                      "printCurrentPage", "pageSetCombo", "reverse"})
                if (controls.Offered(DialogControls::find<QWidget>(dialog, range)))
                    rangesOffered << controls.printers->currentText() + ": " + range;
        }
        PrintDialogDriver::ClickCancel(dialog);
    });

    TPrintDialog dialog(Printer());
    QVERIFY(!dialog.Execute(window));
    QVERIFY(driver.Shown());
    QVERIFY(modalOverWindow);
    // The system's printers and nothing else: no printing to a file.
    std::sort(printers.begin(), printers.end());
    std::sort(available.begin(), available.end());
    QCOMPARE(printers, available);
    QCOMPARE(current, DefaultQueue);
    QVERIFY(properties);
    QVERIFY(copies);
    QVERIFY(!collate);
    QVERIFY(wholeDocument);
    QVERIFY2(rangesOffered.isEmpty(), qPrintable(rangesOffered.join(", ")));
}

void TestPrintDialog::cancelLeavesEverythingAsItWas_data() {
    QTest::addColumn<int>("way");
    QTest::addColumn<bool>("dividing");
    QTest::newRow("Cancel button") << 0 << false;
    QTest::newRow("Escape key") << 1 << false;
    QTest::newRow("window closed") << 2 << false;
    QTest::newRow("the dividing set, Cancel button") << 0 << true;
}

void TestPrintDialog::cancelLeavesEverythingAsItWas() {
    QFETCH(int, way);
    QFETCH(bool, dividing);
    PrintDialogDriver driver([way](QPrintDialog *dialog) {
        if (way == 0)
            PrintDialogDriver::ClickCancel(dialog);
        else if (way == 1)
            QTest::keyClick(dialog, Qt::Key_Escape);
        else
            dialog->close();
    });
    const int jobsBefore = jobCount();
    TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});

    if (dividing)
        PrintDivisionSetWithDialog(window);
    else
        PrintRodSetWithDialog(rods, window);

    QVERIFY(driver.Shown());
    QCOMPARE(rods.RodWidth, 40);
    QCOMPARE(rods.UnitHeight, 24);
    QCOMPARE(rods.FontSize, 12);
    QCOMPARE(rods.RodGap, 5);
    QCOMPARE(jobCount(), jobsBefore);
}

void TestPrintDialog::secondDialogOpensOnLastChoice() {
    // Another printer than the default where the system has one.
    QString chosen = DefaultQueue;
    for (const QString &name : QPrinterInfo::availablePrinterNames())
        if (name != DefaultQueue)
            chosen = name;

    PrintDialogDriver first([&](QPrintDialog *dialog) {
        const DialogControls controls(dialog);
        QVERIFY(controls.Found());
        controls.printers->setCurrentIndex(controls.printers->findText(chosen));
        controls.copies->setValue(3);
        controls.collate->setChecked(true);
        PrintDialogDriver::ClickPrint(dialog);
    });
    QVERIFY(TPrintDialog(Printer()).Execute(window));
    QVERIFY(first.Shown());
    QCOMPARE(Printer().printerName(), chosen);
    QCOMPARE(Printer().copyCount(), 3);
    QVERIFY(Printer().collateCopies());

    QString printer;
    int copies = 0;
    bool collate = false;
    PrintDialogDriver second([&](QPrintDialog *dialog) {
        const DialogControls controls(dialog);
        QVERIFY(controls.Found());
        printer = controls.printers->currentText();
        copies = controls.copies->value();
        collate = controls.collate->isChecked();
        PrintDialogDriver::ClickCancel(dialog);
    });
    QVERIFY(!TPrintDialog(Printer()).Execute(window));
    QVERIFY(second.Shown());
    QCOMPARE(printer, chosen);
    QCOMPARE(copies, 3);
    QVERIFY(collate);
}

void TestPrintDialog::printsOnePageThroughTheSpooler_data() {
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("title");
    QTest::newRow("the multiplying set") << "rods"
                                         << "Dorvelle's Multiplying Rods - full set";
    QTest::newRow("the dividing set") << "dividing set"
                                      << "Dorvelle's Multiplying Rods - dividing set";
    QTest::newRow("a worked division") << "division"
                                       << "Dorvelle's Multiplying Rods - 8563 / 4";
}

void TestPrintDialog::printsOnePageThroughTheSpooler() {
    QFETCH(QString, printed);
    QFETCH(QString, title);
    const printservice::NewPrints prints;

    // Three copies, as chosen in the dialog, on the paper of the printer's properties.
    PrintDialogDriver driver([](QPrintDialog *dialog) {
        const DialogControls controls(dialog);
        QVERIFY(controls.Found());
        controls.copies->setValue(3);
        PrintDialogDriver::ClickPrint(dialog);
    });
    TRodSet rods = RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});
    if (printed == u"dividing set") {
        PrintDivisionSetWithDialog(window);
        // The window's rod set plays no part.
        QCOMPARE(rods.RodWidth, 40);
    } else if (printed == u"division") {
        PrintDivisionWithDialog(Divide(QStringLiteral("8563"), QStringLiteral("4")), {}, {},
                                window);
    } else {
        PrintRodSetWithDialog(rods, window);
        // The measures come from the chosen printer's page.
        QCOMPARE(rods.UnitHeight, Printer().height() / 47);
        QCOMPARE(rods.RodWidth, Printer().width() / 13 - 5);
        QCOMPARE(rods.FontSize, 0);
        QCOMPARE(rods.RodGap, 10);
    }
    QVERIFY(driver.Shown());

    const QString notPrinted = prints.WaitUntilPrinted();
    QVERIFY2(notPrinted.isEmpty(), qPrintable(notPrinted));
    const QStringList added = prints.Names();
    QCOMPARE(added.size(), 1);
    const QString pdf = prints.Path(added.first());

    // The job took the copies and the paper to the printer, the page drawn once.
    QFile job(prints.Path(QFileInfo(pdf).completeBaseName() + QStringLiteral(".args")));
    QVERIFY(job.open(QIODevice::ReadOnly));
    const QString asked = QString::fromUtf8(job.readAll());
    QVERIFY2(asked.contains(QStringLiteral("copies=3\n")), qPrintable(asked));
    const QString paper = Printer().pageLayout().pageSize().key();
    QVERIFY2(asked.contains(QStringLiteral("PageSize=") + paper), qPrintable(asked));
    QVERIFY2(asked.contains(QStringLiteral("title=%1\n").arg(title)), qPrintable(asked));

    const QStringList info = outputOf(QStringLiteral("pdfinfo"), {pdf});
    if (info.isEmpty())
        QSKIP("pdfinfo is not installed: the printed pages cannot be counted");
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"))),
             qPrintable(info.join('\n')));
    QVERIFY2(info.contains(QStringLiteral("Title:           ") + title),
             qPrintable(info.join('\n')));

    // The page is not blank.
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    outputOf(QStringLiteral("pdftoppm"), {"-r", "50", "-gray", "-singlefile", pdf, prefix});
    const QImage page(prefix + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            ink += qGray(page.pixel(x, y)) < 128;
    QVERIFY(ink > page.width() * page.height() / 100);
}

int main(int argc, char **argv) {
    return printservice::RunOnPrintService<TestPrintDialog>(argc, argv);
}

#include "test_print_dialog.moc"
