#include "PrintJob.h"

#include "CupsLibrary.h"
#include "RodPrinting.h"
#include "canvas/Errors.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace {

// What the print service last answered, in its own words.
QString serviceReason(const TCupsLibrary &cups) {
    const QString reason = QString::fromUtf8(cups.cupsLastErrorString());
    if (cups.cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return QCoreApplication::translate("PrintJob", "The print service cannot be reached: %1")
            .arg(reason);
    return reason;
}

EPrinter notValid(const QString &reason) {
    return EPrinter(
        QCoreApplication::translate("PrintJob", "Printer selected is not valid\n%1").arg(reason));
}

QString unreachable(const TCupsLibrary &cups) {
    return QCoreApplication::translate("PrintJob", "The print service at %1 cannot be reached.")
        .arg(QString::fromLocal8Bit(cups.cupsServer()));
}

http_t *connectTo(const TCupsLibrary &cups) {
    return cups.httpConnect2(cups.cupsServer(), cups.ippPort(), nullptr, AF_UNSPEC,
                             cups.cupsEncryption(), 1, 30000, nullptr);
}

// A connection of the job's own to the print service, so that no earlier connection, to a
// service since gone, answers for it.
class TConnection {
public:
    explicit TConnection(const TCupsLibrary &cups) : cups_(cups), http_(connectTo(cups)) {
        if (!http_)
            throw notValid(unreachable(cups));
    }
    ~TConnection() { cups_.httpClose(http_); }
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    http_t *Http() const { return http_; }

private:
    const TCupsLibrary &cups_;
    http_t *http_;
};

// The job's options in the print service's own list, released with it.
class TOptions {
public:
    TOptions(const TCupsLibrary &cups, const QList<TJobOption> &options) : cups_(cups) {
        for (const auto &[name, value] : options)
            count_ = cups.cupsAddOption(name.constData(), value.constData(), count_, &options_);
    }
    ~TOptions() { cups_.cupsFreeOptions(count_, options_); }
    TOptions(const TOptions &) = delete;
    TOptions &operator=(const TOptions &) = delete;

    int Count() const { return count_; }
    cups_option_t *Options() const { return options_; }

private:
    const TCupsLibrary &cups_;
    int count_ = 0;
    cups_option_t *options_ = nullptr;
};

QByteArray printerUri(const TCupsLibrary &cups, const QByteArray &printer) {
    char uri[HTTP_MAX_URI];
    cups.httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost",
                          cups.ippPort(), "/printers/%s", printer.constData());
    return uri;
}

// The queue's default resolution down the page in dots per inch, as the service reports it; 0
// where it reports none.
int defaultDotsPerInch(const TCupsLibrary &cups, http_t *http, const QByteArray &printer) {
    ipp_t *request = cups.ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(cups, printer).constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                      "printer-resolution-default");
    ipp_t *response = cups.cupsDoRequest(http, request, "/");
    int dotsPerInch = 0;
    if (ipp_attribute_t *attribute =
            cups.ippFindAttribute(response, "printer-resolution-default", IPP_TAG_RESOLUTION)) {
        int down = 0;
        ipp_res_t units = IPP_RES_PER_INCH;
        cups.ippGetResolution(attribute, 0, &down, &units); // returns the resolution across
        dotsPerInch = units == IPP_RES_PER_CM ? qRound(down * 2.54) : down;
    }
    cups.ippDelete(response);
    return dotsPerInch;
}

// Asks the service for a new job on the queue and returns its id, or 0 with the service's
// answer kept for serviceReason(). The request is made here, not through a look-up of the
// queue first, so that the answer is the service's own about this very queue.
int createJob(const TCupsLibrary &cups, http_t *http, const QByteArray &printer,
              const QByteArray &title, const TOptions &options) {
    ipp_t *request = cups.ippNewRequest(IPP_OP_CREATE_JOB);
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                      printerUri(cups, printer).constData());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                      cups.cupsUser());
    cups.ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr,
                      title.constData());
    cups.cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_OPERATION);
    cups.cupsEncodeOptions2(request, options.Count(), options.Options(), IPP_TAG_JOB);
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cups.cupsDoRequest(http, request, resource.constData());
    int id = 0;
    if (response && cups.ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE)
        if (ipp_attribute_t *attribute = cups.ippFindAttribute(response, "job-id", IPP_TAG_INTEGER))
            id = cups.ippGetInteger(attribute, 0);
    cups.ippDelete(response);
    return id;
}

} // namespace

