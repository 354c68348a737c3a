/*
 * Writes a whole layout into one PDF in memory and then extends that PDF so that viewers are asked
 * not to scale it. SheetsPdf sets up paper and resolution, lets one painter run through the sheets
 * with a new page between them, and closes the writer before it reads the bytes.
 * printedAtActualSize then appends a changed catalog to those bytes, leaving the existing ones as
 * they are. It reports failure by an empty array, which SheetsPdf turns into an Exception.
 */
#include "SheetPdf.h"

#include "SheetPainter.h"
#include "canvas/Errors.h"
#include "canvas/Paper.h"
#include "canvas/Units.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <optional>

namespace {

// Gives the first capture, or an empty array when nothing matches. Latin-1 maps each byte to one
// character and back, so binary bytes do not disturb the search.
QByteArray match(const QByteArray &text, const char *pattern) {
    const QRegularExpressionMatch m =
        QRegularExpression(QLatin1String(pattern)).match(QString::fromLatin1(text));
    return m.hasMatch() ? m.captured(1).toLatin1() : QByteArray();
}

// The document with its catalog asking viewers to print it at actual size, as an update
// appended to it: the catalog once more with the preference, and a cross-reference to it.
QByteArray printedAtActualSize(const QByteArray &pdf) {
    const qsizetype trailerAt = pdf.lastIndexOf("trailer");
    if (trailerAt < 0)
        return {};
    const QByteArray trailer = pdf.mid(trailerAt);
    const QByteArray root = match(trailer, "/Root (\\d+) 0 R"),
                     size = match(trailer, "/Size (\\d+)"),
                     info = match(trailer, "/Info (\\d+) 0 R"),
                     previous = match(trailer, "startxref\\s+(\\d+)");
    // The leading line break keeps object 5 from being found inside "15 0 obj".
    const qsizetype objectAt = pdf.indexOf("\n" + root + " 0 obj");
    const qsizetype endAt = pdf.indexOf("endobj", objectAt);
    // The searches above may run with empty or negative values; their results are used only after
    // this test.
    if (root.isEmpty() || size.isEmpty() || previous.isEmpty() || objectAt < 0 || endAt < 0)
        return {};
    QByteArray catalog = pdf.mid(objectAt, endAt - objectAt);
    catalog = catalog.mid(catalog.indexOf("<<")).trimmed();
    // The preference is inserted just before the closing ">>", so the text must end there. A
    // dictionary may hold a key only once, hence the refusal of a catalog that already has it.
    if (!catalog.endsWith(">>") || catalog.contains("/ViewerPreferences"))
        return {};
    catalog.insert(catalog.size() - 2, "/ViewerPreferences << /PrintScaling /None >>\n");

    QByteArray update = pdf;
    if (!update.endsWith('\n'))
        update += '\n';
    // Taken after the line break is added, because the cross-reference must give the exact byte at
    // which the object starts.
    const qsizetype catalogAt = update.size();
    update += root + " 0 obj\n" + catalog + "\nendobj\n";
    const qsizetype xrefAt = update.size();
    // One section with one entry for the catalog's number. An entry has a fixed length, so the
    // offset is padded to ten digits: 12345 becomes 0000012345, and the space before the line
    // break counts too.
    update += "xref\n" + root + " 1\n" + QByteArray::number(catalogAt).rightJustified(10, '0') +
              " 00000 n \n";
    // The catalog keeps its object number, so /Size stays as it was. /Prev leads readers to the
    // earlier table for the other objects.
    update += "trailer\n<<\n/Size " + size + "\n/Root " + root + " 0 R\n";
    if (!info.isEmpty())
        update += "/Info " + info + " 0 R\n";
    update += "/Prev " + previous + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return update;
}

} // namespace

QString SheetsTitle(const TSheetLayout &layout) {
    return QCoreApplication::translate("SheetPdf", "Dorvelle's Multiplying Rods - %1")
        .arg(SheetContentsText(layout.Settings()));
}

QPageSize SheetsPaper(const TSheetSettings &settings) {
    if (const std::optional<QPageSize::PageSizeId> paper = PaperNamed(settings.PaperName))
        return QPageSize(*paper);
    // An exact match keeps the millimetres given; Qt's default would take a standard size that is
    // merely close.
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
        // Without margins the painter's origin is the paper's corner, as PaintSheet expects. The
        // layout is set before the painter begins, since beginning opens the first page.
        const QPageLayout page(SheetsPaper(layout.Settings()),
                               layout.Settings().Landscape ? QPageLayout::Landscape
                                                           : QPageLayout::Portrait,
                               QMarginsF(), QPageLayout::Millimeter);
        if (!pdf.setPageLayout(page))
            throw Exception(
                QCoreApplication::translate("SheetPdf", "A PDF page cannot have this paper"));
        QPainter painter;
        if (!painter.begin(&pdf))
            throw Exception(QCoreApplication::translate("SheetPdf", "The PDF cannot begin"));
        const double dotsPerMm = SheetsPdfDotsPerInch / Units::MmPerInch;
        for (int i = 0; i < int(layout.Sheets().size()); ++i) {
            // The first page already exists, so three sheets ask for two new pages.
            if (i > 0 && !pdf.newPage())
                throw Exception(
                    QCoreApplication::translate("SheetPdf", "The PDF cannot take another page"));
            PaintSheet(painter, layout, i, dotsPerMm);
        }
        // The painter must end, and the writer go out of scope, before the buffer holds the
        // finished document.
        painter.end();
    }
    const QByteArray data = document.data();
    const QByteArray actualSize = data.startsWith("%PDF-") && data.trimmed().endsWith("%%EOF")
                                      ? printedAtActualSize(data)
                                      : QByteArray();
    if (actualSize.isEmpty())
        throw Exception(QCoreApplication::translate(
            "SheetPdf", "The PDF of the sheets could not be completed"));
    return actualSize;
}
