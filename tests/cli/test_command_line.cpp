// The program's command line: options read into an export, and the program run with them, its
// exit code, its messages and the files it leaves.
#include "ProgramRun.h"
#include "canvas/Bitmap.h"
#include "cli/CommandLine.h"
#include "cli/QtArguments.h"
#include "division/DivisionPicture.h"
#include "division/DivisionSet.h"
#include "output/ExportError.h"
#include "support/DrawnPicture.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

// Changes to the program's environment: a variable with its value, or without one to remove it.
using Environment = QList<QPair<QString, QString>>;

// Tests the command line at two levels: some tests call the option reader or RunCommandLine in
// this process, the others start the probe program and look at its exit code, its two outputs and
// the folder it worked in. Tables of rows in the _data functions feed the functions of the same
// name. For exports, the expected picture is drawn here and compared with the file the program
// wrote. An accepted command ends with 0, refused arguments or settings with 2, and lost output
// with 1.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void readsTheExport_data();
    void readsTheExport();
    void exportsWithoutADisplay_data();
    void exportsWithoutADisplay();
    void exportsWhateverTheSurroundings_data();
    void exportsWhateverTheSurroundings();
    void refusesWithoutAFontForTheDigits();
    void leavesQtItsOwnArguments_data();
    void leavesQtItsOwnArguments();
    void printsAndWritesNothing_data();
    void printsAndWritesNothing();
    void lostOutputIsAnError_data();
    void lostOutputIsAnError();
    void noArgumentsLeaveItToTheWindow_data();
    void noArgumentsLeaveItToTheWindow();
    void badArguments_data();
    void badArguments();
    void failureKeepsAnExistingFile();

private:
    // What the window draws for the export these arguments ask for: the rods, either set, a
    // worked multiplication or a worked division.
    static QImage drawnFor(const QStringList &arguments);
    // An export run into the empty folder `dir`: the program said nothing, ended with 0 and
    // left only the file `name`, which holds `expected`: pixel for pixel in a PNG, at its size
    // in an SVG; a PDF is a PDF.
    static void verifyExported(const Run &run, const QTemporaryDir &dir, const QString &name,
                               const QImage &expected);
};

// Reads the arguments with the same TCommandLine the tests check, then draws straight into a
// bitmap without writing a file. A multiplication or a division is looked for before the set,
// because the set and the rod choice have values even when the arguments do not mention them.
QImage TestCommandLine::drawnFor(const QStringList &arguments) {
    const TExportRequest request = TCommandLine(arguments).Request();
    TBitmap expected;
    expected.Canvas().SetBrushColor(clWhite);
    if (!request.Multiplication.isEmpty()) {
        RenderMultiplication(request.Multiplication, request.MultiplyMeasures, expected);
    } else if (!request.Division.isEmpty()) {
        // A division takes its measures from MultiplyMeasures too, the same field a multiplication
        // uses.
        const TDivisionPicture picture =
            DivisionPictureFor(request.Division, request.MultiplyMeasures);
        // The picture works out its own size, and the bitmap must have that size before the canvas
        // is drawn on.
        expected.SetSize(picture.Width(), picture.Height());
        picture.Draw(expected.Canvas());
    } else if (request.Set == TSetKind::Dividing) {
        // The dividing set needs nothing but the rods' geometry: it is drawn whole, so
        // request.Choice plays no part here.
        const TDivisionSet set(request.Rods.Geometry());
        expected.SetSize(set.PictureWidth(), set.PictureHeight());
        set.DrawPicture(expected.Canvas());
    } else {
        DrawRodChoice(request.Rods, request.Choice, expected);
    }
    // QImage's comparison also looks at the pixel format, so both this picture and the PNG read
    // back in verifyExported are brought to RGB32. Without that, equal pixels could compare as
    // different.
    return expected.Image().convertToFormat(QImage::Format_RGB32);
}

// A failed check returns from this helper and not from the test that called it, so the tests call
// it as their last step.
void TestCommandLine::verifyExported(const Run &run, const QTemporaryDir &dir, const QString &name,
                                     const QImage &expected) {
    // Standard error is compared before the exit code, so that a refused export shows its message
    // in the test's report and not just a wrong number.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.out, QString());
    QCOMPARE(run.exitCode, 0);
    // The listing includes hidden files, so a temporary file left beside the export fails here as
    // well.
    QCOMPARE(entries(dir.path()), QStringList{name});
    const QString file = dir.filePath(name);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray content = written.readAll();
    if (name.endsWith(".png")) {
        // The escape ends after 89 because P is not a hex digit, so the literal needs no
        // splitting.
        QVERIFY(content.startsWith("\x89PNG"));
        QCOMPARE(QImage(file).convertToFormat(QImage::Format_RGB32), expected);
    } else if (name.endsWith(".svg")) {
        QVERIFY(content.startsWith("<?xml"));
        // The SVG's width and height are plain numbers equal to the pixel size of the drawn
        // picture; what is inside the drawing is not compared.
        QVERIFY(content.contains(QStringLiteral("<svg width=\"%1\" height=\"%2\"")
                                     .arg(expected.width())
                                     .arg(expected.height())
                                     .toLatin1()));
    } else {
        // A PDF takes its measures from the page, so the drawn picture says nothing about it and
        // is left unused.
        QVERIFY(content.startsWith("%PDF-"));
    }
}

