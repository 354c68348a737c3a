#include "CommandLine.h"

#include "QtArguments.h"
#include "SheetArguments.h"
#include "canvas/Conversion.h"
#include "canvas/PainterCanvas.h"
#ifdef DORVELLE_FAST_CANVAS
#include "fastcanvas/FontConfigWarmUp.h"
#endif
#include "division/Division.h"
#include "division/DivisionPicture.h"
#include "output/ExportError.h"
#include "output/FileName.h"
#include "output/SignalCleanup.h"
#include "rods/RodSettings.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

namespace {

const QCommandLineOption exportOption(QStringLiteral("export"), QString(), QStringLiteral("FILE"));
const QCommandLineOption rodWidthOption(QStringLiteral("rod-width"), QString(),
                                        QStringLiteral("N"));
const QCommandLineOption unitHeightOption(QStringLiteral("unit-height"), QString(),
                                          QStringLiteral("N"));
const QCommandLineOption fontSizeOption(QStringLiteral("font-size"), QString(),
                                        QStringLiteral("N"));
const QCommandLineOption rodOption(QStringLiteral("rod"), QString(), QStringLiteral("TEXT"));
const QCommandLineOption boxOption(QStringLiteral("box"), QString(), QStringLiteral("TEXT"));
const QCommandLineOption pageOption(QStringLiteral("page"), QString(), QStringLiteral("PAGE"));
const QCommandLineOption landscapeOption(QStringLiteral("landscape"));
const QCommandLineOption multiplyOption(QStringLiteral("multiply"), QString(),
                                        QStringLiteral("NUMBERxMULTIPLIER"));
const QCommandLineOption divideOption(QStringLiteral("divide"), QString(),
                                      QStringLiteral("NUMBER/DIVISOR"));
const QCommandLineOption setOption(QStringLiteral("set"), QString(), QStringLiteral("SET"));
const QCommandLineOption helpOption(QStringList{QStringLiteral("h"), QStringLiteral("help")});
const QCommandLineOption versionOption(QStringLiteral("version"));

// The options that only make sense for one kind of file.
const QCommandLineOption *const rodPictureOptions[] = {&rodWidthOption, &unitHeightOption,
                                                       &fontSizeOption, &rodOption, &boxOption};
const QCommandLineOption *const pageOptions[] = {&pageOption, &landscapeOption};
const QCommandLineOption *const notForMultiplication[] = {
    &fontSizeOption, &rodOption, &boxOption, &pageOption, &landscapeOption, &setOption};

QString optionName(const QCommandLineOption &option) {
    return QStringLiteral("--") + option.names().constLast();
}

// Works a multiplication or a division given with `option`: the library's refusal of the
// input, the one error it raises, is the command line's error, naming the option and its
// argument.
template <class Work>
void workArgument(const QCommandLineOption &option, const QString &argument, Work work) {
    try {
        work();
    } catch (const EInputError &error) {
        throw EExportError(
            QStringLiteral("%1 %2: %3").arg(optionName(option), argument, error.Message()));
    }
}

// The value of a setting that the main window limits with an up-down control.
std::int32_t rangedValue(const QCommandLineParser &parser, const QCommandLineOption &option,
                         const TSetting &setting) {
    if (!parser.isSet(option))
        return setting.Initial;
    const QString text = parser.value(option);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < setting.Min || value > setting.Max)
        throw EExportError(QStringLiteral("%1 must be a whole number from %2 to %3, not '%4'")
                               .arg(optionName(option))
                               .arg(setting.Min)
                               .arg(setting.Max)
                               .arg(text));
    return value;
}

// "all", or a text read as the main window reads its digit and index: true for "all".
bool readAllOrText(const QCommandLineParser &parser, const QCommandLineOption &option,
                   QString &text) {
    if (!parser.isSet(option) || parser.value(option) == QLatin1String("all"))
        return true;
    text = parser.value(option);
    try {
        StrToInt(text);
    } catch (const EConvertError &error) {
        throw EExportError(optionName(option) + QStringLiteral(": ") + error.Message());
    }
    return false;
}

