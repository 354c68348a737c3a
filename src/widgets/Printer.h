#pragma once

#include "print/PrintJob.h"

class QPrinter;

// The program's one printer: the current printer and its settings for the whole run. It starts
// on the system's default printer with collation off; what the user accepts in a print dialog
// or sets up in the print preview stays here, so the next dialog opens on it. Needs the
// application object.
QPrinter &Printer();

// The print job the printer's settings describe: its queue, its page (paper, orientation and
// printable area at its resolution), the copies and the options of the printer's own properties.
// The whole document is the only page range, so page sets and orders are not passed on.
TPrintJob PrintJobFor(const QPrinter &printer, const QString &title);
