#pragma once

// The tests' own print service (print_service.sh, started by CTest for every test) as the tests
// that print real jobs see it: its PDF queue, the default printer, writes each job it prints as
// a PDF, with the job's options beside it, into the folder DORVELLE_PRINT_OUTPUT names.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>

#include <cstdio>

namespace printservice {

inline const QString DefaultQueue = QStringLiteral("PDF");

inline QString OutputFolder() {
    return qEnvironmentVariable("DORVELLE_PRINT_OUTPUT");
}

// Whether the queue holds no job that is still to be printed.
inline bool QueueIsIdle(const QString &queue = DefaultQueue) {
    QProcess lpstat;
    lpstat.start(QStandardPaths::findExecutable(QStringLiteral("lpstat")), {"-o", queue});
    return lpstat.waitForFinished() && lpstat.exitStatus() == QProcess::NormalExit &&
           lpstat.readAllStandardOutput().trimmed().isEmpty();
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
    // Once the queue is idle, whether anything was printed.
    bool Arrived() const { return QueueIsIdle() && !Names().isEmpty(); }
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
