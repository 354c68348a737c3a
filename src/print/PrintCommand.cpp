/*
 * Prints the full set on the shared printer if the dialog is accepted.
 */
#include "PrintCommand.h"

#include "PrintDialog.h"
#include "Printer.h"
#include "RodPrinting.h"

void PrintRodSetWithDialog(TRodSet &rods, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintFullRodSet(rods, Printer());
}
