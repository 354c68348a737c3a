#pragma once

// The command line run as the main routine runs it, in a program of its own: its exit code,
// its messages and the files it leaves.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

struct Run {
    int exitCode = -1; // -1 when the program did not end normally
    QString out, err;
};

// The temporary folder the program is given, so that what it leaves there is its own.
inline const QTemporaryDir &programTemp() {
    static const QTemporaryDir folder;
    return folder;
}

// The environment the program runs in: no display and no platform chosen, so that it must
// manage on its own; `changes` sets variables, or removes those with a null value.
inline QProcessEnvironment programEnvironment(const QList<QPair<QString, QString>> &changes = {}) {
    // Without a runtime folder Qt itself would warn, which is not what these tests look at.
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("TMPDIR"), programTemp().path());
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    for (const auto &[name, value] : changes) {
        if (value.isNull())
            environment.remove(name);
        else
            environment.insert(name, value);
    }
    return environment;
}

inline Run runProgram(const QStringList &arguments,
                      const QList<QPair<QString, QString>> &environmentChanges = {}) {
    QProcess process;
    process.setProcessEnvironment(programEnvironment(environmentChanges));
    process.start(QStringLiteral(COMMAND_LINE_PROBE), arguments);
    Run run;
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

inline QStringList entries(const QString &path) {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot |
                                QDir::System);
}
