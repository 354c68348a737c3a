// Print jobs sent to a print service of the test's own (tests/support/print_service.sh): a job
// the service accepts carries the page, its name, copies, paper and orientation to the printer;
// every job the service does not take ends in a message with the service's own reason, the job
// never reported as sent.
#include "canvas/Errors.h"
#include "print/CupsLibrary.h"
#include "print/PdfPage.h"
#include "print/PrintJob.h"
#include "rods/RodSet.h"
#include "support/RodSets.h"
#include "support/SmallDisk.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cups/cups.h>

namespace {

// A job on the test printer, Letter landscape with margins of 0.25 in above and below: a
// printable area of 6600 x 4800 dots at 600 dpi.
TPrintJob letterLandscape(const QString &printer) {
    TPrintJob job;
    job.Printer = printer;
    job.Page = {QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape,
                            QMarginsF(0, 0.25, 0, 0.25), QPageLayout::Inch),
                600, FullSetTitle};
    return job;
}

TRodSet drawnBefore() {
    return RodSetWith({.RodWidth = 40, .UnitHeight = 24, .FontSize = 12, .RodGap = 5});
}

// What the service knows of a job: its state and the attributes it was created with.
struct JobAttributes {
    int state = 0;
    QString name, media, orientation;
    int copies = 0;
};

JobAttributes jobAttributes(int id) {
    ipp_t *request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const QByteArray uri = QByteArrayLiteral("ipp://localhost/jobs/") + QByteArray::number(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.constData());
    ipp_t *response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    const auto release = qScopeGuard([response] { ippDelete(response); });
    JobAttributes job;
    if (!response)
        return job;
    auto text = [response](const char *name) {
        ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
        return attribute ? QString::fromUtf8(ippGetString(attribute, 0, nullptr)) : QString();
    };
    auto number = [response](const char *name) {
        ipp_attribute_t *attribute = ippFindAttribute(response, name, IPP_TAG_ZERO);
        return attribute ? ippGetInteger(attribute, 0) : 0;
    };
    job.state = number("job-state");
    job.name = text("job-name");
    job.media = text("media");
    job.copies = number("copies");
    job.orientation = QString::number(number("orientation-requested"));
    return job;
}

QString run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromLocal8Bit(process.readAll());
}

} // namespace

class TestPrintJob : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void acceptedJobCarriesPageAndSettings();
    void fullTemporaryFolderStillPrintsTheWholePage();
    void jobNotTaken_data();
    void jobNotTaken();
    void documentTheSpoolCannotHold();
    void serviceLibraryThatCannotServe_data();
    void serviceLibraryThatCannotServe();

private:
    bool startService();
    void stopService();
    QString output() const { return folder.filePath(QStringLiteral("service/out")); }
    QStringList printed() const {
        return QDir(output()).entryList({QStringLiteral("job-*.pdf")}, QDir::Files);
    }
    // The file the job's document reaches the printer as, once it has (within 30 s).
    QString printedDocument(int id) const {
        const QString file = QDir(output()).filePath(QStringLiteral("job-%1.pdf").arg(id));
        for (int waited = 0; waited < 30000 && !QFile::exists(file); waited += 50)
            QTest::qWait(50);
        return file;
    }

    QTemporaryDir folder;
    QString socket;
};

bool TestPrintJob::startService() {
    const QString result =
        run(QStringLiteral(PRINT_SERVICE),
            {QStringLiteral("start"), folder.filePath(QStringLiteral("service")), socket});
    cupsSetServer(socket.toLocal8Bit().constData());
    return result.trimmed().isEmpty() || !result.contains(QStringLiteral("print service:"));
}

void TestPrintJob::stopService() {
    run(QStringLiteral(PRINT_SERVICE),
        {QStringLiteral("stop"), folder.filePath(QStringLiteral("service"))});
}

void TestPrintJob::initTestCase() {
    QVERIFY(folder.isValid());
    socket = folder.filePath(QStringLiteral("cups.sock"));
    QVERIFY2(startService(), "the print service did not start");
}

void TestPrintJob::cleanupTestCase() {
    stopService();
}

void TestPrintJob::acceptedJobCarriesPageAndSettings() {
    TPrintJob job = letterLandscape(QStringLiteral("PDF"));
    job.Copies = 3;
    TRodSet rods = drawnBefore();
    const int id = PrintFullRodSet(rods, job);
    QVERIFY(id > 0);
    // The measures come from the page's printable area.
    QCOMPARE(rods.UnitHeight, 4800 / 47);
    QCOMPARE(rods.RodWidth, 6600 / 13 - 5);
    QCOMPARE(rods.FontSize, 0);
    QCOMPARE(rods.RodGap, 10);

    const JobAttributes attributes = jobAttributes(id);
    QCOMPARE(attributes.name, FullSetTitle);
    QCOMPARE(attributes.copies, 3);
    QCOMPARE(attributes.media, QStringLiteral("Letter"));
    QCOMPARE(attributes.orientation, QStringLiteral("4"));

    // One page, drawn once, whole, with its title; the copies are the printer's to make.
    QFile document(printedDocument(id));
    QVERIFY(document.open(QIODevice::ReadOnly));
    QVERIFY(IsCompletePdf(document.readAll()));
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo is not installed: the printed page cannot be read back");
    const QString info = run(pdfinfo, {document.fileName()});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))), qPrintable(info));
    QVERIFY2(info.contains(QStringLiteral("Title:           ") + FullSetTitle), qPrintable(info));
}

