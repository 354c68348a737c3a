// Where the SVG files of a set land: the names the program makes up follow no link, the set is
// put in place whole or, where the system refuses at the last moment, says what it replaced,
// sheets an earlier set left are removed with the new set in place, temporary files go away on
// every signal (and after a SIGKILL with the next run), however many sheets there are, and any
// name the file system takes works.
#include "ProgramRun.h"
#include "TargetFiles.h"

#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// About a hundred sheets.
const QStringList manySheets{"--sets", "30", "--set", "both", "--extra-copy"};

// The folder's entries in the order of their bytes.
QStringList sortedEntries(const QString &folder) {
    QStringList names = entries(folder);
    names.sort();
    return names;
}

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

QStringList hiddenEntries(const QString &folder) {
    return entries(folder).filter(QRegularExpression(QStringLiteral("^\\.")));
}

// The program writing the sheets, stopped in the middle once it has written `temporaries`
// temporary files beside them.
class TRunningSet {
public:
    explicit TRunningSet(const QStringList &arguments) {
        process_.setProcessEnvironment(programEnvironment());
        process_.start(QStringLiteral(COMMAND_LINE_PROBE), arguments);
    }
    ~TRunningSet() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }
    // Waits until the folder holds this many temporary files; false when the run ended first.
    bool WaitForTemporaries(const QString &folder, qsizetype temporaries) {
        if (!process_.waitForStarted())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (hiddenEntries(folder).size() < temporaries &&
               process_.state() == QProcess::Running && waited.elapsed() < 120000)
            QThread::msleep(2);
        return hiddenEntries(folder).size() >= temporaries && process_.state() == QProcess::Running;
    }
    bool Signal(int signal) { return ::kill(pid_t(process_.processId()), signal) == 0; }
    QProcess &Process() { return process_; }

private:
    QProcess process_;
};

// A file marked immutable for as long as the object lives, where the file system and the
// test's rights allow (root, and a file system that keeps the mark).
class TImmutable {
public:
    explicit TImmutable(const QString &file) {
        descriptor_ = ::open(bytesOf(file).constData(), O_RDONLY | O_CLOEXEC);
        marked_ = descriptor_ >= 0 && setMark(true);
        if (!marked_)
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TImmutable() {
        if (marked_)
            setMark(false);
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    bool Marked() const { return marked_; }
    QString Why() const { return why_; }

private:
    bool setMark(bool on) const {
        int flags = 0;
        if (::ioctl(descriptor_, FS_IOC_GETFLAGS, &flags) != 0)
            return false;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        return ::ioctl(descriptor_, FS_IOC_SETFLAGS, &flags) == 0;
    }
    int descriptor_ = -1;
    bool marked_ = false;
    QString why_;
};

} // namespace

class TestSheetTargets : public QObject {
    Q_OBJECT
private slots:
    void madeUpNamesFollowNoLink_data();
    void madeUpNamesFollowNoLink();
    void typedNameFollowsItsLink();
    void typedNameLeadingToAnEarlierSheetKeepsTheNewSheet();
    void earlierSheetsGoWithTheNewSet_data();
    void earlierSheetsGoWithTheNewSet();
    void targetChangedWhileWritingReplacesNothing();
    void refusedRenameSaysWhatWasReplaced();
    void unchangeableFileIsRefusedBeforeAnyRename_data();
    void unchangeableFileIsRefusedBeforeAnyRename();
    void interruptedSet_data();
    void interruptedSet();
    void killedRunIsCleanedUpByTheNext();
    void onlyAbandonedTemporariesAreRemoved_data();
    void onlyAbandonedTemporariesAreRemoved();
    void moreSheetsThanOpenFiles();
    void longNames_data();
    void longNames();
};

void TestSheetTargets::madeUpNamesFollowNoLink_data() {
    // clang-format off
    QTest::addColumn<QString>("linkName");
    QTest::addColumn<QString>("linkTarget");
    QTest::newRow("a link to a file") << "laser-2.svg" << "precious.txt";
    QTest::newRow("a link to nothing") << "laser-4.svg" << "planted.svg";
    // clang-format on
}

void TestSheetTargets::madeUpNamesFollowNoLink() {
    QFETCH(QString, linkName);
    QFETCH(QString, linkTarget);
    QTemporaryDir dir;
    writeFile(dir.filePath("precious.txt"), "notes\n");
    QVERIFY(QFile::link(linkTarget, dir.filePath(linkName)));
    const QStringList before = entries(dir.path());

    const Run run = runProgram({"--sheets", dir.filePath("laser.svg"), "--sets", "3"});

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("dorvelle: Cannot write %1: it is a symbolic link, not a "
                                     "regular file; it is left as it is\n")
                          .arg(dir.filePath(linkName)));
    QCOMPARE(contents(dir.filePath("precious.txt")), QByteArray("notes\n"));
    QCOMPARE(typeAt(bytesOf(dir.filePath(linkName))), mode_t(S_IFLNK));
    QCOMPARE(entries(dir.path()), before);
}

