#include "Printer.h"

#include "canvas/Errors.h"

#include <QCoreApplication>
#include <QMarginsF>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>

namespace {

// Where Qt's print dialog keeps the options of the printer's own properties, as name and
// value in turn (Qt's private key for them).
constexpr auto CupsOptionsKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

QPrinter &Printer() {
    static QPrinter *printer = nullptr;
    if (!printer) {
        printer = new QPrinter(QPrinter::HighResolution);
        // Qt would fall back on some printer where the system names no default; without a
        // default there is no printer to start on.
        printer->setPrinterName(QPrinterInfo::defaultPrinterName());
        printer->setCollateCopies(false);
        // Released with the application, while the print system it talks to is still there.
        qAddPostRoutine([] {
            delete printer;
            printer = nullptr;
        });
    }
    return *printer;
}

TPrintJob PrintJobFor(const QPrinter &printer, const QString &title) {
    TPrintJob job;
    job.Printer = printer.printerName();
    job.Page = {PrintableLayout(printer), printer.resolution(), title};
    job.Copies = printer.copyCount();
    job.Collate = printer.collateCopies();
    switch (printer.duplex()) {
    case QPrinter::DuplexNone:
        break;
    case QPrinter::DuplexAuto:
        job.Options.append(
            TJobOption("sides", printer.pageLayout().orientation() == QPageLayout::Portrait
                                    ? "two-sided-long-edge"
                                    : "two-sided-short-edge"));
        break;
    case QPrinter::DuplexLongSide:
        job.Options.append(TJobOption("sides", "two-sided-long-edge"));
        break;
    case QPrinter::DuplexShortSide:
        job.Options.append(TJobOption("sides", "two-sided-short-edge"));
        break;
    }
    const QStringList options = printer.printEngine()->property(CupsOptionsKey).toStringList();
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        const QString &name = options[i];
        if (name == QLatin1String("page-set") || name == QLatin1String("page-ranges") ||
            name == QLatin1String("outputorder"))
            continue;
        job.Options.append(TJobOption(name.toUtf8(), options[i + 1].toUtf8()));
    }
    if (const int dotsPerInch = JobDotsPerInch(job.Printer, job.Options); dotsPerInch > 0)
        job.Page.DotsPerInch = dotsPerInch;
    return job;
}

TPdfPage PrintedPage(const QPrinter &printer) {
    try {
        return PrintJobFor(printer, QString()).Page;
    } catch (const EPrinter &) {
        // Only the printer's own resolution needs the print service.
        return {PrintableLayout(printer), printer.resolution(), QString()};
    }
}

QPageLayout PrintableLayout(const QPrinter &printer) {
    const QPageLayout layout = printer.pageLayout();
    if (layout.orientation() != QPageLayout::Landscape)
        return layout;
    const QMarginsF upright = layout.minimumMargins();
    const QMarginsF turned(upright.bottom(), upright.left(), upright.top(), upright.right());
    QMarginsF margins = layout.margins();
    if (margins == upright)
        margins = turned;
    margins = QMarginsF(
        std::max(margins.left(), turned.left()), std::max(margins.top(), turned.top()),
        std::max(margins.right(), turned.right()), std::max(margins.bottom(), turned.bottom()));
    return QPageLayout(layout.pageSize(), QPageLayout::Landscape, margins, layout.units(), turned);
}
