// dorvelle --sheets: the files it writes, and every refused argument refused with one line on
// standard error, exit code 2, an existing file left as it was and nothing else written.
#include "ProgramRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Runs the program as a separate process and judges it from outside, by exit code, standard error
// and the files left in the folder. Each test makes its own temporary folder, so none depends on
// what another wrote. The accepted runs look for a few telling strings in an SVG, or compare whole
// PDFs with each other. The refused ones share a single body fed from a table, which completes
// each row's arguments into a full command before running it.
class TestSheetCommandLine : public QObject {
    Q_OBJECT
private slots:
    void writesTheSheets();
    void writesTheLaserChoicesAndTheCalibrationPiece();
    void commaOrPointGiveTheSameSheets();
    // Qt Test calls the function with the _data suffix first, then runs the slot of the same name
    // once for each row, so the two names have to stay paired.
    void refusedArguments_data();
    void refusedArguments();
};

void TestSheetCommandLine::writesTheSheets() {
    QTemporaryDir dir;
    const Run pdf = runProgram({"--sheets", dir.filePath("set.pdf"), "--sets", "2", "--paper",
                                "Letter", "--unit-height-mm", "5.25", "--extra-copy"});
    QCOMPARE(pdf.exitCode, 0);
    QVERIFY2(pdf.err.isEmpty(), qPrintable(pdf.err));
    // Two numbers with both sets need more than one sheet. An SVG file holds one sheet, so the
    // typed set.svg becomes set-1.svg, set-2.svg and so on, and no file of the typed name may
    // appear.
    const Run svg = runProgram({"--sheets", dir.filePath("set.svg"), "--for-numbers", "8888,47",
                                "--cut-colour", "#0000FF", "--kerf-mm", "0.2", "--set", "both"});
    QCOMPARE(svg.exitCode, 0);
    QStringList files = entries(dir.path());
    QVERIFY2(files.contains("set.pdf") && files.contains("set-1.svg") &&
                 files.contains("set-2.svg") && !files.contains("set.svg"),
             qPrintable(files.join(' ')));
    QFile first(dir.filePath("set-1.svg"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    // The colour was typed as #0000FF; the file has it in lower case.
    QVERIFY(first.readAll().contains("stroke=\"#0000ff\""));
}

void TestSheetCommandLine::writesTheLaserChoicesAndTheCalibrationPiece() {
    QTemporaryDir dir;
    // A gutter of 0 is a case of its own: a kerf of 0.2 mm is accepted with it, while a row of
    // refusedArguments_data has a kerf refused for being wider than a gutter of 0.7 mm.
    const Run shared = runProgram({"--sheets", dir.filePath("bed.svg"), "--paper", "300x200mm",
                                   "--sets", "2", "--gutter-mm", "0", "--kerf-mm", "0.2",
                                   "--engrave", "lines", "--sheet-per-set"});
    QCOMPARE(shared.exitCode, 0);
    QVERIFY2(shared.err.isEmpty(), qPrintable(shared.err));
    // Two sets of eleven strips, turned on the bed: two sheets for each set.
    QCOMPARE(entries(dir.path()),
             (QStringList{"bed-1.svg", "bed-2.svg", "bed-3.svg", "bed-4.svg"}));
    QFile first(dir.filePath("bed-1.svg"));
    QVERIFY(first.open(QIODevice::ReadOnly));
    const QByteArray svg = first.readAll();
    QVERIFY(svg.contains("inkscape:label=\"Score\""));
    // With the engraving as lines no black filled shape may be left in the sheet, and the
    // description has to name that choice.
    QVERIFY(!svg.contains("fill=\"#000000\""));
    QVERIFY(svg.contains("<desc>") && svg.contains("engraving as lines only"));

    const Run piece = runProgram(
        {"--calibration", dir.filePath("piece.pdf"), "--kerf-mm", "0.1", "--unit-height-mm", "4"});
    QCOMPARE(piece.exitCode, 2); // a kerf means nothing on paper
    const Run pdf =
        runProgram({"--calibration", dir.filePath("piece.pdf"), "--unit-height-mm", "4"});
    QCOMPARE(pdf.exitCode, 0);
    QVERIFY(QFile::exists(dir.filePath("piece.pdf")));
}

void TestSheetCommandLine::commaOrPointGiveTheSameSheets() {
    QTemporaryDir dir;
    // Gives the bytes of the finished PDF, or an empty array when the run fails or its file cannot
    // be opened. The file name differs from call to call, so equal results also show that the name
    // does not get into the PDF.
    auto sheets = [&](const QString &name, const QString &unit, const QString &margin) {
        const Run run = runProgram({"--sheets", dir.filePath(name), "--unit-height-mm", unit,
                                    "--margin-mm", margin, "--for-numbers", "8888,47"});
        QFile file(dir.filePath(name));
        if (run.exitCode != 0 || !file.open(QIODevice::ReadOnly))
            return QByteArray();
        // The second the file was made is no part of the sheets.
        static const QRegularExpression made(QStringLiteral("/CreationDate \\(D:[0-9Z+\\-']*\\)"));
        // Latin-1 maps each byte to one character and back, so the binary parts of the PDF come
        // through the text replacement unchanged; decoding as UTF-8 would damage them.
        return QString::fromLatin1(file.readAll()).remove(made).toLatin1();
    };
    const QByteArray point = sheets("point.pdf", "5.25", "12.5");
    // Without this check two failed runs would both give an empty array and pass as equal.
    QVERIFY(!point.isEmpty());
    QCOMPARE(sheets("comma.pdf", "5,25", "12,5"), point);
    // 5.5 in place of 5.25 has to change the bytes, or the equality above would say little about
    // how the number was read.
    QVERIFY(sheets("other.pdf", "5,5", "12,5") != point);
}

void TestSheetCommandLine::refusedArguments_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    // A part of the one line expected on standard error, not the whole of it. Rows that name
    // neither --sheets nor --calibration are run with a PDF target, so a row about an option for
    // SVG files has to name its own target; DIR/ stands for the test's folder.
    QTest::addColumn<QString>("message");
    QTest::newRow("file type") << QStringList{"--sheets", "set.png"} << "--sheets set.png";
    QTest::newRow("paper") << QStringList{"--paper", "A5"} << "--paper";
    QTest::newRow("custom paper") << QStringList{"--paper", "10x10mm"} << "--paper";
    QTest::newRow("margin") << QStringList{"--margin-mm", "-3"} << "--margin-mm";
    QTest::newRow("rod width") << QStringList{"--rod-width-mm", "wide"} << "--rod-width-mm";
    // A comma or a point may mark the decimals, but not both in one number.
    QTest::newRow("two decimal points") << QStringList{"--rod-width-mm", "20,5.5"} << "--rod-width-mm";
    QTest::newRow("rod too tall") << QStringList{"--unit-height-mm", "9"} << "largest unit height that fits is 5.75 mm";
    // Just past the 30 sets that TestSheetTargets asks for and gets.
    QTest::newRow("sets") << QStringList{"--sets", "31"} << "--sets";
    QTest::newRow("sets and numbers") << QStringList{"--sets", "2", "--for-numbers", "12"} << "--for-numbers";
    QTest::newRow("numbers") << QStringList{"--for-numbers", "12,x"} << "--for-numbers";
    QTest::newRow("set") << QStringList{"--set", "adding"} << "--set";
    QTest::newRow("gutter") << QStringList{"--gutter-mm", "1"} << "--gutter-mm";
    QTest::newRow("colour") << QStringList{"--sheets", "DIR/set.svg", "--cut-colour", "blue"} << "--cut-colour";
    QTest::newRow("kerf") << QStringList{"--sheets", "DIR/set.svg", "--kerf-mm", "12"} << "--kerf-mm";
    QTest::newRow("a kerf for a PDF") << QStringList{"--kerf-mm", "0.2"} << "--kerf-mm applies only to an SVG";
    QTest::newRow("a cut colour for a PDF") << QStringList{"--cut-colour", "#0000ff"} << "--cut-colour applies only to an SVG";
    // 46 rows of 5.5 mm make 253 mm, more than the 225 mm left. 225 / 46 is 4.891, cut to 4.89, as
    // 46 rows of 4.90 mm would already take 225.4 mm. The message names the default because the
    // user typed no unit height.
    QTest::newRow("the default unit height on a square paper") << QStringList{"--paper", "250x250mm"} << "--unit-height-mm is not given and its default, 5.5, does not fit: A rod of 46 rows " "5.5 mm high does not fit the 225 mm the sheet leaves; the largest unit height " "that fits is 4.89 mm";
    // Unlike 10x10mm, this size passes as a paper; it is the default margin that does not suit it.
    QTest::newRow("the default margins on a small paper") << QStringList{"--paper", "60x40mm"} << "--margin-mm is not given and its default, 10,";
    // The message names --export first although --sheets comes first in the arguments run, so its
    // order is not that of typing.
    QTest::newRow("with --export") << QStringList{"--export", "DIR/rods.png"} << "--export and --sheets cannot be given together";
    QTest::newRow("with --help") << QStringList{"--help"} << "--sheets and --help cannot be given together";
    QTest::newRow("with --version") << QStringList{"--version"} << "--sheets and --version cannot be given together";
    QTest::newRow("with --multiply") << QStringList{"--multiply", "3x4"} << "--multiply and --sheets cannot be given together";
    QTest::newRow("a switch twice") << QStringList{"--landscape", "--landscape"} << "--landscape is given more than once";
    QTest::newRow("font size") << QStringList{"--font-size", "99"} << "--font-size";
    QTest::newRow("twice") << QStringList{"--sets", "2", "--sets", "3"} << "more than once";
    QTest::newRow("an option of --export") << QStringList{"--rod", "7"} << "--rod does not apply to --sheets";
    QTest::newRow("unknown option") << QStringList{"--colour", "red"} << "Unknown option 'colour'.";
    // The kerf has to stay below the gutter, not just equal it: in steps of 0.01 mm the largest
    // under 0.7 is 0.69.
    QTest::newRow("a kerf wider than the gutter") << QStringList{"--sheets",    "DIR/set.svg", "--kerf-mm",  "5", "--gutter-mm", "0.7",         "--cut-lines"} << "--kerf-mm: A kerf of 5 mm makes the cut outlines of neighbouring strips touch " "across a gutter of 0.7 mm; the largest kerf that fits is 0.69 mm";
    QTest::newRow("digits too small to read") << QStringList{"--unit-height-mm", "2.2"} << "--unit-height-mm: A unit height of 2.2 mm is too small for digits a person can read, " "1.4 mm high; the smallest that works is 2.55 mm";
    QTest::newRow("an engraving for a PDF") << QStringList{"--engrave", "lines"} << "--engrave applies only to an SVG";
    QTest::newRow("an engraving of another word") << QStringList{"--sheets", "DIR/set.svg", "--engrave", "raster"} << "--engrave: The engraving must be fill or lines, not 'raster'";
    QTest::newRow("a sheet per set for numbers") << QStringList{"--for-numbers", "12", "--sheet-per-set"} << "--sheet-per-set and --for-numbers cannot be given together";
    QTest::newRow("sets for the calibration piece") << QStringList{"--calibration", "DIR/piece.svg", "--sets", "3"} << "--sets does not apply to --calibration";
    QTest::newRow("the calibration piece and sheets") << QStringList{"--calibration", "DIR/piece.svg", "--sheets", "DIR/set.svg"} << "cannot be given together";
    // clang-format on
}

void TestSheetCommandLine::refusedArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString target = dir.filePath("set.pdf");
    QFile existing(target);
    // Closed again below, so that the four bytes are on disk before the program runs and the same
    // object can be reopened for reading afterwards.
    QVERIFY(existing.open(QIODevice::WriteOnly) && existing.write("kept") == 4);
    existing.close();
    QStringList all = arguments;
    all.replaceInStrings("DIR/", dir.path() + '/');
    // Compares whole arguments, so it has to look for the option itself. For example, --sets 31
    // becomes --sheets, the path of set.pdf, --sets, 31, aimed at the file that must survive.
    if (!all.contains("--sheets") && !all.contains("--calibration"))
        all = QStringList{"--sheets", target} + all;
    const Run run = runProgram(all);
    QCOMPARE(run.exitCode, 2);
    // This also shows that --help and --version print nothing when they are refused beside
    // --sheets.
    QVERIFY(run.out.isEmpty());
    QCOMPARE(run.err.count('\n'), 1);
    QVERIFY2(run.err.startsWith("dorvelle: ") && run.err.contains(message), qPrintable(run.err));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.readAll(), QByteArray("kept"));
    // Catches a sheet under another name, such as set.svg or set-1.svg, and a temporary file left
    // beside the target.
    QCOMPARE(entries(dir.path()), QStringList{"set.pdf"});
}

// No GUI application is needed here, since the drawing is done in the program's own process.
QTEST_GUILESS_MAIN(TestSheetCommandLine)
#include "test_sheet_command_line.moc"