// Qt's own messages are not the program's: while the object lives they are dropped, except
// a fatal one, which ends the program with one line.
class TQuietQt {
public:
    TQuietQt() : previous_(qInstallMessageHandler(drop)) {}
    ~TQuietQt() { qInstallMessageHandler(previous_); }
    TQuietQt(const TQuietQt &) = delete;
    TQuietQt &operator=(const TQuietQt &) = delete;

private:
    static void drop(QtMsgType type, const QMessageLogContext &, const QString &message) {
        if (type == QtFatalMsg) {
            const QString line = QStringLiteral("dorvelle: ") + message.simplified() + u'\n';
            std::fputs(line.toLocal8Bit().constData(), stderr);
        }
    }
    QtMessageHandler previous_;
};

// The digits are text: without a font that has them every digit would be drawn as a box.
void CheckFonts() {
    const QFont font(TPainterCanvas::StandInFamily());
    const QFontMetrics metrics(font);
    const QString needed = QStringLiteral("0123456789");
    if (QFontDatabase::families().isEmpty() ||
        !std::all_of(needed.begin(), needed.end(), [&](QChar c) { return metrics.inFont(c); }))
        throw EExportError(QStringLiteral("No font with the digits 0 to 9 is installed, so the "
                                          "rods cannot be written; install one (such as "
                                          "Liberation Sans) and try again"));
}

void writeLine(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

TRodSet TExportRequest::DefaultRods() {
    return RodSettings::InitialRods();
}

TCommandLine::TCommandLine(const QStringList &arguments) {
    QCommandLineParser parser;
    // "-bogus" is one unknown option, not five unknown letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions({exportOption, rodWidthOption, unitHeightOption, fontSizeOption, rodOption,
                       boxOption, pageOption, landscapeOption, multiplyOption, divideOption,
                       setOption, helpOption, versionOption});
    if (!parser.parse(QStringList{QStringLiteral("dorvelle")} + arguments))
        throw EExportError(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        throw EExportError(
            QStringLiteral("Unexpected argument '%1'").arg(parser.positionalArguments().first()));

    if (parser.isSet(helpOption))
        action_ = TAction::ShowHelp;
    else if (parser.isSet(versionOption))
        action_ = TAction::ShowVersion;
    else if (parser.isSet(exportOption))
        readExport(parser);
    else if (parser.isSet(multiplyOption) || parser.isSet(divideOption))
        readLine(parser);
    else if (!parser.optionNames().isEmpty())
        throw EExportError(QStringLiteral("--%1 needs --export FILE; see --help")
                               .arg(parser.optionNames().constFirst()));
    // Otherwise nothing but "--", the end of the options: the window, as without arguments.
}

void TCommandLine::readExport(const QCommandLineParser &parser) {
    action_ = TAction::Export;
    request_.File = parser.value(exportOption);
    const std::optional<TPictureFormat> format = PictureFormatForFile(request_.File);
    if (!format)
        throw EExportError(QStringLiteral("--export %1: the file name must end in .png, .svg or "
                                          ".pdf")
                               .arg(request_.File));
    request_.Format = *format;
    if (parser.isSet(multiplyOption) && parser.isSet(divideOption))
        throw EExportError(QStringLiteral("--multiply and --divide cannot be worked together"));
    if (parser.isSet(multiplyOption)) {
        readMultiplication(parser);
        return;
    }
    if (parser.isSet(divideOption)) {
        readDivision(parser);
        return;
    }
    // Each kind of file has its own options; the others would have no effect on it.
    const bool pdf = request_.Format == TPictureFormat::Pdf;
    using Options = std::span<const QCommandLineOption *const>;
    const Options foreign = pdf ? Options(rodPictureOptions) : Options(pageOptions);
    for (const QCommandLineOption *option : foreign)
        if (parser.isSet(*option))
            throw EExportError(
                pdf ? QStringLiteral("%1 does not apply to a PDF: the printed page takes its "
                                     "measures from the page")
                          .arg(optionName(*option))
                    : QStringLiteral("%1 applies only to a PDF").arg(optionName(*option)));
    readSet(parser);
    if (pdf)
        readPage(parser);
    else
        readRodPicture(parser);
}