// The name the user typed, for a set of one sheet, keeps pointing at the new file.
void TestSheetTargets::typedNameFollowsItsLink() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("sheets"));
    writeFile(dir.filePath("sheets/real.svg"), "old");
    QVERIFY(QFile::link("sheets/real.svg", dir.filePath("laser.svg")));

    const Run run = runProgram({"--sheets", dir.filePath("laser.svg"), "--for-numbers", "123"});

    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(typeAt(bytesOf(dir.filePath("laser.svg"))), mode_t(S_IFLNK));
    QVERIFY(contents(dir.filePath("sheets/real.svg")).startsWith("<?xml"));
    QCOMPARE(entries(dir.path()), (QStringList{"laser.svg", "sheets"}));
}

// The name typed leads to a sheet of an earlier set that the new one takes the place of: the new
// sheet is written there, and stays.
void TestSheetTargets::typedNameLeadingToAnEarlierSheetKeepsTheNewSheet() {
    QTemporaryDir dir;
    QCOMPARE(runProgram({"--sheets", dir.filePath("s.svg"), "--sets", "1"}).exitCode, 0);
    QCOMPARE(entries(dir.path()), (QStringList{"s-1.svg", "s-2.svg"}));
    QVERIFY(QFile::link("s-2.svg", dir.filePath("s.svg")));

    const Run run = runProgram({"--sheets", dir.filePath("s.svg"), "--for-numbers", "123"});

    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(sorted(entries(dir.path())), (QStringList{"s-2.svg", "s.svg"}));
    QCOMPARE(typeAt(bytesOf(dir.filePath("s.svg"))), mode_t(S_IFLNK));
    QVERIFY(contents(dir.filePath("s-2.svg")).contains("set for 123"));
}

void TestSheetTargets::earlierSheetsGoWithTheNewSet_data() {
    // clang-format off
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Files put beside the first set: NAME holding its name, or NAME->TARGET a link.
    QTest::addColumn<QStringList>("planted");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("warning");
    const QStringList one{"--for-numbers", "123"}, two{"--sets", "1"}, four{"--sets", "2"},
        eight{"--sets", "5"};
    QTest::newRow("fewer sheets") << eight << two << QStringList{} << QStringList{"s-1.svg", "s-2.svg"} << "";
    QTest::newRow("one sheet after several") << four << one << QStringList{} << QStringList{"s.svg"} << "";
    QTest::newRow("several after one") << one << two << QStringList{} << QStringList{"s-1.svg", "s-2.svg"} << "";
    QTest::newRow("the same number") << four << four << QStringList{} << QStringList{"s-1.svg", "s-2.svg", "s-3.svg", "s-4.svg"} << "";
    // Other names, even close ones, are no concern of the set's.
    QTest::newRow("files of other names") << four << two << QStringList{"s-03.svg", "s-x.svg", "s-5.png", "s-.svg", "s-3.svg.bak"} << QStringList{"s-.svg",      "s-03.svg", "s-1.svg", "s-2.svg", "s-3.svg.bak", "s-5.png",  "s-x.svg"} << "";
    QTest::newRow("files of the sheets' names the program did not write") << four << two << QStringList{"s-9.svg", "s-10.svg->s-1.svg"} << QStringList{"s-1.svg", "s-10.svg", "s-2.svg", "s-9.svg"} << "%1/s-9.svg, %1/s-10.svg have the names of sheets but were not written by this " "program; they are left as they are";
    QTest::newRow("one such file") << one << four << QStringList{"s-7.svg"} << QStringList{"s-1.svg", "s-2.svg", "s-3.svg", "s-4.svg", "s-7.svg"} << "%1/s-7.svg has the name of a sheet but was not written by this program; it is left " "as it is";
    // clang-format on
}

