#pragma once

// The tests' own print service (print_service.sh, started by CTest for every test) as the tests
// that print real jobs see it: its PDF queue, the default printer, writes each job it prints as
// a PDF, with the job's options beside it, into the folder DORVELLE_PRINT_OUTPUT names.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <cstdio>

namespace printservice {

inline const QString DefaultQueue = QStringLiteral("PDF");

inline QString OutputFolder() {
    return qEnvironmentVariable("DORVELLE_PRINT_OUTPUT");
}

// What lpstat writes with the arguments given; nothing when it cannot run.
inline QString Lpstat(const QStringList &arguments) {
    QProcess lpstat;
    lpstat.start(QStandardPaths::findExecutable(QStringLiteral("lpstat")), arguments);
    if (!lpstat.waitForFinished() || lpstat.exitStatus() != QProcess::NormalExit)
        return {};
    return QString::fromLocal8Bit(lpstat.readAllStandardOutput());
}

// Whether the queue holds no job that is still to be printed.
inline bool QueueIsIdle(const QString &queue = DefaultQueue) {
    return Lpstat({"-o", queue}).trimmed().isEmpty();
}

// The service's log lines about job `id` that tell of a failure.
inline QString FailuresLogged(const QString &id) {
    QFile log(QDir(OutputFolder()).filePath(QStringLiteral("../log/error_log")));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    const QString tag = QStringLiteral("[Job %1] ").arg(id);
    static const QRegularExpression failure(QStringLiteral("fail|denied|error|unable|not "),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString &line : QString::fromLocal8Bit(log.readAll()).split(u'\n'))
        if (line.contains(tag) && line.contains(failure))
            lines << line.mid(line.indexOf(tag) + tag.size());
    return lines.mid(std::max<qsizetype>(0, lines.size() - 8)).join(u'\n');
}

// Why a job of the queue will not be printed, as the service tells: a job held back with an
// error (a filter that failed or could not start, a backend that could not write) or the queue
// stopped, with the service's reason and its log's lines about it; nothing while all goes well.
inline QString QueueFault(const QString &queue = DefaultQueue) {
    const QString printer = Lpstat({"-l", "-p", queue});
    if (printer.contains(QStringLiteral(" disabled ")))
        return QStringLiteral("The queue %1 has stopped:\n%2").arg(queue, printer.trimmed());
    // Each job: its line, then its status, its alerts (the job's state reasons) and more.
    static const QRegularExpression job(
        QStringLiteral("^\\S+-(\\d+) .*\\n\\s+Status: (.*)\\n\\s+Alerts: (.*)$"),
        QRegularExpression::MultilineOption);
    for (auto match = job.globalMatch(Lpstat({"-l", "-o", queue})); match.hasNext();) {
        const QRegularExpressionMatch next = match.next();
        const QString alerts = next.captured(3);
        if (alerts.contains(QStringLiteral("completed-with-errors")) ||
            alerts.contains(QStringLiteral("aborted")) ||
            alerts.contains(QStringLiteral("stopped")))
            return QStringLiteral("Job %1 cannot be printed: %2 (%3)\n%4")
                .arg(next.captured(1), next.captured(2), alerts, FailuresLogged(next.captured(1)));
    }
    return {};
}

// The PDFs the service prints from this object's making on, each with its job's options
// (NAME.args beside NAME.pdf). Removes them again when it goes, whatever the test found.
class NewPrints {
public:
    NewPrints() : before_(pdfs()) {}
    ~NewPrints() {
        for (const QString &name : Names()) {
            QFile::remove(Path(name));
            QFile::remove(Path(QFileInfo(name).completeBaseName() + QStringLiteral(".args")));
        }
    }
    NewPrints(const NewPrints &) = delete;
    NewPrints &operator=(const NewPrints &) = delete;

    QStringList Names() const {
        QStringList added;
        for (const QString &name : pdfs())
            if (!before_.contains(name))
                added << name;
        return added;
    }
    // Waits until what was sent has been printed and returns nothing, or returns why not: the
    // service's reason as soon as it tells one (QueueFault), or that the queue emptied with
    // nothing printed, or that nothing came within `timeoutMs`.
    QString WaitUntilPrinted(int timeoutMs = 60000) const {
        QElapsedTimer waited, idleWithNothing;
        waited.start();
        while (!waited.hasExpired(timeoutMs)) {
            if (const QString fault = QueueFault(); !fault.isEmpty())
                return fault;
            if (!QueueIsIdle()) {
                idleWithNothing.invalidate();
            } else if (!Names().isEmpty()) {
                return {};
            } else if (!idleWithNothing.isValid()) {
                idleWithNothing.start();
            } else if (idleWithNothing.hasExpired(3000)) {
                return QStringLiteral("The queue is empty, but nothing was printed in %1")
                    .arg(OutputFolder());
            }
            QTest::qWait(50);
        }
        return QStringLiteral("Nothing was printed within %1 s").arg(timeoutMs / 1000);
    }
    static QString Path(const QString &name) { return QDir(OutputFolder()).filePath(name); }

private:
    static QStringList pdfs() {
        return QDir(OutputFolder()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    }
    QStringList before_;
};

// The main routine of a test that prints on the service: refuses to run, with the reason,
// when the service is not there with its queue as the default printer.
template <typename Test> int RunOnPrintService(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (QPrinterInfo::defaultPrinterName() != DefaultQueue || OutputFolder().isEmpty()) {
        std::fprintf(stderr,
                     "The tests' print service is not running with the queue \"%s\" as the "
                     "default printer.\n",
                     qPrintable(DefaultQueue));
        return 1;
    }
    Test test;
    return QTest::qExec(&test, argc, argv);
}

} // namespace printservice