void TestCommandLine::readsTheExport_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    // No option sets the gap, so it stays 5 in each row.
    QTest::addColumn<QList<int>>("measures"); // rod width, unit height, font size, gap
    QTest::addColumn<TRodChoice>("choice");

    QTest::newRow("defaults: the window's initial settings") << QStringList{"--export", "rods.png"} << QList<int>{40, 24, 0, 5} << TRodChoice{};
    // The last "5" is never compared: --box all sets AllBoxes, and readsTheExport then passes over
    // the index text.
    QTest::newRow("every setting") << QStringList{"--export",    "rods.svg", "--rod-width", "100", "--unit-height", "0", "--font-size", "24",       "--rod",       "7",   "--box",         "all"} << QList<int>{100, 0, 24, 5} << TRodChoice{false, true, "7", "5"};
    // The digit text must arrive with its blank and its dollar sign, since the option reader keeps
    // the text and does not put the number 10 in its place. A rod width of 0 is also accepted at
    // this stage; whether the picture would be empty is decided later, as a row of
    // badArguments_data shows.
    QTest::newRow("texts kept as typed, with = too") << QStringList{"--export=rods.png", "--rod", " $A", "--box=-1", "--rod-width", "0"} << QList<int>{0, 24, 0, 5} << TRodChoice{false, false, " $A", "-1"};
    // clang-format on
}

void TestCommandLine::readsTheExport() {
    QFETCH(QStringList, arguments);
    QFETCH(QList<int>, measures);
    QFETCH(TRodChoice, choice);

    const TCommandLine commandLine(arguments);

    QCOMPARE(commandLine.Action(), TCommandLine::TAction::Export);
    const TExportRequest &request = commandLine.Request();
    const TRodSet &rods = request.Rods;
    // The outer parentheses keep the commas inside the braces from being taken as separate
    // arguments of the QCOMPARE macro.
    QCOMPARE((QList<int>{rods.RodWidth, rods.UnitHeight, rods.FontSize, rods.RodGap}), measures);
    QCOMPARE(request.Choice.AllRods, choice.AllRods);
    QCOMPARE(request.Choice.AllBoxes, choice.AllBoxes);
    // With all rods chosen the digit text has no effect, so its value is left open; the same holds
    // for the boxes and the index text below.
    if (!choice.AllRods)
        QCOMPARE(request.Choice.DigitText, choice.DigitText);
    if (!choice.AllBoxes)
        QCOMPARE(request.Choice.IndexText, choice.IndexText);
}

void TestCommandLine::exportsWithoutADisplay_data() {
    // clang-format off
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("name");

    QTest::newRow("png, initial settings") << QStringList{} << "rods.png";
    // An odd rod width and unit height make halves fall between pixels, so a difference in
    // rounding between the program and the drawing here would show.
    QTest::newRow("png, rod 4 box 5, odd measures") << QStringList{"--rod", "4", "--box", "5", "--rod-width", "41", "--unit-height", "25"} << "rods.png";
    QTest::newRow("svg") << QStringList{"--box", "9"} << "rods.svg";
    QTest::newRow("pdf on A4") << QStringList{} << "rods.pdf";
    // The page is given in dots with its resolution: 4800 / 600 = 8 inches by 6600 / 600 = 11
    // inches, before it is turned to landscape.
    QTest::newRow("pdf, exact page, landscape") << QStringList{"--page", "4800x6600@600", "--landscape"} << "rods.pdf";

    QTest::newRow("multiplication: png, 8563 x 4") << QStringList{"--multiply", "8563x4"} << "m.png";
    QTest::newRow("multiplication: png, wide rods, two multiplier digits") << QStringList{"--multiply", "52749x47", "--rod-width", "60", "--unit-height", "30"} << "m.png";
    QTest::newRow("multiplication: svg") << QStringList{"--multiply", "999x9"} << "m.svg";

    QTest::newRow("the dividing set, png") << QStringList{"--set", "dividing"} << "d.png";
    QTest::newRow("the dividing set, svg, own measures") << QStringList{"--set=dividing", "--rod-width", "61", "--unit-height", "33"} << "d.svg";
    // Naming the multiplying set must give the same picture as leaving --set out, so drawnFor ends
    // in its last branch here.
    QTest::newRow("the multiplying set named") << QStringList{"--set", "multiplying"} << "m.png";
    QTest::newRow("the dividing set's page") << QStringList{"--set", "dividing", "--page", "Letter"} << "d.pdf";
    QTest::newRow("a division on the rulers") << QStringList{"--divide", "8563/4"} << "q.png";
    QTest::newRow("a long division, svg") << QStringList{"--divide", "123456/47", "--rod-width", "50"} << "q.svg";
    // clang-format on
}