void TCommandLine::readSet(const QCommandLineParser &parser) {
    if (!parser.isSet(setOption))
        return;
    const QString set = parser.value(setOption);
    if (set == QLatin1String("dividing"))
        request_.Set = TSetKind::Dividing;
    else if (set != QLatin1String("multiplying"))
        throw EExportError(
            QStringLiteral("--set must be multiplying or dividing, not '%1'").arg(set));
    if (request_.Set == TSetKind::Dividing)
        for (const QCommandLineOption *option : {&rodOption, &boxOption})
            if (parser.isSet(*option))
                throw EExportError(QStringLiteral("%1 does not apply to the dividing set: it is "
                                                  "always drawn whole")
                                       .arg(optionName(*option)));
}

void TCommandLine::readRodPicture(const QCommandLineParser &parser) {
    TRodSet &rods = request_.Rods;
    rods.RodWidth = rangedValue(parser, rodWidthOption, RodSettings::RodWidth);
    rods.UnitHeight = rangedValue(parser, unitHeightOption, RodSettings::UnitHeight);
    rods.FontSize = rangedValue(parser, fontSizeOption, RodSettings::FontSize);
    TRodChoice &choice = request_.Choice;
    // The digit first, as "Draw it" converts it first.
    choice.AllRods = readAllOrText(parser, rodOption, choice.DigitText);
    choice.AllBoxes = readAllOrText(parser, boxOption, choice.IndexText);
}

// The options of a worked multiplication or division written to a PNG or an SVG.
void TCommandLine::readWorkedMeasures(const QCommandLineParser &parser,
                                      const QCommandLineOption &worked) {
    const QString name = optionName(worked);
    if (request_.Format == TPictureFormat::Pdf)
        throw EExportError(QStringLiteral("%1 writes a PNG or an SVG, not a PDF").arg(name));
    for (const QCommandLineOption *option : notForMultiplication)
        if (parser.isSet(*option))
            throw EExportError(
                QStringLiteral("%1 does not apply to %2").arg(optionName(*option), name));
    TWorkedMeasures &measures = request_.MultiplyMeasures;
    measures.RodWidth = rangedValue(
        parser, rodWidthOption,
        {TWorkedMeasures::MinRodWidth, TWorkedMeasures::MaxRodWidth, measures.RodWidth});
    measures.UnitHeight = rangedValue(
        parser, unitHeightOption,
        {TWorkedMeasures::MinUnitHeight, TWorkedMeasures::MaxUnitHeight, measures.UnitHeight});
}

void TCommandLine::readDivision(const QCommandLineParser &parser) {
    readWorkedMeasures(parser, divideOption);
    request_.Division = parser.value(divideOption);
    // Refused input is reported before anything is written.
    workArgument(divideOption, request_.Division,
                 [&] { DivisionPictureFor(request_.Division, request_.MultiplyMeasures); });
}

void TCommandLine::readMultiplication(const QCommandLineParser &parser) {
    readWorkedMeasures(parser, multiplyOption);
    TWorkedMeasures &measures = request_.MultiplyMeasures;
    request_.Multiplication = parser.value(multiplyOption);
    // Refused input is reported before anything is written.
    workArgument(multiplyOption, request_.Multiplication,
                 [&] { MultiplicationPictureFor(request_.Multiplication, measures); });
}

// A multiplication or a division worked without a picture: the line it prints.
void TCommandLine::readLine(const QCommandLineParser &parser) {
    const QCommandLineOption &worked = parser.isSet(divideOption) ? divideOption : multiplyOption;
    for (const QString &name : parser.optionNames())
        if (!worked.names().contains(name))
            throw EExportError(
                parser.isSet(multiplyOption) && parser.isSet(divideOption)
                    ? QStringLiteral("--multiply and --divide cannot be worked together")
                    : QStringLiteral("--%1 needs --export FILE; see --help").arg(name));
    action_ = TAction::PrintLine;
    const QString argument = parser.value(worked);
    workArgument(worked, argument, [&] {
        if (&worked == &divideOption) {
            line_ = ParseDivision(argument).Line();
        } else {
            const TMultiplication multiplication = ParseMultiplication(argument);
            line_ =
                QStringLiteral("%1 x %2 = %3")
                    .arg(multiplication.Number, multiplication.Multiplier, multiplication.Product);
        }
    });
}

