/*
 * Paints the pages of one worksheet document into a PDF held in memory and returns its bytes. One
 * painter serves all the pages, and a step that fails raises an exception, so the caller gets no
 * partial document. The paper and resolution are set before the painter begins, as the first page
 * is opened with them.
 */
#include "WorksheetPdf.h"

#include "WorksheetPainter.h"
#include "canvas/Errors.h"
#include "sheets/SheetPdf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace {} // namespace

QByteArray WorksheetPdf(const TWorksheetLayout &layout, int document) {
    const std::vector<TWorksheetPage> pages = layout.Pages(document);
    if (pages.empty())
        throw Exception(
            QCoreApplication::translate("Worksheet", "The worksheet has no such document"));
    const TPracticeSettings &settings = layout.Settings();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives in an inner block so that it is finished and gone before the buffer is
        // read.
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QCoreApplication::translate("Worksheet", "Dorvelle's Multiplying Rods - %1%2")
                         .arg(document == 1
                                  ? QCoreApplication::translate("Worksheet", "Answer key: ")
                                  : QCoreApplication::translate("Worksheet", "Worksheet: "),
                              settings.Description()));
        pdf.setCreator(QStringLiteral("Dorvelle's Multiplying Rods"));
        pdf.setResolution(WorksheetPdfDotsPerInch);
        TSheetSettings paper;
        paper.PaperName = settings.PaperName;
        paper.PaperMm = settings.PaperMm;
        // No margins here: the layout's positions already include them and count from the paper's
        // corner.
        const QPageLayout page(SheetsPaper(paper),
                               settings.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                               QMarginsF(), QPageLayout::Millimeter);
        if (!pdf.setPageLayout(page))
            throw Exception(
                QCoreApplication::translate("Worksheet", "A PDF page cannot have this paper"));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw Exception(QCoreApplication::translate("Worksheet", "The PDF cannot begin"));
        // About 23.6 dots a millimetre; it must agree with the resolution given to the writer, or
        // the drawing would not fit the paper.
        const double dotsPerMm = WorksheetPdfDotsPerInch / 25.4;
        for (int i = 0; i < int(pages.size()); ++i) {
            // Beginning the painter has already opened the first page, so only later ones are
            // added.
            if (i > 0 && !pdf.newPage())
                throw Exception(
                    QCoreApplication::translate("Worksheet", "The PDF cannot take another page"));
            PaintWorksheetPage(painter, layout, pages[i], dotsPerMm);
        }
        painter.end();
    }
    const QByteArray data = buffer.data();
    // A PDF cut short while being written would lack its closing mark. Only the two ends are
    // looked at, not the content.
    if (!data.startsWith("%PDF-") || !data.trimmed().endsWith("%%EOF"))
        throw Exception(QCoreApplication::translate(
            "Worksheet", "The PDF of the worksheet could not be completed"));
    return data;
}