void TestSheetTargets::earlierSheetsGoWithTheNewSet() {
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    QFETCH(QStringList, planted);
    QFETCH(QStringList, expected);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString file = dir.filePath("s.svg");
    QCOMPARE(runProgram(QStringList{"--sheets", file} + first).exitCode, 0);
    for (const QString &name : planted) {
        const QStringList link = name.split("->");
        if (link.size() == 2)
            QVERIFY(QFile::link(link[1], dir.filePath(link[0])));
        else
            writeFile(dir.filePath(name), name.toUtf8());
    }

    const Run run = runProgram(QStringList{"--sheets", file} + second);

    QCOMPARE(run.err, warning.isEmpty() ? QString()
                                        : "dorvelle: warning: " + warning.arg(dir.path()) + "\n");
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(sortedEntries(dir.path()), sorted(expected));
    for (const QString &name : expected)
        QVERIFY2(planted.contains(name) || planted.contains(name + "->s-1.svg") ||
                     contents(dir.filePath(name)).startsWith("<?xml"),
                 qPrintable(name));
    for (const QString &name : planted)
        if (!name.contains("->"))
            QCOMPARE(contents(dir.filePath(name)), name.toUtf8());
}

// A target that turns into a folder after its sheet was written, while later sheets are:
// nothing is replaced, and the sheets of an earlier set stay.
void TestSheetTargets::targetChangedWhileWritingReplacesNothing() {
    QTemporaryDir dir;
    const QString file = dir.filePath("s.svg");
    QCOMPARE(runProgram({"--sheets", file, "--for-numbers", "123"}).exitCode, 0);
    QVERIFY(QFile::rename(file, dir.filePath("s-999.svg"))); // a sheet of an earlier set
    writeFile(dir.filePath("s-1.svg"), "old");
    writeFile(dir.filePath("s-60.svg"), "old");
    TRunningSet running(QStringList{"--sheets", file} + manySheets);
    QVERIFY2(running.WaitForTemporaries(dir.path(), 70),
             "the set was written before its temporary files could be seen");
    // Held still while the target changes: the rest of the set takes but a moment.
    QVERIFY(running.Signal(SIGSTOP));
    QVERIFY(QFile::remove(dir.filePath("s-60.svg")));
    QVERIFY(QDir(dir.path()).mkdir("s-60.svg"));
    QVERIFY(running.Signal(SIGCONT));

    QVERIFY(running.Process().waitForFinished(120000));

    QCOMPARE(running.Process().exitCode(), 2);
    QCOMPARE(QString::fromLocal8Bit(running.Process().readAllStandardError()),
             QStringLiteral("dorvelle: Cannot write %1: it is a folder, not a regular file; it is "
                            "left as it is\n")
                 .arg(dir.filePath("s-60.svg")));
    QCOMPARE(contents(dir.filePath("s-1.svg")), QByteArray("old"));
    QCOMPARE(entries(dir.path()), (QStringList{"s-1.svg", "s-60.svg", "s-999.svg"}));
}

void TestSheetTargets::refusedRenameSaysWhatWasReplaced() {
    QTemporaryDir dir;
    const QString file = dir.filePath("s.svg");
    QCOMPARE(runProgram({"--sheets", file, "--sets", "2"}).exitCode, 0); // four sheets
    writeFile(dir.filePath("s-3.svg"), "old");
    writeFile(dir.filePath("s-4.svg"), "old");
    writeFile(dir.filePath("other"), "other");
    // A file bound over a target: the system refuses to rename anything over it, whatever the
    // checks before saw (a regular file that may be replaced).
    const TMount bound(bytesOf(dir.filePath("other")), dir.filePath("s-3.svg"), nullptr, MS_BIND);
    if (!bound.Mounted())
        QSKIP(qPrintable("no file can be bound over another here (" + bound.Why() +
                         "); run as root with the right to mount"));
    writeFile(dir.filePath("s-1.svg"), "old");
    writeFile(dir.filePath("s-2.svg"), "old");

    const Run run = runProgram({"--sheets", file, "--sets", "2"});

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("dorvelle: Cannot write %1: Device or resource busy; s-1.svg "
                                     "and s-2.svg were written, the other files are left as they "
                                     "were\n")
                          .arg(dir.filePath("s-3.svg")));
    QVERIFY(contents(dir.filePath("s-1.svg")).startsWith("<?xml"));
    QVERIFY(contents(dir.filePath("s-2.svg")).startsWith("<?xml"));
    QCOMPARE(contents(dir.filePath("s-3.svg")), QByteArray("other"));
    QCOMPARE(contents(dir.filePath("s-4.svg")), QByteArray("old"));
    QCOMPARE(hiddenEntries(dir.path()), QStringList());
}