void TCommandLine::readPage(const QCommandLineParser &parser) {
    if (parser.isSet(pageOption))
        request_.Page = TPageSetup::Parse(parser.value(pageOption));
    request_.Page.Landscape = parser.isSet(landscapeOption);
}

QString TCommandLine::HelpText() {
    return QStringLiteral(
               "Usage: dorvelle [--export FILE [OPTION...]]\n"
               "       dorvelle --multiply NUMBERxMULTIPLIER [--export FILE [OPTION...]]\n"
               "       dorvelle --divide NUMBER/DIVISOR [--export FILE [OPTION...]]\n"
               "       dorvelle --sheets FILE.pdf|FILE.svg [OPTION...]\n"
               "Draws Dorvelle's multiplying rods. Without arguments, opens the main window.\n"
               "\n"
               "  --export FILE        write FILE without opening a window:\n"
               "                         FILE.png  the picture \"Draw it\" makes, pixel for pixel\n"
               "                         FILE.svg  the same picture as vectors\n"
               "                         FILE.pdf  the page \"Print full rod set\" prints\n"
               "For a PNG or an SVG, the main window's settings:\n"
               "  --rod-width N        %7 to %8 pixels (default %9)\n"
               "  --unit-height N      %10 to %11 pixels (default %12)\n"
               "  --font-size N        %13 to %14 points, 0 for the automatic size (default %15)\n"
               "  --rod all|TEXT       all rods, or the rod for the digit TEXT (default all)\n"
               "  --box all|TEXT       all boxes, or the box for the index TEXT (default all)\n"
               "For a PDF, the page:\n"
               "  --page PAGE          A4 (the default), Letter, Legal or A3 with margins of 0.25 "
               "in,\n"
               "                       or WxH@DPI: a printable area of exactly W x H dots at DPI "
               "dots\n"
               "                       per inch, without margins; DPI from 1 to %5, what printers\n"
               "                       print, and W and H at most %6 inches at DPI\n"
               "  --landscape          turn the page\n"
               "For any of the three:\n"
               "  --set SET            multiplying, the multiplying rods (the default), or\n"
               "                       dividing, the dividing rulers, always whole\n"
               "\n"
               "  --multiply NUMBERxMULTIPLIER\n"
               "                       with --export FILE.png or FILE.svg: the rods laid out for\n"
               "                       NUMBER (1 to 40 digits), the reading path for each digit "
               "of\n"
               "                       MULTIPLIER marked, and the product written under them; "
               "takes\n"
               "                       --rod-width (%1 to %2) and --unit-height (%3 to %4);\n"
               "                       without --export: prints NUMBER x MULTIPLIER = PRODUCT\n"
               "  --divide NUMBER/DIVISOR\n"
               "                       with --export FILE.png or FILE.svg: the dividing rulers "
               "laid\n"
               "                       out for NUMBER with the path marked, or for a longer "
               "DIVISOR\n"
               "                       its multiplying rods and the long division; takes the "
               "same\n"
               "                       --rod-width and --unit-height as --multiply; without "
               "--export:\n"
               "                       prints NUMBER / DIVISOR = QUOTIENT remainder R, read off "
               "the\n"
               "                       dividing rulers for a DIVISOR of one digit, by long "
               "division\n"
               "                       with the multiplying rods for a longer one (each 1 to 40 "
               "digits)\n"
               "\n"
               "%99"
               "\n"
               "  -h, --help           show this text\n"
               "  --version            show the program's version\n"
               "\n"
               "Qt's own standard arguments, such as a style or the session a session manager\n"
               "gives, are left to Qt: the window takes them and the other uses ignore them.\n"
               "\n"
               "Exit status: 0 when done, 2 when the arguments are wrong or the file cannot be "
               "written.")
        .arg(TWorkedMeasures::MinRodWidth)
        .arg(TWorkedMeasures::MaxRodWidth)
        .arg(TWorkedMeasures::MinUnitHeight)
        .arg(TWorkedMeasures::MaxUnitHeight)
        .arg(TPageSetup::MaxDotsPerInch)
        .arg(TPageSetup::MaxInches)
        .arg(RodSettings::RodWidth.Min)
        .arg(RodSettings::RodWidth.Max)
        .arg(RodSettings::RodWidth.Initial)
        .arg(RodSettings::UnitHeight.Min)
        .arg(RodSettings::UnitHeight.Max)
        .arg(RodSettings::UnitHeight.Initial)
        .arg(RodSettings::FontSize.Min)
        .arg(RodSettings::FontSize.Max)
        .arg(RodSettings::FontSize.Initial)
        .arg(SheetArgumentsHelp());
}

