#include "SheetPrinting.h"

#include "sheets/SheetLayout.h"
#include "sheets/SheetPdf.h"

int PrintSheets(const TSheetLayout &layout, TPrintJob job) {
    const TSheetSettings &settings = layout.Settings();
    job.Page.Layout = QPageLayout(
        SheetsPaper(settings), settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(), QPageLayout::Millimeter);
    job.Page.DotsPerInch = SheetsPdfDotsPerInch;
    job.Page.Title = SheetsTitle(layout);
    // The sheets are drawn at true size: a printer's own fitting would change it.
    job.Options.append(TJobOption("print-scaling", "none"));
    return PrintDocument(job, [&layout] { return SheetsPdf(layout); });
}