void TestSheetTargets::unchangeableFileIsRefusedBeforeAnyRename_data() {
    QTest::addColumn<QString>("marked");
    QTest::newRow("a target") << "s-3.svg";
    QTest::newRow("an earlier sheet the set would remove") << "s-5.svg";
}

void TestSheetTargets::unchangeableFileIsRefusedBeforeAnyRename() {
    QFETCH(QString, marked);
    QTemporaryDir dir;
    const QString file = dir.filePath("s.svg");
    QCOMPARE(runProgram({"--sheets", file, "--sets", "3"}).exitCode, 0); // five sheets
    for (const char *name : {"s-1.svg", "s-2.svg", "s-3.svg"})
        writeFile(dir.filePath(name), "old");
    const TImmutable immutable(dir.filePath(marked));
    if (!immutable.Marked())
        QSKIP(qPrintable("no file can be marked immutable here (" + immutable.Why() +
                         "); run as root on a file system that keeps the mark"));
    const QStringList before = entries(dir.path());

    const Run run = runProgram({"--sheets", file, "--sets", "2"}); // four sheets

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("dorvelle: Cannot write %1: it is marked as a file that "
                                     "cannot be changed (immutable or append-only); it is left "
                                     "as it is\n")
                          .arg(dir.filePath(marked)));
    QCOMPARE(contents(dir.filePath("s-1.svg")), QByteArray("old"));
    QCOMPARE(entries(dir.path()), before);
}

