#include "PrintCommand.h"

#include "widgets/PrintDialog.h"
#include "print/Printer.h"
#include "print/RodPrinting.h"

void PrintRodSetWithDialog(TRodSet &rods, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintFullRodSet(rods, Printer());
}
