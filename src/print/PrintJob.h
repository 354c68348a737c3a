#pragma once

#include "PdfPage.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <utility>

class QPagedPaintDevice;
class TRodSet;

// One option of a print job, by its name in the print service, and its value.
using TJobOption = std::pair<QByteArray, QByteArray>;

// A print job as the print dialog set it up: the queue of the print service, the page and what
// travels with the job to the spooler and the printer's driver.
struct TPrintJob {
    QString Printer; // the queue's name
    TPdfPage Page;
    int Copies = 1;
    bool Collate = false;
    // Further options for the job, as the printer's own properties set them.
    QList<TJobOption> Options;
};

// Prints one page on the job's printer through the print service: starts the job, lets `draw`
// draw the page into a PDF document (OnePagePdf), checks it complete and sends it. Returns the
// job's id once the service has accepted the document; a job is never left half sent.
//
// A printer that the service does not know or that does not take jobs, or a service that
// cannot be reached, raises EPrinter "Printer selected is not valid" followed by the service's
// own reason, before `draw` is called; a document the service does not accept raises EPrinter
// with the service's reason, the job cancelled, as does a drawing that raises.
int PrintOnePage(const TPrintJob &job, const std::function<void(QPagedPaintDevice &)> &draw);

// Prints a whole document on the job's printer in the same way: starts the job, lets
// `document` make the PDF and sends it. Raises EPrinter as PrintOnePage does.
int PrintDocument(const TPrintJob &job, const std::function<QByteArray()> &document);

// Prints one page with a full set (PrintFullRodSet); the rod set is untouched when the job
// cannot begin.
int PrintFullRodSet(TRodSet &rods, const TPrintJob &job);

// The resolution a job on the queue `printer` is printed in, in dots per inch down the page: the
// one `options` choose (the printer's own "Resolution" property, e.g. "600dpi" or
// "1200x600dpi"), else the one the print service reports as the queue's default; 0 where
// neither tells. Raises EPrinter as PrintOnePage does when the service cannot be asked.
int JobDotsPerInch(const QString &printer, const QList<TJobOption> &options);

// Raises EPrinter "The print service at SERVER cannot be reached." when no connection to the
// print service can be made.
void RequirePrintService();

// The options the job is created with: copies, paper, orientation, collation and the further
// options, by their names in the print service.
QList<TJobOption> PrintJobOptions(const TPrintJob &job);
