#include "SheetFiles.h"

#include "AtomicFile.h"
#include "ExportError.h"
#include "FileSet.h"
#include "SvgPathEngine.h"
#include "canvas/Units.h"
#include "sheets/SheetPainter.h"
#include "sheets/SheetPdf.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace {

QString number(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.contains(QLatin1Char('.')) && (text.endsWith(QLatin1Char('0'))))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString escaped(const QString &text) {
    return text.toHtmlEscaped();
}

} // namespace

void WriteSheetsPdf(const QString &fileName, const TSheetLayout &layout) {
    TAtomicFile::CheckTarget(fileName);
    QByteArray pdf;
    try {
        pdf = SheetsPdf(layout);
    } catch (const EExportError &) {
        throw;
    } catch (const Exception &error) {
        throw EExportError(QStringLiteral("Cannot write %1: %2").arg(fileName, error.Message()));
    }
    TAtomicFile file(fileName);
    file.Write(pdf);
    file.Commit();
}

QByteArray SheetSvg(const TSheetLayout &layout, int sheetIndex) {
    const TSheet &sheet = layout.Sheets().at(sheetIndex);
    const QSizeF size = layout.SheetMm();
    const TSheetSettings &settings = layout.Settings();

    // Everything the sheet shows, drawn as on a PDF page and taken down as outlines.
    const double dotsPerMm = SheetsPdfDotsPerInch / Units::MmPerInch;
    TSvgPathDevice device(size, dotsPerMm);
    {
        QPainter painter(&device);
        PaintSheet(painter, layout, sheetIndex, dotsPerMm);
    }

    QString svg;
    svg += QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" "
                          "width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\">\n")
               .arg(number(size.width()), number(size.height()));
    svg += QStringLiteral("<title>%1</title>\n")
               .arg(escaped(QStringLiteral("Dorvelle's Multiplying Rods - %1, %2")
                                .arg(sheet.Contents, sheet.Number.toLower())));
    svg += QStringLiteral("<g id=\"engrave\" fill=\"#000000\" stroke=\"none\">\n");
    for (const TSvgPathDevice::TShape &shape : device.Shapes()) {
        if (shape.Stroke > 0)
            svg += QStringLiteral("<path d=\"%1\" fill=\"none\" stroke=\"#000000\" "
                                  "stroke-width=\"%2\"/>\n")
                       .arg(shape.Path, number(shape.Stroke));
        else
            svg += QStringLiteral("<path d=\"%1\"%2/>\n")
                       .arg(shape.Path,
                            shape.EvenOdd ? QStringLiteral(" fill-rule=\"evenodd\"") : QString());
    }
    svg += QStringLiteral("</g>\n");
    const double grow = settings.KerfMm / 2;
    svg += QStringLiteral("<g id=\"cut\" fill=\"none\" stroke=\"%1\" stroke-width=\"0.01\">\n")
               .arg(TSheetSettings::ColourName(settings.CutColour));
    for (const TStrip &strip : sheet.Strips) {
        const QRectF r = strip.Mm.adjusted(-grow, -grow, grow, grow);
        svg += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"/>\n")
                   .arg(number(r.left()), number(r.top()), number(r.width()), number(r.height()));
    }
    svg += QStringLiteral("</g>\n</svg>\n");
    return svg.toUtf8();
}

QStringList WriteSheetsSvg(const QString &fileName, const TSheetLayout &layout,
                           QStringList *leftAlone) {
    const int sheets = int(layout.Sheets().size());
    const QStringList names = SheetSvgFileNames(fileName, sheets);
    TFileSet files(names,
                   sheets > 1 ? TAtomicFile::TNamedBy::Program : TAtomicFile::TNamedBy::User);
    const TEarlierSheets earlier = FindEarlierSheets(fileName, sheets);
    files.Supersede(earlier.Ours);
    for (int i = 0; i < sheets; ++i)
        files.Write(SheetSvg(layout, i));
    files.Commit();
    if (leftAlone)
        *leftAlone = earlier.Foreign;
    return names;
}