void TestCommandLine::exportsWithoutADisplay() {
    QFETCH(QStringList, options);
    QFETCH(QString, name);
    QTemporaryDir dir;
    // The same list goes to the program and to drawnFor. It has to include --export even for the
    // drawing, because settings such as --rod-width are refused without a command they belong to.
    const QStringList arguments = QStringList{"--export", dir.filePath(name)} + options;

    verifyExported(runProgram(arguments), dir, name, drawnFor(arguments));
}

void TestCommandLine::exportsWhateverTheSurroundings_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<Environment>("environment");
    // programEnvironment removes the platform and display variables first and applies these
    // changes afterwards, so xcb reaches the program while DISPLAY stays unset.
    QTest::newRow("the X11 platform asked for, without a display")
        << QStringList{} << Environment{{"QT_QPA_PLATFORM", "xcb"}};
    // Qt makes a runtime folder in the temporary folder then: one that the other tests do not
    // look at.
    static const QTemporaryDir otherTemp;
    // QString() is null, which removes XDG_RUNTIME_DIR instead of setting it to an empty text. The
    // other folder is static because the rows run after this function has returned, when a local
    // one would already be deleted.
    QTest::newRow("no runtime folder: Qt's warning about it is not the program's")
        << QStringList{}
        << Environment{{"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", otherTemp.path()}};
    // One argument takes the next as its value and another, --reverse, takes none. Since --export
    // follows them on the command line, a value counted wrongly would swallow it or leave a stray
    // argument.
    QTest::newRow("Qt's own arguments, as a session manager gives them")
        << QStringList{"-session", "1234-5678", "-style", "fusion", "--reverse"} << Environment{};
    QTest::newRow("Qt's own arguments with =") << QStringList{"-style=fusion"} << Environment{};
}

// The initial settings' picture, whatever else is around.
void TestCommandLine::exportsWhateverTheSurroundings() {
    QFETCH(QStringList, options);
    QFETCH(Environment, environment);
    QTemporaryDir dir;
    const QString file = dir.filePath("rods.png");

    // The row's options come first, so the program has to find --export behind whatever Qt's
    // arguments take.
    const Run run = runProgram(options + QStringList{"--export", file}, environment);

    // The expected picture is drawn from the default rods and choice and not from the row's
    // options, so each row must give the very same pixels.
    verifyExported(run, dir, "rods.png", DrawnPicture(TExportRequest::DefaultRods(), TRodChoice{}));
}

void TestCommandLine::refusesWithoutAFontForTheDigits() {
    // A font configuration that knows no fonts at all.
    QTemporaryDir dir;
    QFile configuration(dir.filePath("fonts.conf"));
    QVERIFY(configuration.open(QIODevice::WriteOnly));
    // The configuration names no font folder, so fontconfig finds no fonts. Its cache is placed in
    // the test's folder to keep it away from the user's own.
    configuration.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig><cachedir>%1</cachedir>"
                       "</fontconfig>\n")
            .arg(dir.filePath("cache"))
            .toUtf8());
    // Closing writes out what QFile still holds in its buffer; otherwise the program could read an
    // incomplete configuration. The file name stays available afterwards.
    configuration.close();
    const QString file = dir.filePath("rods.png");

    // FONTCONFIG_FILE makes fontconfig read this configuration in place of the system's.
    const Run run = runProgram({"--export", file}, {{"FONTCONFIG_FILE", configuration.fileName()}});

    QCOMPARE(run.exitCode, 2);
    QCOMPARE(run.err,
             "dorvelle: No font with the digits 0 to 9 is installed, so the rods cannot be "
             "written; install one (such as Liberation Sans) and try again\n");
    // The folder already holds the configuration and may hold the cache, so the test looks for the
    // export by name and not for an empty folder.
    QVERIFY(!QFile::exists(file));
}

