#include "Printer.h"

#include <QCoreApplication>
#include <QPrinter>

QPrinter &Printer() {
    static QPrinter *printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        printer->setCollateCopies(false);
        // Released with the application, while the print system it talks to is still there.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}
