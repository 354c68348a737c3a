// Printing a full set to one 600-dpi PDF page (Letter, left and right margins of 0.25 in).
#include "RatioReport.h"

#include "print/RodPrinting.h"
#include "rods/RodSet.h"

#include <QApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

void PrintFullSetToPdf(benchmark::State &state) {
    // Declared before the printer, so it is destroyed after it and takes the PDF with it.
    QTemporaryDir folder;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath(QStringLiteral("rods.pdf")));
    printer.setResolution(600);
    // At 600 dpi each side margin is 150 pixels, leaving 5100 - 300 = 4800 of Letter's width.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                      QMarginsF(0.25, 0, 0.25, 0), QPageLayout::Inch));
    TRodSet rods;
    // Only the printing is timed; the printer is set up once and every iteration reuses its file
    // name.
    for (auto _ : state)
        PrintFullRodSet(rods, printer);
    state.SetLabel(std::to_string(rods.RodWidth) + " x " + std::to_string(rods.UnitHeight) +
                   " per rod and unit");
}

BENCHMARK(PrintFullSetToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv) {
    // Must precede the QApplication, whose constructor picks the platform; a non-empty setting is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // With no pairs, only the ratio table's heading follows the figures.
    return RunWithRatios(argc, argv, {});
}
