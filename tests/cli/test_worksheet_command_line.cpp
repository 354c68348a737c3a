// dorvelle --worksheet: the files it writes, the defaults it takes, and every refused argument
// refused with one line on standard error, exit code 2, an existing file left as it was and
// nothing else written.
#include "ProgramRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Gives a PDF's text as pdftotext lays it out; the last argument "-" sends it to standard output
// instead of a file. A failed conversion is not reported here: the callers notice it as text that
// lacks what they look for.
QString pageText(const QString &file) {
    QProcess process;
    process.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")),
                  {QStringLiteral("-layout"), file, QStringLiteral("-")});
    // Reading before pdftotext has ended could give only part of the text.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

// Qt Test runs the private slots in this order; refusedArguments_data only fills a table, and
// refusedArguments then runs once for each row of it.
class TestWorksheetCommandLine : public QObject {
    Q_OBJECT
private slots:
    void writesTheWorksheet();
    void defaultsAndRandomSeed();
    void refusedArguments_data();
    void refusedArguments();
};

void TestWorksheetCommandLine::writesTheWorksheet() {
    QTemporaryDir dir;
    const QString file = dir.filePath("class 4b.pdf");
    const Run run = runProgram({"--worksheet", file, "--kind", "divide", "--number-digits", "5",
                                "--by-digits", "2", "--problems", "6", "--seed", "123",
                                "--answer-key", "separate", "--paper", "Letter", "--landscape"});
    QCOMPARE(run.exitCode, 0);
    QVERIFY2(run.err.isEmpty() && run.out.isEmpty(), qPrintable(run.err + run.out));
    // The key takes the worksheet's name with -key put before .pdf, and the space in the name has
    // to survive in both.
    QCOMPARE(entries(dir.path()), (QStringList{"class 4b-key.pdf", "class 4b.pdf"}));
    const QString key = pageText(dir.filePath("class 4b-key.pdf"));
    QVERIFY2(key.contains("Division of 5-digit numbers by 2-digit divisors, seed 123"),
             qPrintable(key));
    // Six answers as --divide writes them, each checked by the program's own --divide.
    static const QRegularExpression line("(\\d+) / (\\d+) = \\d+ remainder \\d+");
    // Counted because the loop below would also pass on a key in which no line matches.
    int answers = 0;
    for (const auto &match : line.globalMatch(key)) {
        const Run divide = runProgram({"--divide", match.captured(1) + '/' + match.captured(2)});
        // captured() is the whole match, such as "12345 / 67 = 184 remainder 17", so quotient,
        // remainder and wording must all agree with what --divide prints.
        QCOMPARE(divide.out.trimmed(), match.captured());
        ++answers;
    }
    QCOMPARE(answers, 6);
    // The same arguments give the same problems.
    const QString again = dir.filePath("again.pdf");
    // --answer-key has moved to the end, so the order of the options must not change the problems
    // either.
    QCOMPARE(runProgram({"--worksheet", again, "--kind", "divide", "--number-digits", "5",
                         "--by-digits", "2", "--problems", "6", "--seed", "123", "--paper",
                         "Letter", "--landscape", "--answer-key", "separate"})
                 .exitCode,
             0);
    // Compares the text, not the bytes of the files. As the two worksheets have different names,
    // the key's text cannot depend on the name.
    QCOMPARE(pageText(dir.filePath("again-key.pdf")), key);
}

void TestWorksheetCommandLine::defaultsAndRandomSeed() {
    QTemporaryDir dir;
    QStringList seeds;
    for (const char *name : {"one.pdf", "two.pdf"}) {
        const Run run = runProgram({"--worksheet", dir.filePath(name)});
        QCOMPARE(run.exitCode, 0);
        const QString text = pageText(dir.filePath(name));
        // 20 problems of four digits by one, the key after them, on A4.
        QVERIFY2(text.contains(" 20. ") || text.contains("\n20. "), qPrintable(text));
        QVERIFY(text.contains("Answer key"));
        // The footer names the kind, the digits and the seed, so one match checks these defaults
        // and also yields the seed that the program drew.
        static const QRegularExpression footer(
            "Multiplication of 4-digit numbers by 1-digit multipliers, seed (\\d+) - page 1 of");
        const auto match = footer.match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        seeds << match.captured(1);
    }
    // Without --answer-key the key belongs to the worksheet's own PDF, so no -key file may appear.
    QVERIFY(entries(dir.path()) == (QStringList{"one.pdf", "two.pdf"}));
    QVERIFY2(seeds[0] != seeds[1], qPrintable(seeds.join(' ')));
}