void TestCommandLine::leavesQtItsOwnArguments_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("ours");
    QTest::newRow("a style") << QStringList{"-style", "fusion"} << QStringList{};
    QTest::newRow("a session, then ours") << QStringList{"-session", "ID", "--export", "a.png"} << QStringList{"--export", "a.png"};
    // An argument with = carries its value in itself, and -reverse has none, so neither may take
    // the argument after it.
    QTest::newRow("two dashes, and =") << QStringList{"--style", "fusion", "--stylesheet=a.qss", "-reverse"} << QStringList{};
    // Three pairs of Qt's are taken out, and --rod with its 3 must come through in its place, in
    // order.
    QTest::newRow("the X11 platform's") << QStringList{"-display", ":1", "-name", "n", "-geometry", "10x10+0+0", "--rod", "3"} << QStringList{"--rod", "3"};
    // The argument stays in the list so that the option reader can report the missing value, as
    // the row for -style in badArguments_data expects.
    QTest::newRow("without its value it is not Qt's") << QStringList{"-style"} << QStringList{"-style"};
    // The whole name has to match: -styles merely begins with one of Qt's names and is kept.
    QTest::newRow("an unknown one is not Qt's") << QStringList{"-bogus", "-styles"} << QStringList{"-bogus", "-styles"};
    // clang-format on
}

void TestCommandLine::leavesQtItsOwnArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, ours);
    QCOMPARE(WithoutQtArguments(arguments), ours);
}

void TestCommandLine::printsAndWritesNothing_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output");
    QTest::newRow("divide on the rulers") << QStringList{"--divide", "8563/4"} << "8563 / 4 = 2140 remainder 3\n";
    // The number is repeated as typed, zeros included, while the quotient loses its leading zeros:
    // one quotient digit for each digit of 0042 gives 0008, printed as 8.
    QTest::newRow("divide, leading zeros of the quotient dropped") << QStringList{"--divide=0042/5"} << "0042 / 5 = 8 remainder 2\n";
    QTest::newRow("divide by one") << QStringList{"--divide", "00123/1"} << "00123 / 1 = 123 remainder 0\n";
    // Checked backwards: 47 x 2626 = 123422, and 123422 + 34 = 123456.
    QTest::newRow("long division") << QStringList{"--divide", "123456/47"} << "123456 / 47 = 2626 remainder 34\n";
    // Neither the number nor its quotient of 21 digits fits in 64 bits, so this row fails if the
    // division is done in machine integers.
    QTest::newRow("forty digits by twenty") << QStringList{"--divide", "9999999999999999999999999999999999999999/12345678901234567890"} << "9999999999999999999999999999999999999999 / 12345678901234567890 = " "810000007290000066347 remainder 1242021690124202169\n";
    QTest::newRow("multiply") << QStringList{"--multiply", "8563x4"} << "8563 x 4 = 34252\n";
    // A capital X is accepted between the numbers but printed as a small one. The result is the
    // sum of two rows: 52749 x 7 = 369243 and 52749 x 40 = 2109960, together 2479203.
    QTest::newRow("multiply by two digits") << QStringList{"--multiply", "52749X47"} << "52749 x 47 = 2479203\n";
    QTest::newRow("--help") << QStringList{"--help"} << TCommandLine::HelpText() + "\n";
    // The help wins over an export given with it. The file name is relative, so a picture written
    // by mistake would appear in the current folder, which the test finds empty.
    QTest::newRow("-h among others") << QStringList{"--export", "x.png", "-h"} << TCommandLine::HelpText() + "\n";
    QTest::newRow("--version") << QStringList{"--version"} << QStringLiteral("dorvelle %1\n").arg(DORVELLE_VERSION);
    // clang-format on
}

// The worked line of a multiplication or division, the help and the version go to standard
// output, with no file written in the current folder.
void TestCommandLine::printsAndWritesNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QTemporaryDir dir;
    // The program inherits the current folder, so anything it writes under a relative name lands
    // in this empty one.
    QVERIFY(QDir::setCurrent(dir.path()));

    const Run run = runProgram(arguments);

    QCOMPARE(run.out, output);
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
    QVERIFY(entries(dir.path()).isEmpty());
    // The test leaves the folder before it is deleted at the end of the function, so the following
    // tests do not start in a folder that is gone.
    QVERIFY(QDir::setCurrent(QDir::tempPath()));
}

void TestCommandLine::lostOutputIsAnError_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("output"); // full, closed pipe or closed
    QTest::addColumn<QString>("reason");
    // The names are plain C strings because addRow formats them with %s, as printf does. Four
    // commands with three faults each make twelve rows.
    const QList<QPair<const char *, QStringList>> commands{{"multiply", {"--multiply", "12x3"}},
                                                           {"divide", {"--divide", "8563/4"}},
                                                           {"help", {"--help"}},
                                                           {"version", {"--version"}}};
    for (const auto &[name, arguments] : commands) {
        // The reasons are the system's own texts for the errors of the failed write, so the
        // program must pass the error on and not just say that writing failed.
        QTest::addRow("%s, full disk", name) << arguments << "full" << "No space left on device";
        QTest::addRow("%s, closed pipe", name) << arguments << "closed pipe" << "Broken pipe";
        QTest::addRow("%s, closed", name) << arguments << "closed" << "Bad file descriptor";
    }
    // clang-format on
}

