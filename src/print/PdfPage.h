#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;
class TRodSet;

// The page a full set is printed on, as a PDF document: the paper, orientation and margins (the
// printable area) at a resolution in dots per inch.
struct TPdfPage {
    QPageLayout Layout;
    int DotsPerInch = 0;
    QString Title; // in the document's information, for readers and print queues
};

// The name printed pages and their files carry.
inline const QString FullSetTitle = QStringLiteral("Dorvelle's Multiplying Rods - full set");
inline const QString DividingSetTitle =
    QStringLiteral("Dorvelle's Multiplying Rods - dividing set");

// A PDF document of one page that `draw` draws on (with PrintOnePage or PrintFullRodSet),
// written in memory, so that no temporary file can be cut short. The document is checked
// complete before it is returned. Raises EPrinter "Printer selected is not valid" when no page
// of that layout can begin, and Exception when the document is not complete; an exception from
// `draw` goes on.
QByteArray OnePagePdf(const TPdfPage &page, const std::function<void(QPagedPaintDevice &)> &draw);

// The document of one page holding a full set (PrintFullRodSet); the rod set is untouched when
// the page cannot begin.
QByteArray RodSetPdf(TRodSet &rods, const TPdfPage &page);

// Whether `document` is a whole PDF file: its header at the start and its end-of-file marker
// at the end.
bool IsCompletePdf(const QByteArray &document);
