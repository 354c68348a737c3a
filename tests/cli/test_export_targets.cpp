// Where an export lands: targets that are not regular files are left alone, links to files are
// followed, a name's bytes are kept, a full disk says so, and an interrupted export leaves no
// temporary file behind.
#include "ProgramRun.h"
#include "TargetFiles.h"
#include "cli/CommandLine.h"
#include "output/FileName.h"

#include <QScopeGuard>
#include <QtTest>
#include <csignal>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

// The folder's entries by their bytes, which Qt cannot show when they are not UTF-8.
QList<QByteArray> namesIn(const QByteArray &folder) {
    QList<QByteArray> names;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            if (qstrcmp(entry->d_name, ".") != 0 && qstrcmp(entry->d_name, "..") != 0)
                names << QByteArray(entry->d_name);
        ::closedir(dir);
    }
    return names;
}

} // namespace

class TestExportTargets : public QObject {
    Q_OBJECT
private slots:
    void leavesWhatIsNoRegularFile_data();
    void leavesWhatIsNoRegularFile();
    void followsLinksToFiles();
    void keepsTheBytesOfAName();
    void fileNamesKeepTheirBytes_data();
    void fileNamesKeepTheirBytes();
    void fullDisk_data();
    void fullDisk();
    void fullTemporaryFolder();
    void interruptedExport_data();
    void interruptedExport();
};

void TestExportTargets::leavesWhatIsNoRegularFile_data() {
    // clang-format off
    QTest::addColumn<QString>("kind"); // what the target is
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    QTest::newRow("a named pipe") << "fifo" << false << "rods.png" << "it is a named pipe";
    QTest::newRow("a link to a named pipe, pdf") << "fifo" << true << "rods.pdf" << "it leads to a named pipe";
    QTest::newRow("a folder, svg") << "folder" << false << "rods.svg" << "it is a folder";
    // A device node of the test's own, like the null device, in the test's folder: were it
    // replaced, nothing of the system's would be.
    QTest::newRow("a character device") << "device" << false << "rods.png" << "it is a character device";
    QTest::newRow("a link to a character device") << "device" << true << "rods.svg" << "it leads to a character device";
    // clang-format on
}