// What goes to standard output and is lost there is an error, told in one line on standard
// error with exit code 1; a pipe whose reader has gone ends nothing by a signal.
void TestCommandLine::lostOutputIsAnError() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, output);
    QFETCH(QString, reason);
    QProcess process;
    // The process is set up here and not by runProgram, because its standard output has to be
    // replaced before it starts.
    process.setProcessEnvironment(programEnvironment());
    // The value -1 means that no pipe was made, and the cleanup after the run relies on it.
    int pipeEnds[2] = {-1, -1};
    if (output == "full") {
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
    } else if (output == "closed pipe") {
        // A pipe with no reader left, and SIGPIPE as a shell leaves it to the program.
        QVERIFY(::pipe2(pipeEnds, O_CLOEXEC) == 0);
        ::close(pipeEnds[0]);
        // A plain copy of the descriptor goes into the function that runs in the child, between
        // the fork and the start of the program.
        const int writeEnd = pipeEnds[1];
        // dup2 gives the child a standard output that stays open when the program starts, while
        // O_CLOEXEC closes the pipe's original end there. With SIGPIPE at its default, writing
        // would kill the program unless it deals with the signal itself.
        process.setChildProcessModifier([writeEnd] {
            ::dup2(writeEnd, STDOUT_FILENO);
            ::signal(SIGPIPE, SIG_DFL);
        });
    } else {
        // The descriptor is closed in the child alone, so the test program keeps its own standard
        // output.
        process.setChildProcessModifier([] { ::close(STDOUT_FILENO); });
    }
    process.start(QStringLiteral(COMMAND_LINE_PROBE), arguments);
    QVERIFY(process.waitForFinished());
    // The read end was closed before the start, so the write end is what remains to be closed in
    // this process.
    if (pipeEnds[1] >= 0)
        ::close(pipeEnds[1]);

    // The exit status comes first: after an end by SIGPIPE the exit code would mean nothing.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             QStringLiteral("dorvelle: Cannot write to standard output: %1\n").arg(reason));
    // Lost output has a code of its own, apart from the 2 for arguments that are refused.
    QCOMPARE(process.exitCode(), 1);
}

void TestCommandLine::noArgumentsLeaveItToTheWindow_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("none") << QStringList{};
    // The two dashes end the options but give nothing to do, so the program must behave as if it
    // had been started without arguments.
    QTest::newRow("only the end of the options") << QStringList{"--"};
}

void TestCommandLine::noArgumentsLeaveItToTheWindow() {
    QFETCH(QStringList, arguments);
    // This list owns the characters that argv points into, so it is filled completely before the
    // pointers are taken and has to live until the call is over.
    QList<QByteArray> bytes{"dorvelle"};
    for (const QString &argument : arguments)
        bytes << argument.toLocal8Bit();
    std::vector<char *> argv;
    for (QByteArray &argument : bytes)
        argv.push_back(argument.data());
    // A C argument list ends with a null pointer that is not counted: without arguments the count
    // is 1 and argv has two entries.
    argv.push_back(nullptr);

    // An empty result, as opposed to an exit code of 0, tells the caller that the command line did
    // nothing and the window should open.
    QCOMPARE(RunCommandLine(int(bytes.size()), argv.data()), std::nullopt);
    // TCommandLine takes the arguments without the program's name, unlike RunCommandLine above.
    QCOMPARE(TCommandLine(arguments).Action(), TCommandLine::TAction::OpenWindow);
}

