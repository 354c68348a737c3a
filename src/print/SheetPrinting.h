#pragma once

#include "PrintJob.h"

class TSheetLayout;

// Prints every sheet of the layout as one job, a page a sheet, at true size: the job as the
// print dialog set it up, but on the sheets' paper and orientation with the whole sheet as its
// page, named after what the sheets hold, and the document the saved PDF's (SheetsPdf), which
// nothing scales. Returns the job's id; raises EPrinter as PrintDocument does.
int PrintSheets(const TSheetLayout &layout, TPrintJob job);
