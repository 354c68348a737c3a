#pragma once

#include "print/PrintJob.h"

#include <QPageLayout>

class QPrinter;

// The program's one printer: the current printer and its settings for the whole run. It starts
// on the system's default printer with collation off; what the user accepts in a print dialog
// or sets up in the print preview stays here, so the next dialog opens on it. Needs the
// application object.
QPrinter &Printer();

// The print job the printer's settings describe: its queue, its page (paper, orientation and
// printable area, PrintableLayout, in the printer's own resolution, JobDotsPerInch, or Qt's
// where the printer tells none), the copies and the options of the printer's own properties.
// The whole document is the only page range, so page sets and orders are not passed on.
// Raises EPrinter as PrintOnePage does when the print service cannot be asked.
TPrintJob PrintJobFor(const QPrinter &printer, const QString &title);

// The page a print job on the printer is laid out on, as PrintJobFor sets it up: the printable
// area for the orientation in force in the printer's own resolution, or in Qt's where the
// printer tells none or the print service cannot be asked. For showing the page before it is
// printed; untitled.
TPdfPage PrintedPage(const QPrinter &printer);

// The printer's page layout with the printable area of the paper for the orientation in force.
// Qt reads a paper's printable margins as they are for the paper upright and keeps them when
// the page is turned; on a landscape page they are turned with it here, as a landscape page is
// printed: turned a quarter counter-clockwise onto the paper, so that the paper's left edge is
// the page's top. Margins set wider than the printer's own stay as they are.
QPageLayout PrintableLayout(const QPrinter &printer);
