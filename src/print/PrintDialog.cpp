/*
 * Shows the print dialog on the caller's printer, after making sure that it names an available
 * one.
 */
#include "PrintDialog.h"

#include "platform/Errors.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

TPrintDialog::TPrintDialog(QPrinter &printer) : printer_(printer) {}

bool TPrintDialog::Execute(QWidget *parent) {
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    // The names are read afresh on each call, so a printer removed since the last dialog is
    // replaced by the default.
    if (!printers.contains(printer_.printerName())) {
        const QString fallback = QPrinterInfo::defaultPrinterName();
        if (!printers.contains(fallback))
            throw EPrinter(QStringLiteral("There is no default printer currently selected"));
        printer_.setPrinterName(fallback);
    }

    QPrintDialog dialog(&printer_, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize |
                      QAbstractPrintDialog::PrintCollateCopies);
    return dialog.exec() == QDialog::Accepted;
}