void TestWorksheetCommandLine::refusedArguments_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    // A part of the expected line; some rows give only the option's name and leave the rest of the
    // wording open.
    QTest::addColumn<QString>("message");
    QTest::newRow("file type") << QStringList{"--worksheet", "sheet.svg"} << "--worksheet sheet.svg: the file name must end in .pdf";
    QTest::newRow("kind") << QStringList{"--kind", "add"} << "--kind must be multiply or divide, not 'add'";
    QTest::newRow("number digits") << QStringList{"--number-digits", "13"} << "--number-digits must be a whole number from 1 to 12";
    QTest::newRow("by digits") << QStringList{"--by-digits", "5"} << "--by-digits";
    // The limit depends on the kind: 4 is too many for a divisor, while the "paper too small" row
    // below uses 4 for a multiplier and is refused for its paper alone.
    QTest::newRow("divisor digits") << QStringList{"--kind", "divide", "--by-digits", "4"} << "--by-digits must be 1 to 3 for a divisor, not 4";
    QTest::newRow("number shorter than divisor") << QStringList{"--kind", "divide", "--by-digits", "3", "--number-digits", "2"} << "--number-digits must be at least the divisor's 3 digits";
    QTest::newRow("problems") << QStringList{"--problems", "0"} << "--problems";
    // One digit by one digit gives only 72 different problems, so the limit follows from the
    // digits asked for.
    QTest::newRow("more problems than there are") << QStringList{"--number-digits", "1", "--problems", "80"} << "--problems must be at most 72";
    QTest::newRow("seed") << QStringList{"--seed", "x"} << "--seed";
    QTest::newRow("answer key") << QStringList{"--answer-key", "later"} << "--answer-key";
    QTest::newRow("paper") << QStringList{"--paper", "A5"} << "--paper";
    QTest::newRow("paper too small") << QStringList{"--paper", "60x60mm", "--number-digits", "12", "--by-digits", "4"} << "--paper is too small";
    QTest::newRow("twice") << QStringList{"--seed", "1", "--seed", "2"} << "--seed is given more than once";
    QTest::newRow("switch twice") << QStringList{"--landscape", "--landscape"} << "--landscape is given more than once";
    QTest::newRow("unknown option") << QStringList{"--rod", "7"} << "rod";
    QTest::newRow("stray argument") << QStringList{"extra"} << "Unexpected argument 'extra'";
    // clang-format on
}

void TestWorksheetCommandLine::refusedArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString target = dir.filePath("sheet.pdf");
    QFile existing(target);
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("kept") == 4);
    // Closing puts the four bytes on disk before the program runs; the same object is opened again
    // below to read them back.
    existing.close();
    QStringList all = arguments;
    // Rows without a file get the existing one as their target. The separate key gives a wrongly
    // accepted run a second file to write, which the folder check at the end would show.
    if (!all.contains("--worksheet"))
        all = QStringList{"--worksheet", target, "--answer-key", "separate"} + all;
    // The "answer key" row brings its own --answer-key. With the added one it would be refused for
    // the repetition and not for its value, so the arguments are built again without it.
    if (all.count("--answer-key") > 1)
        all = QStringList{"--worksheet", target} + arguments;
    const Run run = runProgram(all);
    QCOMPARE(run.exitCode, 2);
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("dorvelle: ") && run.err.contains(message), qPrintable(run.err));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));
    // Neither a key nor any other file may stand beside the old worksheet.
    QCOMPARE(entries(dir.path()), QStringList{"sheet.pdf"});
}

QTEST_GUILESS_MAIN(TestWorksheetCommandLine)
#include "test_worksheet_command_line.moc"