QString TCommandLine::VersionText() {
    return QStringLiteral("dorvelle %1").arg(QStringLiteral(DORVELLE_VERSION));
}

namespace {

// A worked picture of any kind, as a PNG or an SVG.
template <typename Picture>
void writeWorked(const TExportRequest &request, const Picture &picture) {
    const TPicture drawing{QSize(picture.Width(), picture.Height()),
                           [&picture](TCanvas &canvas) { picture.Draw(canvas); }};
    if (request.Format == TPictureFormat::Svg)
        WriteSvg(request.File, drawing);
    else
        WritePng(request.File, drawing);
}

} // namespace

void RunExport(const TExportRequest &request) {
    if (!request.Multiplication.isEmpty()) {
        writeWorked(request,
                    MultiplicationPictureFor(request.Multiplication, request.MultiplyMeasures));
        return;
    }
    if (!request.Division.isEmpty()) {
        writeWorked(request, DivisionPictureFor(request.Division, request.MultiplyMeasures));
        return;
    }
    SaveRodPicture(request.File, request.Rods, request.Choice, request.Page, request.Set);
}

QString ErrorLine(const QString &message) {
    QString line = QStringLiteral("dorvelle: ") + message;
    for (QChar &c : line)
        if (c.category() == QChar::Other_Control)
            c = QChar::ReplacementCharacter;
    return line;
}

std::optional<int> RunCommandLine(int argc, char *argv[]) {
    RemoveTemporaryFilesOnSignals();
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    // Qt takes its own from the window's command line; an export has no window for them.
    arguments = WithoutQtArguments(arguments);
    if (arguments.isEmpty())
        return std::nullopt;
    // Standard error carries the program's one line, not Qt's warnings.
    const TQuietQt quiet;
    try {
        std::optional<TSheetsRequest> sheets;
        std::optional<TCommandLine> commandLine;
        if (AsksForSheets(arguments))
            sheets = ReadSheetArguments(arguments);
        else
            commandLine.emplace(arguments);
        switch (sheets ? TCommandLine::TAction::Export : commandLine->Action()) {
        case TCommandLine::TAction::OpenWindow:
            return std::nullopt;
        case TCommandLine::TAction::ShowHelp:
            writeLine(stdout, TCommandLine::HelpText());
            return 0;
        case TCommandLine::TAction::ShowVersion:
            writeLine(stdout, TCommandLine::VersionText());
            return 0;
        case TCommandLine::TAction::PrintLine:
            writeLine(stdout, commandLine->Line());
            return 0;
        case TCommandLine::TAction::Export:
            break;
        }
        // Fonts, images and printing need a GUI application; exports need no display, and
        // draw the same wherever they run: always on the offscreen platform.
#ifdef DORVELLE_FAST_CANVAS
        // The fonts' configuration loads while the application starts its platform.
        TFontConfigWarmUp fonts;
#endif
        std::unique_ptr<QGuiApplication> application;
        int applicationArgc = 3;
        char platformOption[] = "-platform", offscreen[] = "offscreen";
        char *applicationArgv[] = {argv[0], platformOption, offscreen, nullptr};
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            application = std::make_unique<QGuiApplication>(applicationArgc, applicationArgv);
#ifdef DORVELLE_FAST_CANVAS
        fonts.Wait();
#endif
        CheckFonts();
        if (sheets)
            WriteSheets(*sheets);
        else
            RunExport(commandLine->Request());
        return 0;
    } catch (const Exception &error) {
        writeLine(stderr, ErrorLine(error.Message()));
        return 2;
    }
}
