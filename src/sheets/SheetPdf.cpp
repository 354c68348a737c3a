#include "SheetPdf.h"

#include "SheetPainter.h"
#include "canvas/Errors.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <utility>

QString SheetsTitle(const TSheetLayout &layout) {
    return QStringLiteral("Dorvelle's Multiplying Rods - %1")
        .arg(SheetContentsText(layout.Settings()));
}

QPageSize SheetsPaper(const TSheetSettings &settings) {
    static const std::pair<const char *, QPageSize::PageSizeId> named[] = {
        {"A4", QPageSize::A4},
        {"Letter", QPageSize::Letter},
        {"Legal", QPageSize::Legal},
        {"A3", QPageSize::A3},
    };
    for (const auto &[name, id] : named)
        if (settings.PaperName == QLatin1String(name))
            return QPageSize(id);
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
        const double dotsPerMm = SheetsPdfDotsPerInch / 25.4;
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