QList<TJobOption> PrintJobOptions(const TPrintJob &job) {
    QList<TJobOption> options;
    options.append(TJobOption("copies", QByteArray::number(qMax(1, job.Copies))));
    options.append(TJobOption("media", job.Page.Layout.pageSize().key().toUtf8()));
    // The document's page already has the orientation; the printer turns it onto its paper.
    options.append(TJobOption("orientation-requested",
                              job.Page.Layout.orientation() == QPageLayout::Landscape ? "4" : "3"));
    if (job.Copies > 1 && job.Collate)
        options.append(TJobOption("Collate", "True"));
    options.append(job.Options);
    return options;
}

int JobDotsPerInch(const QString &printer, const QList<TJobOption> &options) {
    // "600dpi", or across and down as in "1200x600dpi"
    static const QRegularExpression chosen(QStringLiteral("^(?:\\d+x)?(\\d+)dpi$"));
    for (const auto &[name, value] : options)
        if (name == "Resolution")
            if (const QRegularExpressionMatch match = chosen.match(QString::fromUtf8(value));
                match.hasMatch() && match.captured(1).toInt() > 0)
                return match.captured(1).toInt();
    const TCupsLibrary &cups = TCupsLibrary::Get();
    const TConnection service(cups);
    return defaultDotsPerInch(cups, service.Http(), printer.toUtf8());
}

void RequirePrintService() {
    const TCupsLibrary &cups = TCupsLibrary::Get();
    http_t *http = connectTo(cups);
    if (!http)
        throw EPrinter(unreachable(cups));
    cups.httpClose(http);
}

int PrintOnePage(const TPrintJob &job, const std::function<void(QPagedPaintDevice &)> &draw) {
    return PrintDocument(job, [&] { return OnePagePdf(job.Page, draw); });
}

int PrintDocument(const TPrintJob &job, const std::function<QByteArray()> &makeDocument) {
    const QByteArray printer = job.Printer.toUtf8();
    const QByteArray title = job.Page.Title.toUtf8();
    const TCupsLibrary &cups = TCupsLibrary::Get();
    const TOptions options(cups, PrintJobOptions(job));
    const TConnection service(cups);
    http_t *http = service.Http();

    // Beginning the document: the printer must be there and take jobs.
    const int id = createJob(cups, http, printer, title, options);
    if (id == 0)
        throw notValid(serviceReason(cups));

    QByteArray document;
    try {
        document = makeDocument();
    } catch (...) {
        cups.cupsCancelJob2(http, printer.constData(), id, 0);
        throw;
    }

    const bool sent = cups.cupsStartDocument(http, printer.constData(), id, title.constData(),
                                             CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
                      cups.cupsWriteRequestData(http, document.constData(),
                                                size_t(document.size())) == HTTP_STATUS_CONTINUE;
    // Finishing reads the service's answer even when sending broke off.
    const ipp_status_t answer = cups.cupsFinishDocument(http, printer.constData());
    if (sent && answer <= IPP_STATUS_OK_EVENTS_COMPLETE)
        return id;
    const QString reason = serviceReason(cups);
    cups.cupsCancelJob2(http, printer.constData(), id, 0);
    throw EPrinter(QCoreApplication::translate("PrintJob", "The page was not printed on %1\n%2")
                       .arg(job.Printer, reason));
}

int PrintFullRodSet(TRodSet &rods, const TPrintJob &job) {
    return PrintOnePage(job, [&rods](QPagedPaintDevice &page) { PrintFullRodSet(rods, page); });
}