void TestCommandLine::badArguments_data() {
    // clang-format off
    QTest::addColumn<QStringList>("arguments"); // FILE stands for a file in an empty folder
    QTest::addColumn<QString>("message");

    QTest::newRow("unknown option") << QStringList{"--export", "FILE.png", "--colour", "red"} << "Unknown option 'colour'.";
    QTest::newRow("stray argument") << QStringList{"--export", "FILE.png", "red"} << "Unexpected argument 'red'";
    // After the two dashes even --export is an ordinary argument, and the program takes none of
    // those.
    QTest::newRow("options after the end of the options") << QStringList{"--", "--export", "FILE.png"} << "Unexpected argument '--export'";
    QTest::newRow("an unknown argument of one dash") << QStringList{"-bogus"} << "Unknown option 'bogus'.";
    // Without a value -style is not set apart as Qt's, so it reaches the option reader and is
    // reported there.
    QTest::newRow("Qt's own argument without its value") << QStringList{"--export", "FILE.png", "-style"} << "Missing value after '-style'.";
    QTest::newRow("a session without its value") << QStringList{"-session"} << "Missing value after '-session'.";
    QTest::newRow("an option given twice") << QStringList{"--export", "FILE.png", "--rod", "3", "--rod", "all"} << "--rod is given more than once";
    QTest::newRow("--export given twice") << QStringList{"--export", "FILE.png", "--export", "FILE.svg"} << "--export is given more than once";
    QTest::newRow("--multiply given twice") << QStringList{"--multiply", "3x4", "--multiply", "5x6"} << "--multiply is given more than once";
    QTest::newRow("a setting given twice, once with =") << QStringList{"--export", "FILE.png", "--rod-width=40", "--rod-width", "50"} << "--rod-width is given more than once";
    // Repeating an option is refused even when both values agree.
    QTest::newRow("--set given twice") << QStringList{"--export", "FILE.pdf", "--set", "dividing", "--set", "dividing"} << "--set is given more than once";
    // The two spellings count as one option, reported under its long name.
    QTest::newRow("the help by both its names") << QStringList{"-h", "--help"} << "--help is given more than once";
    QTest::newRow("an option of the sheets") << QStringList{"--export", "FILE.png", "--paper", "A4"} << "--paper does not apply to --export";
    QTest::newRow("an option of the sheets without a command") << QStringList{"--kerf-mm", "0.2"} << "--kerf-mm needs --sheets FILE or --calibration FILE; see --help";
    // The list of commands in the message depends on the option: --landscape belongs to several,
    // --kerf-mm above to two, and --rod-width further down to --export alone.
    QTest::newRow("an option of both without a command") << QStringList{"--landscape"} << "--landscape needs --export FILE, --sheets FILE, --calibration FILE or --worksheet " "FILE.pdf; see --help";
    QTest::newRow("a command of its own files with --version") << QStringList{"--calibration", "FILE.svg", "--version"} << "--calibration and --version cannot be given together";
    QTest::newRow("a command of its own files with --export") << QStringList{"--export", "FILE.png", "--calibration", "FILE.svg"} << "--export and --calibration cannot be given together";
    QTest::newRow("both sets in one export") << QStringList{"--export", "FILE.png", "--set", "both"} << "--set both applies only to --sheets: an export holds one set";
    // The height is one pixel above the limit of 1000000, and the width is kept at 2 so that the
    // height alone is refused.
    QTest::newRow("a PNG higher than a PNG can be") << QStringList{"--export",    "FILE.png", "--rod",         "3", "--box", "1000001", "--rod-width", "2",        "--unit-height", "1"} << "The picture would be 2 x 1000001 pixels: a PNG file can be at most 1000000 pixels " "wide and 1000000 high";
    QTest::newRow("a resolution beyond a printer's") << QStringList{"--export", "FILE.pdf", "--page", "999999999x999999999@999999999"} << "--page 999999999x999999999@999999999: a printer prints at most 9600 dots per inch";
    // 214748364 is 2147483647 / 10 rounded down. At the initial unit height of 24 that many units
    // make 5153960736, far above the largest 32-bit position of 2147483647.
    QTest::newRow("a digit too large for its boxes, with measures that are not") << QStringList{"--export", "FILE.png", "--rod", "2147483647"} << "The box of the digit 2147483647 for the multiplier 1 cannot be drawn: the row its " "triangle points at, 214748364, leaves the range of 32-bit positions";
    // 1073741824 x 2 = 2147483648, one more than a signed 32-bit number can hold. The unit height
    // of 0 keeps positions out of it, so the product itself has to be what is refused.
    QTest::newRow("a digit whose product leaves 32 bits") << QStringList{"--export", "FILE.svg", "--rod", "1073741824", "--unit-height", "0"} << "The box of the digit 1073741824 for the multiplier 2 cannot be drawn: 1073741824 x 2 " "leaves the range of 32-bit numbers";
    // The line break is shown as the replacement character U+FFFD, whose UTF-8 bytes are written
    // out here, because the message must stay on one line.
    QTest::newRow("a line break in an argument: still one line") << QStringList{"--export", "FILE.png", "stray\nline"} << QString::fromUtf8("Unexpected argument 'stray\xef\xbf\xbdline'");
    QTest::newRow("no value") << QStringList{"--export"} << "Missing value after '--export'.";
    QTest::newRow("settings without --export") << QStringList{"--rod-width", "40"} << "--rod-width needs --export FILE; see --help";
    QTest::newRow("unknown file type") << QStringList{"--export", "FILE.bmp"} << "the file name must end in .png, .svg or .pdf";
    QTest::newRow("rod width above 100") << QStringList{"--export", "FILE.png", "--rod-width", "101"} << "--rod-width must be a whole number from 0 to 100, not '101'";
    QTest::newRow("unit height below 0") << QStringList{"--export", "FILE.svg", "--unit-height", "-1"} << "--unit-height must be a whole number from 0 to 100, not '-1'";
    QTest::newRow("font size above 24") << QStringList{"--export", "FILE.png", "--font-size", "25"} << "--font-size must be a whole number from 0 to 24, not '25'";
    // The second character is the letter O and not a zero.
    QTest::newRow("rod width not a number") << QStringList{"--export", "FILE.png", "--rod-width", "4O"} << "--rod-width must be a whole number from 0 to 100, not '4O'";
    QTest::newRow("digit text that does not convert") << QStringList{"--export", "FILE.png", "--rod", "4a"} << "--rod: '4a' is not a valid integer value";
    QTest::newRow("index text with a trailing space") << QStringList{"--export", "FILE.svg", "--box", "5 "} << "--box: '5 ' is not a valid integer value";
    QTest::newRow("empty index text") << QStringList{"--export", "FILE.png", "--box", ""} << "--box: '' is not a valid integer value";
    // Index 0 is a valid integer, so the refusal comes from the height of the picture and not from
    // reading the text.
    QTest::newRow("empty picture: box 0 of one rod") << QStringList{"--export", "FILE.png", "--rod", "4", "--box", "0"} << "The picture would be 40 x 0 pixels: it is empty";
    QTest::newRow("empty picture: rod width 0, svg") << QStringList{"--export", "FILE.svg", "--rod", "4", "--rod-width", "0"} << "The picture would be 0 x 1106 pixels: it is empty";
    QTest::newRow("negative picture") << QStringList{"--export", "FILE.png", "--box", "-2"} << "The picture would be 485 x -26 pixels: a size cannot be negative";
    QTest::newRow("missing folder") << QStringList{"--export", "FILE/missing/rods.png"} << "Cannot write";
    // The path leads through FILE.png as if it were a folder; badArguments makes that a regular
    // file for this row.
    QTest::newRow("folder that is a file") << QStringList{"--export", "FILE.png/rods.svg", "--rod", "4"} << "Cannot write";
    QTest::newRow("pdf in a missing folder") << QStringList{"--export", "FILE/missing/rods.pdf"} << "Cannot write";
    QTest::newRow("rod setting for a pdf") << QStringList{"--export", "FILE.pdf", "--rod", "4"} << "--rod does not apply to a PDF: the printed page takes its measures from the page";
    QTest::newRow("page for a png") << QStringList{"--export", "FILE.png", "--landscape"} << "--landscape applies only to a PDF";
    QTest::newRow("unknown page") << QStringList{"--export", "FILE.pdf", "--page", "B5"} << "--page must be A4, Letter, Legal, A3 or WxH@DPI, not 'B5'";
    QTest::newRow("multiply: not a digit") << QStringList{"--multiply", "85a3x4", "--export", "FILE.png"} << "'a' is not a digit";
    // The expected text stops after the quoted argument, so this row and the next leave the
    // wording of the reason open.
    QTest::newRow("multiply: no multiplier") << QStringList{"--multiply", "8563", "--export", "FILE.png"} << "--multiply 8563: ";
    QTest::newRow("multiply: multiplier 0") << QStringList{"--multiply", "8563x0", "--export", "FILE.png"} << "--multiply 8563x0: ";
    QTest::newRow("multiply: a pdf") << QStringList{"--multiply", "8563x4", "--export", "FILE.pdf"} << "--multiply writes a PNG or an SVG, not a PDF";
    QTest::newRow("multiply: a font size") << QStringList{"--multiply", "8563x4", "--export", "FILE.png", "--font-size", "3"} << "--font-size does not apply to --multiply";
    // A multiplication has its own range for the rod width, 10 to 400, where the rods alone take 0
    // to 100; the division further down shares it.
    QTest::newRow("multiply: rods too narrow") << QStringList{"--multiply", "8563x4", "--export", "FILE.png", "--rod-width", "5"} << "--rod-width must be a whole number from 10 to 400, not '5'";
    QTest::newRow("divide by 0") << QStringList{"--divide", "12/0"} << "--divide 12/0: The divisor is 0; no number can be divided " "by 0.";
    QTest::newRow("divide without a divisor") << QStringList{"--divide", "12"} << "--divide 12: Write the division as NUMBER/DIVISOR, for example 8563/4.";
    QTest::newRow("divide a signed number") << QStringList{"--divide", "-12/5"} << "--divide -12/5: The number has a sign '-'";
    // The number is built with one digit more than the 40 that are taken.
    QTest::newRow("divide 41 digits") << QStringList{"--divide", QString(41, '1') + "/3"} << "The number has 41 digits; at most 40 are taken.";
    QTest::newRow("divide with a setting but no file") << QStringList{"--divide", "12/5", "--rod-width", "40"} << "--rod-width needs --export FILE; see --help";
    QTest::newRow("divide and multiply at once") << QStringList{"--divide", "12/5", "--multiply", "3x4"} << "--multiply and --divide cannot be given together";
    // The multiplier is checked even when the line would just be printed, so the same mistake is
    // refused with or without a file.
    QTest::newRow("multiply by 0 without a file") << QStringList{"--multiply", "8563x0"} << "--multiply 8563x0: The multiplier is 0; it must be 1 or more.";
    QTest::newRow("unknown set") << QStringList{"--export", "FILE.png", "--set", "adding"} << "--set must be multiplying, dividing or both, not 'adding'";
    QTest::newRow("a rod of the dividing set") << QStringList{"--export", "FILE.png", "--set", "dividing", "--rod", "4"} << "--rod does not apply to the dividing set: it is always drawn whole";
    QTest::newRow("a set for a division") << QStringList{"--divide", "12/5", "--export", "FILE.png", "--set", "dividing"} << "--set does not apply to --divide";
    QTest::newRow("a division as a pdf") << QStringList{"--divide", "12/5", "--export", "FILE.pdf"} << "--divide writes a PNG or an SVG, not a PDF";
    QTest::newRow("export a division by 0") << QStringList{"--divide", "12/0", "--export", "FILE.png"} << "--divide 12/0: The divisor is 0; no number can be divided by 0.";
    QTest::newRow("export a division with rods too narrow") << QStringList{"--divide", "12/5", "--export", "FILE.svg", "--rod-width", "9"} << "--rod-width must be a whole number from 10 to 400, not '9'";
    QTest::newRow("export a division and a multiplication") << QStringList{"--divide", "12/5", "--multiply", "3x4", "--export", "FILE.png"} << "--multiply and --divide cannot be given together";
    // The page is 50 dots wide, which cannot hold the 78 dots the rods need across.
    QTest::newRow("page too small for the rods") << QStringList{"--export", "FILE.pdf", "--page", "50x50@600"} << "--page 50x50@600: the rods need a printable area of at least 78 x 47 dots";
    // clang-format on
}

