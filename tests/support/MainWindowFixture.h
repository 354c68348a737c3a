#pragma once

// The program's windows for the window tests, made anew for every test as the program's main
// routine makes them. Open() from the test's init(), Close() from its cleanup(); the test reaches
// the windows through the program's own globals, Form1 and InfoForm.
//
// Every test starts from:
// - the main window, a new TForm1 in Form1, as it starts: the initial settings (RodSettings),
//   both radio groups on their second item ("All rods", "All boxes"), no picture, the usage
//   sample hidden, the focus in the unit height edit. It is shown at its designed size (or
//   maximised, as the program shows it: Options::Maximized) and is the active window;
// - the background window, a new TInfoForm in InfoForm, hidden;
// - no multiplication, division or sheets window: the main window makes each on first use, as
//   its child, which MultiplyWindow() and the others do as its commands do;
// - the program's printer as the test before left it, which is as the run found it: what a test
//   sets on it (printer, copies, collation, duplex, page layout) is put back when it closes.
//   The first test to use it makes it on the system's default printer (Printer()).
// Close() deletes both windows, and with the main window every window it made, and sets both
// globals to null again.
//
// Left from test to test: the clipboard, and the folder the save dialog last saved to in the
// run (one that no longer exists counts as none, so a test saving to a temporary folder leaves
// the next one the user's folders).
//
// WINDOW_TEST_MAIN gives a window test the program's application object, and keeps Qt's own
// settings (the file dialog's history) out of the user's: in XDG_CONFIG_HOME, which CTest sets
// into the build, or in a temporary folder when the test runs by hand.
#include "support/ProgramWindows.h"
#include "support/UserActions.h"

#include "app/DivideDialog.h"
#include "app/MultiplyDialog.h"
#include "app/SheetsDialog.h"
#include "app/U_Dorvelle.h"
#include "app/U_DorvelleInfo.h"
#include "widgets/Application.h"
#include "widgets/Image.h"
#include "widgets/Printer.h"
#include "widgets/RadioGroup.h"
#include "widgets/UpDown.h"

#include <QLabel>
#include <QPageLayout>
#include <QPrinter>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

class MainWindowFixture {
public:
    struct Options {
        // Maximised, as the program's main routine shows it, instead of at its designed size.
        bool Maximized = false;
    };

    // Makes and shows the windows. A main window that does not become active fails the test,
    // which Qt Test then does not run.
    void Open() { Open(Options{}); }
    void Open(Options options) {
        QVERIFY2(!Form1 && !InfoForm, "the windows of an earlier test were not closed");
        printer_ = PrinterSettings::Of(Printer());
        MakeProgramWindows(options.Maximized ? TMainWindowShown::Maximized
                                             : TMainWindowShown::AtItsSize);
        QVERIFY(becomesActive(Form1));
    }

    void Close() {
        DeleteProgramWindows();
        if (printer_)
            printer_->RestoreTo(Printer());
        printer_.reset();
    }

    // The main window's multiplication, division and sheets windows, opened by its command (the
    // same window on every call within a test), shown and active. Never null: a command that
    // makes no window ends the test program.
    static TMultiplyDialog *MultiplyWindow() {
        return openedBy<TMultiplyDialog>(&TForm1::MultiplyClick);
    }
    static TDivideDialog *DivideWindow() { return openedBy<TDivideDialog>(&TForm1::DivideClick); }
    static TSheetsDialog *SheetsWindow() { return openedBy<TSheetsDialog>(&TForm1::MakeSetClick); }

private:
    // What a test may change on the program's printer.
    struct PrinterSettings {
        QString Name;
        int Copies = 1;
        bool Collate = false;
        QPrinter::DuplexMode Duplex = QPrinter::DuplexNone;
        QPageLayout Layout;

        static PrinterSettings Of(const QPrinter &printer) {
            return {printer.printerName(), printer.copyCount(), printer.collateCopies(),
                    printer.duplex(), printer.pageLayout()};
        }
        // The printer first: choosing a printer sets its own defaults for the rest.
        void RestoreTo(QPrinter &printer) const {
            printer.setPrinterName(Name);
            printer.setCopyCount(Copies);
            printer.setCollateCopies(Collate);
            printer.setDuplex(Duplex);
            printer.setPageLayout(Layout);
        }
    };

    // Active for the widgets too: the application's active window follows the platform's
    // active window a few events later, and keys go by the former.
    static bool becomesActive(QWidget *window) {
        return QTest::qWaitForWindowActive(window) &&
               QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    template <typename Window> static Window *openedBy(void (TForm1::*command)(QObject *)) {
        (Form1->*command)(nullptr);
        auto *window = Form1->findChild<Window *>();
        if (!window)
            qFatal("the main window's command made no %s", Window::staticMetaObject.className());
        if (!becomesActive(window))
            QTest::qFail("the window the command showed did not become active", __FILE__, __LINE__);
        return window;
    }

    std::optional<PrinterSettings> printer_;
};

template <typename Test> int RunWindowTest(int argc, char *argv[]) {
    const QTemporaryDir settings;
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit());
    TApplication application(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

#define WINDOW_TEST_MAIN(Test)                                                                     \
    int main(int argc, char *argv[]) {                                                             \
        return RunWindowTest<Test>(argc, argv);                                                    \
    }
