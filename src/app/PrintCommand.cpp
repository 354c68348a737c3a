#include "PrintCommand.h"

#include "print/MultiplicationPrinting.h"
#include "print/Printer.h"
#include "print/RodPrinting.h"
#include "widgets/PrintDialog.h"

void PrintRodSetWithDialog(TRodSet &rods, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintFullRodSet(rods, Printer());
}

void PrintMultiplicationWithDialog(const TMultiplication &multiplication,
                                   const TMultiplicationView &view,
                                   const TMultiplyMeasures &measures, QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintMultiplication(multiplication, view, measures, Printer());
}

void PrintDivisionSetWithDialog(QWidget *parent) {
    TPrintDialog dialog(Printer());
    if (!dialog.Execute(parent))
        return;
    PrintDivisionSet(Printer());
}