void TestCommandLine::badArguments() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // A file in the way of a folder.
    QFile blocker(dir.filePath("FILE.png"));
    const bool needsBlocker = arguments.contains("FILE.png/rods.svg");
    // Opening the file for writing creates it, empty; the other rows start with an empty folder.
    if (needsBlocker)
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Each FILE in the arguments becomes a path in the test's folder. The expected messages are
    // not changed, so a FILE in them is the program's own wording.
    for (QString &argument : arguments)
        argument.replace("FILE", dir.filePath("FILE"));
    // Listed after the blocker is made, so that the comparison at the end allows for it.
    const QStringList before = entries(dir.path());

    const Run run = runProgram(arguments);

    QCOMPARE(run.exitCode, 2);
    // Exactly one line, with the program's name in front and a line break at its end; the line
    // itself is printed when the check fails.
    QVERIFY2(run.err.startsWith("dorvelle: ") && run.err.endsWith('\n') && run.err.count('\n') == 1,
             qPrintable(run.err));
    QVERIFY2(run.err.contains(message), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(entries(dir.path()), before);
    // The temporary folder is shared by the runs of this test program, so a file left there by an
    // earlier run is found here as well.
    QCOMPARE(entries(programTemp().path()), QStringList());
}

void TestCommandLine::failureKeepsAnExistingFile() {
    QTemporaryDir dir;
    const QString file = dir.filePath("rods.png");
    QVERIFY(runProgram({"--export", file}).exitCode == 0);
    // The lambda closes the file before the program runs again. A failed read gives an empty
    // array, which the check below catches, so that two failed reads cannot pass as equal
    // contents.
    const QByteArray before = [&] {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    QVERIFY(!before.isEmpty());

    // The text x is accepted as an option's value and fails when it is converted. The rod differs
    // from the first export too, so a file written anyway would not have the old bytes.
    const Run run = runProgram({"--export", file, "--rod", "4", "--box", "x"});

    QCOMPARE(run.exitCode, 2);
    QFile after(file);
    QVERIFY(after.open(QIODevice::ReadOnly));
    QCOMPARE(after.readAll(), before);
    // No half-written or temporary file may stay beside the old picture.
    QCOMPARE(entries(dir.path()), QStringList{"rods.png"});
}

// The expected pictures are drawn with text in this process, which needs a GUI application object;
// a core application would not do.
QTEST_MAIN(TestCommandLine)
#include "test_command_line.moc"
