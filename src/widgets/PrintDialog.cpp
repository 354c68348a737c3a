#include "PrintDialog.h"

#include "canvas/Errors.h"

#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Qt's dialog on this platform offers page ranges whatever its options say, and offers them
// again whenever another printer is picked: the whole document is kept the only choice.
class WholeDocumentPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        for (const char *range :
             {"printRange", "pagesRadioButton", "printSelection", "printCurrentPage"})
            if (auto *choice = findChild<QWidget *>(QString::fromLatin1(range))) {
                choice->setEnabled(false);
                choice->installEventFilter(this);
            }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::EnabledChange) {
            auto *choice = static_cast<QWidget *>(watched);
            if (choice->isEnabled())
                choice->setEnabled(false);
        }
        return QPrintDialog::eventFilter(watched, event);
    }
};

} // namespace

TPrintDialog::TPrintDialog(QPrinter &printer) : printer_(printer) {}

bool TPrintDialog::Execute(QWidget *parent) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (!printers.contains(printer_.printerName())) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        if (!printers.contains(fallback))
            throw EPrinter(QStringLiteral("There is no default printer currently selected"));
        printer_.setPrinterName(fallback);
    }

    printer_.setPrintRange(QPrinter::AllPages);
    WholeDocumentPrintDialog dialog(&printer_, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}