void TestPrintJob::fullTemporaryFolderStillPrintsTheWholePage() {
    const SmallDisk full(folder.filePath(QStringLiteral("full-tmp")));
    if (!full.Mounted())
        QSKIP(qPrintable(full.Reason()));
    qputenv("TMPDIR", full.Folder().toLocal8Bit());
    const auto restore = qScopeGuard([] { qunsetenv("TMPDIR"); });
    QCOMPARE(QDir::tempPath(), full.Folder());

    TRodSet rods = drawnBefore();
    const int id = PrintFullRodSet(rods, letterLandscape(QStringLiteral("PDF")));
    QFile document(printedDocument(id));
    QVERIFY(document.open(QIODevice::ReadOnly));
    const QByteArray printed = document.readAll();
    QVERIFY2(IsCompletePdf(printed), printed.right(100).constData());
}

void TestPrintJob::jobNotTaken_data() {
    // clang-format off
    QTest::addColumn<QString>("printer");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("reason");
    QTest::newRow("queue rejecting jobs") << "PDF2" << "reject" << "not accepting jobs";
    QTest::newRow("no such queue") << "NoSuchPrinter" << "" << "does not exist";
    // Last: the service is started anew afterwards.
    QTest::newRow("service stopped") << "PDF" << "stop" << "cannot be reached";
    // clang-format on
}

void TestPrintJob::jobNotTaken() {
    QFETCH(QString, printer);
    QFETCH(QString, how);
    QFETCH(QString, reason);
    if (how == QLatin1String("reject")) {
        qputenv("CUPS_SERVER", socket.toLocal8Bit());
        run(QStringLiteral("cupsreject"), {printer});
    } else if (how == QLatin1String("stop")) {
        stopService();
    }
    const auto restore = qScopeGuard([&] {
        if (how == QLatin1String("reject"))
            run(QStringLiteral("cupsaccept"), {printer});
        else if (how == QLatin1String("stop"))
            startService();
    });
    const QStringList before = printed();

    TRodSet rods = drawnBefore();
    QString message;
    try {
        PrintFullRodSet(rods, letterLandscape(printer));
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    const QStringList lines = message.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Printer selected is not valid"));
    QVERIFY2(lines.size() == 2 && lines[1].contains(reason, Qt::CaseInsensitive),
             qPrintable(message));
    // Nothing was begun: the rod set is as it was, and nothing reaches a printer.
    QCOMPARE(rods.RodWidth, 40);
    QCOMPARE(rods.UnitHeight, 24);
    QCOMPARE(rods.FontSize, 12);
    QCOMPARE(rods.RodGap, 5);
    if (how != QLatin1String("stop"))
        QCOMPARE(printed(), before);
}

void TestPrintJob::documentTheSpoolCannotHold() {
    const SmallDisk spool(folder.filePath(QStringLiteral("service/spool")));
    if (!spool.Mounted())
        QSKIP(qPrintable(spool.Reason()));
    QDir(spool.Folder()).mkdir(QStringLiteral("tmp"));

    TRodSet rods = drawnBefore();
    QString message;
    try {
        PrintFullRodSet(rods, letterLandscape(QStringLiteral("PDF")));
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    QVERIFY2(message.startsWith(QStringLiteral("The page was not printed on PDF\n")),
             qPrintable(message));
    QVERIFY2(message.section(u'\n', 1).size() > 3, qPrintable(message));
    // The job begun for it is cancelled, not left waiting for a document.
    cups_job_t *jobs = nullptr;
    const int count = cupsGetJobs(&jobs, "PDF", 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count, jobs);
    QCOMPARE(count, 0);
}

void TestPrintJob::serviceLibraryThatCannotServe_data() {
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not installed") << "libdorvelle-no-such-service.so.2" << "cannot open shared object file";
    QTest::newRow("another library") << "libz.so.1" << "it has no function cupsAddOption";
    // clang-format on
}

void TestPrintJob::serviceLibraryThatCannotServe() {
    // The library is loaded with the first job: one that cannot serve is the printer's error,
    // naming the library and why.
    QFETCH(QString, file);
    QFETCH(QString, reason);
    QString message;
    try {
        TCupsLibrary library(file.toLocal8Bit().constData());
        QFAIL("the library was taken");
    } catch (const EPrinter &error) {
        message = error.Message();
    }
    const QStringList lines = message.split(u'\n');
    QCOMPARE(lines.first(), QStringLiteral("Printer selected is not valid"));
    QVERIFY2(lines.size() == 2 && lines[1].contains(file) && lines[1].contains(reason),
             qPrintable(message));
}

QTEST_MAIN(TestPrintJob)
#include "test_print_job.moc"
