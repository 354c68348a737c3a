// Files written together: each name gets its own data, a failure while a file is written reaches
// the caller and replaces nothing, a set given up leaves no temporary file, and a
// temporary file that is no longer the one written is never put in place.
#include "output/ExportError.h"
#include "output/FileSet.h"
#include "output/TemporaryFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>

namespace {

QByteArray contents(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString &file, const QByteArray &data) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly) && f.write(data) == data.size());
}

// Every entry of the folder, hidden ones too.
QStringList entries(const QString &folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QStringList temporaries(const QString &folder) {
    QStringList found;
    for (const QString &name : entries(folder))
        if (IsTemporaryFileName(QFile::encodeName(name)))
            found << name;
    return found;
}

// Data of its own for each file, large enough to take the system a moment.
QByteArray dataOf(int file) {
    return QByteArray(200000 + file, char('a' + file % 26));
}

} // namespace

class TestFileSet : public QObject {
    Q_OBJECT
private slots:
    void eachFileHasItsOwnData();
    void failureWhileWritingReplacesNothing();
    void setGivenUpLeavesNoTemporary();
    void replacedTemporaryIsRefused();
};

void TestFileSet::eachFileHasItsOwnData() {
    QTemporaryDir dir;
    QStringList names;
    for (int i = 0; i < 12; ++i)
        names << dir.filePath(QStringLiteral("f-%1").arg(i));
    writeFile(names[3], "old");
    {
        TFileSet files(names, TAtomicFile::TNamedBy::Program);
        for (int i = 0; i < names.size(); ++i)
            files.Write(dataOf(i));
        files.Commit();
    }
    for (int i = 0; i < names.size(); ++i)
        QVERIFY2(contents(names[i]) == dataOf(i), qPrintable(names[i]));
    QCOMPARE(entries(dir.path()).size(), names.size());
}

// The last file is larger than the process may write: its writing fails while the caller goes
// on, and the failure is raised before anything is put in place.
void TestFileSet::failureWhileWritingReplacesNothing() {
    QTemporaryDir dir;
    const QStringList names{dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b")),
                            dir.filePath(QStringLiteral("c"))};
    writeFile(names[0], "old");
    rlimit limit{};
    QVERIFY(::getrlimit(RLIMIT_FSIZE, &limit) == 0);
    const rlimit small{100000, limit.rlim_max};
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN); // a failed write, not the end
    QString message;
    QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
    try {
        TFileSet files(names, TAtomicFile::TNamedBy::Program);
        files.Write(QByteArray(1000, 'a'));
        files.Write(QByteArray(2000, 'b'));
        files.Write(QByteArray(300000, 'c'));
        files.Commit();
    } catch (const EExportError &error) {
        message = error.Message();
    }
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);
    QCOMPARE(message, QStringLiteral("Cannot write %1: File too large").arg(names[2]));
    QCOMPARE(contents(names[0]), QByteArray("old"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("a")});
}

void TestFileSet::setGivenUpLeavesNoTemporary() {
    QTemporaryDir dir;
    const QStringList names{dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b")),
                            dir.filePath(QStringLiteral("c"))};
    writeFile(names[1], "old");
    {
        TFileSet files(names, TAtomicFile::TNamedBy::Program);
        files.Write(dataOf(0));
        files.Write(dataOf(1));
    }
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("b")});
    QCOMPARE(contents(names[1]), QByteArray("old"));
}

// Another file put in the temporary file's place after it was written is neither synced as
// though it were the data nor renamed into place.
void TestFileSet::replacedTemporaryIsRefused() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target"));
    writeFile(target, "old");
    QString message;
    try {
        TAtomicFile file(target);
        file.Write(dataOf(0));
        file.Close();
        const QStringList written = temporaries(dir.path());
        QCOMPARE(written.size(), 1);
        const QString other = dir.filePath(QStringLiteral("other"));
        writeFile(other, "somebody else's");
        QVERIFY(::rename(QFile::encodeName(other).constData(),
                         QFile::encodeName(dir.filePath(written[0])).constData()) == 0);
        file.Commit();
    } catch (const EExportError &error) {
        message = error.Message();
    }
    QCOMPARE(message,
             QStringLiteral("Cannot write %1: it changed while it was being written").arg(target));
    QCOMPARE(contents(target), QByteArray("old"));
    QCOMPARE(entries(dir.path()), QStringList{QStringLiteral("target")});
}

QTEST_GUILESS_MAIN(TestFileSet)
#include "test_file_set.moc"
