#include "SheetPdf.h"

#include "SheetPainter.h"
#include "canvas/Errors.h"
#include "canvas/Paper.h"
#include "canvas/Units.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <optional>

QString SheetsTitle(const TSheetLayout &layout) {
    return QStringLiteral("Dorvelle's Multiplying Rods - %1")
        .arg(SheetContentsText(layout.Settings()));
}

QPageSize SheetsPaper(const TSheetSettings &settings) {
    if (const std::optional<QPageSize::PageSizeId> paper = PaperNamed(settings.PaperName))
        return QPageSize(*paper);
    return QPageSize(settings.PaperMm, QPageSize::Millimeter, settings.PaperName,
                     QPageSize::ExactMatch);
}

QByteArray SheetsPdf(const TSheetLayout &layout) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&document);
        pdf.setTitle(SheetsTitle(layout));
        pdf.setCreator(QStringLiteral("Dorvelle's Multiplying Rods"));
        pdf.setResolution(SheetsPdfDotsPerInch);
        const QPageLayout page(SheetsPaper(layout.Settings()),
                               layout.Settings().Landscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait,
                               QMarginsF(), QPageLayout::Millimeter);
        if (!pdf.setPageLayout(page))
            throw Exception(QStringLiteral("A PDF page cannot have this paper"));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw Exception(QStringLiteral("The PDF cannot begin"));
        const double dotsPerMm = SheetsPdfDotsPerInch / Units::MmPerInch;
        for (int i = 0; i < int(layout.Sheets().size()); ++i) {
            if (i > 0 && !pdf.newPage())
                throw Exception(QStringLiteral("The PDF cannot take another page"));
            PaintSheet(painter, layout, i, dotsPerMm);
        }
        painter.end();
    }
    const QByteArray data = document.data();
    if (!data.startsWith("%PDF-") || !data.trimmed().endsWith("%%EOF"))
        throw Exception(QStringLiteral("The PDF of the sheets could not be completed"));
    return data;
}
