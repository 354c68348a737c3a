#include "Printer.h"

#include <QCoreApplication>
#include <QPrinter>
#include <QPrinterInfo>

QPrinter &Printer() {
    static QPrinter *printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        // Qt would fall back on some printer where the system names no default; without a
        // default there is no printer to start on.
        printer->setPrinterName(QPrinterInfo::defaultPrinterName());
        printer->setCollateCopies(false);
        // Released with the application, while the print system it talks to is still there.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}
