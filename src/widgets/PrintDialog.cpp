#include "PrintDialog.h"

#include "canvas/Errors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Qt's dialog on this platform offers page ranges whatever its options say, a page set (odd or
// even pages) and a reverse order besides, and offers them again whenever another printer is
// picked: the whole document, in its order, is kept the only choice.
class WholeDocumentPrintDialog : public QPrintDialog {
public:
    using QPrintDialog::QPrintDialog;

    void setVisible(bool visible) override {
        QPrintDialog::setVisible(visible);
        if (!visible)
            return;
        if (auto *pageSet = findChild<QComboBox *>(QStringLiteral("pageSetCombo")))
            pageSet->setCurrentIndex(0); // all pages
        if (auto *reverse = findChild<QCheckBox *>(QStringLiteral("reverse")))
            reverse->setChecked(false);
        for (const char *range : {"printRange", "pagesRadioButton", "printSelection",
                                  "printCurrentPage", "pageSetCombo", "reverse"})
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