void TestExportTargets::leavesWhatIsNoRegularFile() {
    QFETCH(QString, kind);
    QFETCH(bool, throughLink);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QByteArray node = bytesOf(dir.filePath("node"));
    if (kind == "fifo")
        QVERIFY(::mkfifo(node.constData(), 0644) == 0);
    else if (kind == "folder")
        QVERIFY(::mkdir(node.constData(), 0755) == 0);
    else if (::mknod(node.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
        QSKIP(qPrintable(QStringLiteral("no device node can be made here: %1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno)))));
    const mode_t type = typeAt(node);
    const QString target = dir.filePath(name);
    if (throughLink)
        QVERIFY(QFile::link(dir.filePath("node"), target));
    else
        QVERIFY(::rename(node.constData(), bytesOf(target).constData()) == 0);
    const QStringList before = entries(dir.path());

    const Run run = runProgram({"--export", target});

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err, QStringLiteral("dorvelle: Cannot write %1: %2, not a regular file; it is "
                                     "left as it is\n")
                          .arg(target, message));
    QCOMPARE(entries(dir.path()), before);
    QCOMPARE(typeAt(throughLink ? node : bytesOf(target)), type);
    if (throughLink)
        QCOMPARE(typeAt(bytesOf(target)), mode_t(S_IFLNK));
    QCOMPARE(entries(programTemp().path()), QStringList());
}

void TestExportTargets::followsLinksToFiles() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir("pictures"));
    const QString real = dir.filePath("pictures/real.png");
    QFile old(real);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    QVERIFY(old.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    // A relative link, and a link to a link to a file not yet there.
    QVERIFY(::symlink("pictures/real.png", bytesOf(dir.filePath("link.png")).constData()) == 0);
    QVERIFY(::symlink("pictures/new.svg", bytesOf(dir.filePath("second.svg")).constData()) == 0);
    QVERIFY(::symlink("second.svg", bytesOf(dir.filePath("first.svg")).constData()) == 0);

    QCOMPARE(runProgram({"--export", dir.filePath("link.png")}).exitCode, 0);
    QCOMPARE(runProgram({"--export", dir.filePath("first.svg")}).exitCode, 0);

    QCOMPARE(typeAt(bytesOf(dir.filePath("link.png"))), mode_t(S_IFLNK));
    QVERIFY(contents(real).startsWith("\x89PNG"));
    QCOMPARE(QFile::permissions(real), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ReadUser | QFileDevice::WriteUser);
    QVERIFY(contents(dir.filePath("pictures/new.svg")).startsWith("<?xml"));
    QCOMPARE(entries(dir.path()), (QStringList{"first.svg", "link.png", "pictures", "second.svg"}));
    QCOMPARE(entries(dir.filePath("pictures")), (QStringList{"new.svg", "real.png"}));
}

void TestExportTargets::keepsTheBytesOfAName() {
    // Bytes that are not UTF-8, in the argument as the system passes it.
    QTemporaryDir dir;
    QByteArray file = bytesOf(dir.path()) + "/caf\xe9-\xff.png";
    // QTemporaryDir cannot name the file to remove it, and would leave its folder behind.
    const auto removeFile = qScopeGuard([&] { ::unlink(file.constData()); });
    QByteArray program = "dorvelle", option = "--export";
    char *argv[] = {program.data(), option.data(), file.data(), nullptr};

    QCOMPARE(RunCommandLine(3, argv), std::optional<int>(0));

    QCOMPARE(typeAt(file), mode_t(S_IFREG));
    QCOMPARE(namesIn(bytesOf(dir.path())), QList<QByteArray>{"caf\xe9-\xff.png"});
}

void TestExportTargets::fileNamesKeepTheirBytes_data() {
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("shown");
    QTest::newRow("text") << QByteArray("r\xc3\xb6" "de.png") << QString::fromUtf8("r\xc3\xb6" "de.png");
    QTest::newRow("latin-1") << QByteArray("caf\xe9.png") << QString::fromUtf8("caf\xef\xbf\xbd.png");
    QTest::newRow("a cut sequence, then text") << QByteArray("\xe2\x82x") << QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbdx");
    QTest::newRow("an overlong slash") << QByteArray("\xc0\xaf") << QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd");
    QTest::newRow("an encoded surrogate") << QByteArray("\xed\xa0\x80") << QString::fromUtf8("\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd");
    QTest::newRow("beyond Unicode") << QByteArray("\xf4\x90\x80\x80") << QString(4, QChar::ReplacementCharacter);
    QTest::newRow("four bytes") << QByteArray("\xf0\x9f\x93\x90") << QString::fromUtf8("\xf0\x9f\x93\x90");
    // clang-format on
}

void TestExportTargets::fileNamesKeepTheirBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, shown);
    const QString name = DecodeFileName(bytes);
    QCOMPARE(EncodeFileName(name), bytes);
    QCOMPARE(DisplayFileName(name), shown);
}

void TestExportTargets::fullDisk_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::newRow("png") << QStringList{} << "rods.png";
    QTest::newRow("svg") << QStringList{} << "rods.svg";
    QTest::newRow("pdf") << QStringList{} << "rods.pdf";
}