void TestSheetTargets::interruptedSet_data() {
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

void TestSheetTargets::interruptedSet() {
    QFETCH(int, signal);
    QTemporaryDir dir;
    TRunningSet running(QStringList{"--sheets", dir.filePath("s.svg")} + manySheets);
    // More temporary files than a fixed table of them would hold.
    QVERIFY2(running.WaitForTemporaries(dir.path(), 40),
             "the set was written before its temporary files could be seen");

    QVERIFY(running.Signal(signal));
    QVERIFY(running.Process().waitForFinished(60000));

    QCOMPARE(running.Process().exitStatus(), QProcess::CrashExit);
    QCOMPARE(running.Process().exitCode(), signal);
    QCOMPARE(entries(dir.path()), QStringList());
}

void TestSheetTargets::killedRunIsCleanedUpByTheNext() {
    QTemporaryDir dir;
    const QString file = dir.filePath("s.svg");
    {
        TRunningSet running(QStringList{"--sheets", file} + manySheets);
        QVERIFY2(running.WaitForTemporaries(dir.path(), 5),
                 "the set was written before its temporary files could be seen");
        QVERIFY(running.Signal(SIGKILL));
        QVERIFY(running.Process().waitForFinished(60000));
    }
    QVERIFY(hiddenEntries(dir.path()).size() >= 5);
    writeFile(dir.filePath(".notes"), "the user's own hidden file");

    const Run run = runProgram({"--sheets", file, "--sets", "1"});

    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(sortedEntries(dir.path()), (QStringList{".notes", "s-1.svg", "s-2.svg"}));
}

void TestSheetTargets::onlyAbandonedTemporariesAreRemoved_data() {
    QTest::addColumn<bool>("heldByAnotherRun");
    QTest::addColumn<bool>("anotherUsers");
    QTest::addColumn<QStringList>("kept");
    const QString temporary = ".s.svg.dorvelle-0123456789";
    QTest::newRow("abandoned") << false << false << QStringList{};
    QTest::newRow("another run writing there") << true << false << QStringList{temporary};
    QTest::newRow("another user's") << false << true << QStringList{temporary};
}

void TestSheetTargets::onlyAbandonedTemporariesAreRemoved() {
    QFETCH(bool, heldByAnotherRun);
    QFETCH(bool, anotherUsers);
    QFETCH(QStringList, kept);
    QTemporaryDir dir;
    const QString temporary = dir.filePath(".s.svg.dorvelle-0123456789");
    writeFile(temporary, "part of a sheet");
    if (anotherUsers && ::chown(bytesOf(temporary).constData(), 65534, 65534) != 0)
        QSKIP("the file cannot be given to another user here; run as root");
    // Hidden files that only look like temporary files of the program's.
    const QStringList lookalikes{".s.svg.dorvelle-012345678", ".s.svg.dorvelle-012345678A",
                                 ".dorvelle-0123456789", "s.svg.dorvelle-0123456789"};
    for (const QString &name : lookalikes)
        writeFile(dir.filePath(name), "the user's own");
    const int folder = ::open(bytesOf(dir.path()).constData(), O_RDONLY | O_DIRECTORY);
    QVERIFY(folder >= 0);
    if (heldByAnotherRun)
        QVERIFY(::flock(folder, LOCK_SH) == 0);

    const Run run = runProgram({"--sheets", dir.filePath("s.svg"), "--for-numbers", "123"});
    ::close(folder);

    QCOMPARE(run.exitCode, 0);
    QCOMPARE(sortedEntries(dir.path()), sorted(QStringList{"s.svg"} + lookalikes + kept));
}

// Every sheet is written and closed before the next: a set needs no more files open than
// one sheet does.
void TestSheetTargets::moreSheetsThanOpenFiles() {
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    process.setChildProcessModifier([] {
        const rlimit few{16, 16};
        ::setrlimit(RLIMIT_NOFILE, &few);
    });
    process.start(QStringLiteral(COMMAND_LINE_PROBE),
                  {"--sheets", dir.filePath("s.svg"), "--sets", "18"});
    QVERIFY(process.waitForFinished(120000));

    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    const QStringList written = entries(dir.path());
    QVERIFY2(written.size() > 16, qPrintable(written.join(' ')));
    for (const QString &name : written)
        QVERIFY2(contents(dir.filePath(name)).startsWith("<?xml"), qPrintable(name));
}

void TestSheetTargets::longNames_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("name"); // the typed name, %1 its long part
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("message");
    const QString a(251, 'a'), b(236, 'b'), c(249, 'c'), d(250, 'd');
    QTest::newRow("a picture, 255 bytes") << QStringList{"--export"} << a + ".png" << QStringList{a + ".png"} << "";
    QTest::newRow("a PDF, 240 bytes") << QStringList{"--export"} << b + ".pdf" << QStringList{b + ".pdf"} << "";
    QTest::newRow("one sheet, 255 bytes") << QStringList{"--for-numbers", "123", "--sheets"} << a + ".svg" << QStringList{a + ".svg"} << "";
    QTest::newRow("sheets of 255 bytes") << QStringList{"--sets", "1", "--sheets"} << c + ".svg" << QStringList{c + "-1.svg", c + "-2.svg"} << "";
    // The names the program makes are one byte too long: refused before anything is written.
    QTest::newRow("sheets of 256 bytes") << QStringList{"--sets", "1", "--sheets"} << d + ".svg" << QStringList{} << "dorvelle: Cannot write %1/" + d + "-1.svg: File name too long\n";
    // clang-format on
}

void TestSheetTargets::longNames() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, name);
    QFETCH(QStringList, written);
    QFETCH(QString, message);
    QTemporaryDir dir;

    const Run run = runProgram(arguments + QStringList{dir.filePath(name)});

    QCOMPARE(run.err, message.isEmpty() ? QString() : message.arg(dir.path()));
    QCOMPARE(run.exitCode, message.isEmpty() ? 0 : 2);
    QCOMPARE(entries(dir.path()), written);
    QCOMPARE(entries(programTemp().path()), QStringList());
}

QTEST_GUILESS_MAIN(TestSheetTargets)
#include "test_sheet_targets.moc"
