/*
 * Makes a one-page PDF in memory by handing a configured writer to the caller's drawing function,
 * then checks the bytes before returning them. A full rod set goes the same way.
 */
#include "PdfPage.h"

#include "RodPrinting.h"
#include "canvas/Errors.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>

QByteArray OnePagePdf(const TPdfPage &page, const std::function<void(QPagedPaintDevice &)> &draw) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is checked and returned.
        QPdfWriter writer(&document);
        writer.setTitle(page.Title);
        writer.setCreator(QStringLiteral("Dorvelle's Multiplying Rods"));
        writer.setResolution(page.DotsPerInch);
        if (!writer.setPageLayout(page.Layout))
            throw EPrinter(QCoreApplication::translate("PdfPage", "Printer selected is not valid"));
        draw(writer);
    }
    if (!IsCompletePdf(document.data()))
        throw Exception(
            QCoreApplication::translate("PdfPage", "The PDF page could not be completed"));
    return document.data();
}

QByteArray RodSetPdf(TRodSet &rods, const TPdfPage &page) {
    return OnePagePdf(page, [&rods](QPagedPaintDevice &device) { PrintFullRodSet(rods, device); });
}

bool IsCompletePdf(const QByteArray &document) {
    // Trimming allows for a line break after the end marker, but nothing may precede the header.
    return document.startsWith("%PDF-") && document.trimmed().endsWith("%%EOF");
}
