/*
 * Runs the print commands, each in the same three steps: the print dialog opens over the program's
 * one printer, a cancelled dialog ends the command, and an accepted one hands a job for that
 * printer to the drawing code. The dialog and the job both work on Printer(), which is how the
 * choices made in the one reach the other, so the dialog must come first. No errors are caught
 * here; they pass to the caller.
 */
#include "PrintCommand.h"

#include "print/DivisionPrinting.h"
#include "print/MultiplicationPrinting.h"
#include "print/PrintJob.h"
#include "print/RodPrinting.h"
#include "print/SheetPrinting.h"
#include "widgets/PrintDialog.h"
#include "widgets/Printer.h"

#include <QCoreApplication>
#include <QPagedPaintDevice>

void PrintRodSetWithDialog(TRodSet &rods, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintFullRodSet(rods, PrintJobFor(Printer(), FullSetTitle));
}

void PrintMultiplicationWithDialog(const TMultiplication &multiplication,
                                   const TMultiplicationView &view, const TWorkedMeasures &measures,
                                   QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    // Both texts go in with one call of arg(), which fills the two places in a single pass, so
    // nothing in the first text can be taken for a place marker.
    const QString title =
        QCoreApplication::translate("PrintCommand", "Dorvelle's Multiplying Rods - %1 x %2")
            .arg(multiplication.Number, multiplication.Multiplier);
    PrintOnePage(PrintJobFor(Printer(), title), [&](QPagedPaintDevice &page) {
        PrintMultiplication(multiplication, view, measures, page);
    });
}

void PrintDivisionWithDialog(const TDivision &division, const TDivisionView &view,
                             const TWorkedMeasures &measures, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    const QString title =
        QCoreApplication::translate("PrintCommand", "Dorvelle's Multiplying Rods - %1 / %2")
            .arg(division.Number, division.Divisor);
    PrintOnePage(PrintJobFor(Printer(), title),
                 [&](QPagedPaintDevice &page) { PrintDivision(division, view, measures, page); });
}

void PrintDivisionSetWithDialog(QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintOnePage(PrintJobFor(Printer(), DividingSetTitle),
                 [](QPagedPaintDevice &page) { PrintDivisionSet(page); });
}

void PrintSheetsWithDialog(const TSheetLayout &layout, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintSheets(layout, PrintJobFor(Printer(), QString()));
}