void TestExportTargets::fullDisk() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QTemporaryDir dir;
    const TSmallDisk disk(dir.path());
    if (!disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here (%1); run as "
                                        "root with the right to mount")
                             .arg(disk.Why())));
    const QString file = dir.filePath(name);
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();
    // Nearly full: a few kilobytes left, less than any export takes.
    QFile filler(dir.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size()) {
    }
    QVERIFY(filler.resize(filler.size() - 3 * 4096));
    filler.close();

    const Run run = runProgram(QStringList{"--export", file} + options);

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err,
             QStringLiteral("dorvelle: Cannot write %1: No space left on device\n").arg(file));
    QCOMPARE(contents(file), QByteArray("old"));
    QCOMPARE(entries(dir.path()), (QStringList{"filler", name}));
    QCOMPARE(entries(programTemp().path()), QStringList());
}

// The temporary folder full: a PDF export still writes the whole page, as it needs no
// temporary file there.
void TestExportTargets::fullTemporaryFolder() {
    QTemporaryDir temporary, dir;
    const TSmallDisk disk(temporary.path());
    if (!disk.Mounted())
        QSKIP(qPrintable(QStringLiteral("no small file system can be mounted here (%1); run as "
                                        "root with the right to mount")
                             .arg(disk.Why())));
    QFile filler(temporary.filePath("filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    for (const qsizetype size : {4096, 1}) {
        const QByteArray block(size, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    filler.close();
    const QString file = dir.filePath("set.pdf");
    QFile old(file);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old") == 3);
    old.close();

    const Run run = runProgram({"--export", file}, {{"TMPDIR", temporary.path()}});

    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    const QByteArray pdf = contents(file);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY2(pdf.trimmed().endsWith("%%EOF"), pdf.right(40).constData());
    const QString pdfinfo = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (pdfinfo.isEmpty())
        QSKIP("pdfinfo is not installed: the page cannot be read back");
    QProcess info;
    info.start(pdfinfo, {file});
    QVERIFY(info.waitForFinished());
    QCOMPARE(info.exitCode(), 0);
    QVERIFY(info.readAllStandardOutput().contains("Pages:           1\n"));
}

void TestExportTargets::interruptedExport_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("signal");
    // An export that takes a few seconds. Every kind of file goes through the same temporary
    // file beside the target (a PDF is drawn in memory first), but only this one is slow
    // enough to be interrupted for certain.
    const QStringList tall{"--rod",       "3",   "--box",         "10000",
                           "--rod-width", "100", "--unit-height", "100"};
    QTest::newRow("png, SIGTERM") << tall << "rods.png" << SIGTERM;
    QTest::newRow("png, SIGINT") << tall << "rods.png" << SIGINT;
    QTest::newRow("png, SIGHUP") << tall << "rods.png" << SIGHUP;
}

void TestExportTargets::interruptedExport() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QFETCH(int, signal);
    QTemporaryDir dir;
    QProcess process;
    process.setProcessEnvironment(programEnvironment());
    process.start(QStringLiteral(COMMAND_LINE_PROBE),
                  QStringList{"--export", dir.filePath(name)} + options);
    QVERIFY(process.waitForStarted());
    // Interrupted once its temporary file is there, beside the target (a PDF is drawn in
    // memory, with no file in the temporary folder).
    const auto temporaryFiles = [&] {
        return entries(dir.path()).size() + entries(programTemp().path()).size();
    };
    const qsizetype expected = 1;
    QElapsedTimer waited;
    waited.start();
    while (temporaryFiles() < expected && process.state() == QProcess::Running &&
           waited.elapsed() < 60000)
        QThread::msleep(2);
    QVERIFY2(temporaryFiles() == expected && process.state() == QProcess::Running,
             "the export ended before its temporary files could be seen");

    QVERIFY(::kill(pid_t(process.processId()), signal) == 0);
    QVERIFY(process.waitForFinished(60000));

    QCOMPARE(process.exitStatus(),
             QProcess::CrashExit); // ended by the signal, as without a handler
    QCOMPARE(process.exitCode(), signal);
    QCOMPARE(entries(dir.path()), QStringList());
    QCOMPARE(entries(programTemp().path()), QStringList());
}

QTEST_MAIN(TestExportTargets)
#include "test_export_targets.moc"
