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
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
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

// Opens the printer's properties from the print dialog and hands them to `action`, which ends
// them as a user would; they are cancelled if it does not.
void inProperties(QPrintDialog *dialog, const std::function<void(QDialog *)> &action) {
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto *properties = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!properties || !properties->inherits("QPrintPropertiesDialog"))
            return;
        timer.stop();
        action(properties);
        if (properties->isVisible())
            properties->reject();
    });
    timer.start();
    auto *button = DialogControls::find<QAbstractButton>(dialog, "properties");
    QVERIFY(button);
    button->click();
    QVERIFY(!timer.isActive());
}

// In the properties, the paper of that name and the orientation, then OK.
void choosePaper(QDialog *properties, const QString &paper, bool landscape) {
    auto *papers = properties->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
    QVERIFY(papers);
    QVERIFY2(papers->findText(paper) >= 0, qPrintable(paper));
    papers->setCurrentIndex(papers->findText(paper));
    auto *orientation = properties->findChild<QRadioButton *>(
        landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    QVERIFY(orientation);
    orientation->click();
    auto *buttons = properties->findChild<QDialogButtonBox *>();
    QVERIFY(buttons);
    buttons->button(QDialogButtonBox::Ok)->click();
}

// Prints a full set on the paper and orientation chosen in the properties; the measures it was
// drawn with in `rods`.
void printFullSetOn(const QString &paper, bool landscape, QWidget *window, TRodSet &rods) {
    PrintDialogDriver driver([&](QPrintDialog *dialog) {
        inProperties(dialog,
                     [&](QDialog *properties) { choosePaper(properties, paper, landscape); });
        PrintDialogDriver::ClickPrint(dialog);
    });
    PrintRodSetWithDialog(rods, window);
    QVERIFY(driver.Shown());
}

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
    void paperChosenIsKeptForLaterDialogs();
    void jobsAreInThePrintersOwnResolution();
    void printedPageLiesInThePrintableArea_data();
    void printedPageLiesInThePrintableArea();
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
    Printer().setPageSize(QPageSize(QPageSize::A4));
    Printer().setPageOrientation(QPageLayout::Portrait);
}

// Runs first: the program's printer starts on the default printer when it is first used.
void TestPrintDialog::noDefaultPrinterRaisesBeforeAnyDialog() {
    // The printers are there, but the system names a default that does not exist.
    qputenv("LPDEST", "NoSuchPrinter");
    const auto restore = qScopeGuard([] { qunsetenv("LPDEST"); });
    QVERIFY(!QPrinterInfo::availablePrinterNames().isEmpty());
    QVERIFY(QPrinterInfo::defaultPrinterName().isEmpty());

    VerifyRefusedBeforeAnyDialog(window,
                                 QStringLiteral("There is no default printer currently selected"));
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

void TestPrintDialog::paperChosenIsKeptForLaterDialogs() {
    PrintDialogDriver first([](QPrintDialog *dialog) {
        inProperties(dialog, [](QDialog *properties) {
            choosePaper(properties, QStringLiteral("US Letter"), true);
        });
        PrintDialogDriver::ClickPrint(dialog);
    });
    QVERIFY(TPrintDialog(Printer()).Execute(window));
    QVERIFY(first.Shown());
    QCOMPARE(Printer().pageLayout().pageSize().id(), QPageSize::Letter);

    // Accepted as it opens, and accepted after a look at the properties that was cancelled.
    for (const bool lookedAtProperties : {false, true}) {
        QString paperShown;
        bool landscapeShown = false;
        PrintDialogDriver next([&](QPrintDialog *dialog) {
            if (lookedAtProperties)
                inProperties(dialog, [&](QDialog *properties) {
                    paperShown = properties->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))
                                     ->currentText();
                    landscapeShown =
                        properties->findChild<QRadioButton *>(QStringLiteral("landscape"))
                            ->isChecked();
                });
            PrintDialogDriver::ClickPrint(dialog);
        });
        QVERIFY(TPrintDialog(Printer()).Execute(window));
        QVERIFY(next.Shown());
        if (lookedAtProperties) {
            QCOMPARE(paperShown, QStringLiteral("US Letter"));
            QVERIFY(landscapeShown);
        }
        QCOMPARE(Printer().pageLayout().pageSize().id(), QPageSize::Letter);
        QCOMPARE(Printer().pageLayout().orientation(), QPageLayout::Landscape);
        const QList<TJobOption> options = PrintJobOptions(PrintJobFor(Printer(), QString()));
        QVERIFY(options.contains(TJobOption("media", "Letter")));
    }
}

void TestPrintDialog::jobsAreInThePrintersOwnResolution() {
    // The test printer's description: 600 dpi.
    QCOMPARE(PrintJobFor(Printer(), QString()).Page.DotsPerInch, 600);
    // Another chosen in the printer's properties.
    QPrinter printer;
    printer.setPrinterName(DefaultQueue);
    const auto cupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    for (const auto &[resolution, dotsPerInch] :
         {std::pair{"300dpi", 300}, std::pair{"1200x600dpi", 600}}) {
        printer.printEngine()->setProperty(cupsOptions, QStringList{"Resolution", resolution});
        QCOMPARE(PrintJobFor(printer, QString()).Page.DotsPerInch, dotsPerInch);
    }
}

void TestPrintDialog::printedPageLiesInThePrintableArea_data() {
    // clang-format off
    QTest::addColumn<QString>("paper");
    QTest::addColumn<QPageSize::PageSizeId>("paperId");
    QTest::addColumn<bool>("landscape");
    // The printable area on the page, in the printer's 600 dots per inch: the test printer cannot
    // print a quarter inch at the left and right of its upright paper, so at the top and bottom
    // of a landscape page.
    QTest::addColumn<QRect>("printable");
    QTest::addColumn<int>("unitHeight");
    QTest::addColumn<int>("rodWidth");
    const int band = 150;
    QTest::newRow("Letter") << "US Letter" << QPageSize::Letter << false << QRect(band, 0, 4800, 6600) << 140 << 364;
    QTest::newRow("Letter landscape") << "US Letter" << QPageSize::Letter << true << QRect(0, band, 6600, 4800) << 102 << 502;
    QTest::newRow("A4 landscape") << "A4" << QPageSize::A4 << true << QRect(0, band, 7017, 4658) << 99 << 534;
    // clang-format on
}

// Measured on the page as the printer received it, which may hold a landscape page turned a
// quarter onto the paper upright.
void TestPrintDialog::printedPageLiesInThePrintableArea() {
    QFETCH(QString, paper);
    QFETCH(QPageSize::PageSizeId, paperId);
    QFETCH(bool, landscape);
    QFETCH(QRect, printable);
    QFETCH(int, unitHeight);
    QFETCH(int, rodWidth);
    const printservice::NewPrints prints;
    TRodSet rods;
    printFullSetOn(paper, landscape, window, rods);
    QCOMPARE(rods.UnitHeight, unitHeight);
    QCOMPARE(rods.RodWidth, rodWidth);

    const QString notPrinted = prints.WaitUntilPrinted();
    QVERIFY2(notPrinted.isEmpty(), qPrintable(notPrinted));
    QCOMPARE(prints.Names().size(), 1);
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // At half the printer's resolution: two dots a pixel.
    outputOf(QStringLiteral("pdftoppm"), {"-r", "300", "-gray", "-aaVector", "no", "-singlefile",
                                          prints.Path(prints.Names().first()), prefix});
    const QImage printed(prefix + QStringLiteral(".pgm"));
    QVERIFY2(!printed.isNull(), "pdftoppm (poppler-utils) is needed to look at the printed page");
    QRect ink;
    for (int y = 0; y < printed.height(); ++y)
        for (int x = 0; x < printed.width(); ++x)
            if (qGray(printed.pixel(x, y)) < 128)
                ink |= QRect(2 * x, 2 * y, 2, 2);

    // The set, from half a rod and half a row in: eleven rods and eleven gaps of ten dots
    // across, the header row and 45 rows of boxes down.
    const QRect set(printable.left() + rodWidth / 2, printable.top() + unitHeight / 2,
                    11 * rodWidth + 11 * 10, 46 * unitHeight);
    const QSize upright = QPageSize(paperId).sizePixels(600);
    const QSize page = landscape ? upright.transposed() : upright;
    // Where an area of the page lies on the printed page: as it is, or turned onto the paper.
    QList<std::function<QRect(const QRect &)>> placements;
    if ((printed.width() > printed.height()) == (page.width() > page.height()))
        placements << [](const QRect &area) { return area; };
    else
        placements << [page](const QRect &area) { // counter-clockwise
            return QRect(area.top(), page.width() - area.right() - 1, area.height(), area.width());
        } << [page](const QRect &area) { // clockwise
            return QRect(page.height() - area.bottom() - 1, area.left(), area.height(),
                         area.width());
        };
    auto near = [](const QRect &a, const QRect &b) {
        return std::abs(a.left() - b.left()) <= 4 && std::abs(a.top() - b.top()) <= 4 &&
               std::abs(a.right() - b.right()) <= 4 && std::abs(a.bottom() - b.bottom()) <= 4;
    };
    auto text = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList expected;
    bool found = false;
    for (const auto &place : placements) {
        found = found || (near(ink, place(set)) && place(printable).contains(ink));
        expected << text(place(set)) + QStringLiteral(" in ") + text(place(printable));
    }
    QVERIFY2(found, qPrintable(QStringLiteral("ink at %1, the set expected at %2")
                                   .arg(text(ink), expected.join(QStringLiteral(" or ")))));
}

void TestPrintDialog::printsOnePageThroughTheSpooler_data() {
    // clang-format off
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QString>("title");
    QTest::newRow("the multiplying set") << "rods" << "Dorvelle's Multiplying Rods - full set";
    QTest::newRow("the dividing set") << "dividing set" << "Dorvelle's Multiplying Rods - dividing set";
    QTest::newRow("a worked division") << "division" << "Dorvelle's Multiplying Rods - 8563 / 4";
    // clang-format on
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
        const TPdfPage page = PrintJobFor(Printer(), QString()).Page;
        const QRect printable = page.Layout.paintRectPixels(page.DotsPerInch);
        QCOMPARE(rods.UnitHeight, printable.height() / 47);
        QCOMPARE(rods.RodWidth, printable.width() / 13 - 5);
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
