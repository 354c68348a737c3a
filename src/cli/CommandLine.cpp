#include "CommandLine.h"

#include "Arguments.h"
#include "Documentation.h"
#include "QtArguments.h"
#include "canvas/Conversion.h"
#include "canvas/PainterCanvas.h"
#ifdef DORVELLE_FAST_CANVAS
#include "fastcanvas/FontConfigWarmUp.h"
#endif
#include "division/Division.h"
#include "division/DivisionPicture.h"
#include "language/Language.h"
#include "output/ExportError.h"
#include "output/FileName.h"
#include "output/SignalCleanup.h"
#include "rods/RodSettings.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <span>
#include <unistd.h>

namespace {

// Works a multiplication or a division given with `option`: the library's refusal of the
// input, the one error it raises, is the command line's error, naming the option and its
// argument.
template <class Work> void workArgument(const TOption &option, const QString &argument, Work work) {
    try {
        work();
    } catch (const EInputError &error) {
        throw EExportError(
            QStringLiteral("%1 %2: %3").arg(option.DashedName(), argument, error.Message()));
    }
}

// The value of a setting that the main window limits with an up-down control.
std::int32_t rangedValue(const TArguments &arguments, const char *name, const TSetting &setting) {
    if (!arguments.IsSet(name))
        return setting.Initial;
    const QString text = arguments.Value(name);
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    if (!ok || value < setting.Min || value > setting.Max)
        throw EExportError(TCommandLine::tr("--%1 must be a whole number from %2 to %3, not '%4'")
                               .arg(QLatin1StringView(name))
                               .arg(setting.Min)
                               .arg(setting.Max)
                               .arg(text));
    return value;
}

// "all", or a text read as the main window reads its digit and index: true for "all".
bool readAllOrText(const TArguments &arguments, const char *name, QString &text) {
    if (!arguments.IsSet(name) || arguments.Value(name) == QLatin1String("all"))
        return true;
    text = arguments.Value(name);
    try {
        StrToInt(text);
    } catch (const EConvertError &error) {
        throw EExportError(
            QStringLiteral("--%1: %2").arg(QLatin1StringView(name), error.Message()));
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
        throw EExportError(TCommandLine::tr("No font with the digits 0 to 9 is installed, so the "
                                            "rods cannot be written; install one (such as "
                                            "Liberation Sans) and try again"));
}

void writeLine(std::FILE *stream, const QString &text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Writes the text and a line break to standard output: true when all of it arrived, otherwise
// false with the reason in errno. A reader that went away (a closed pipe) is such a reason,
// not a signal that ends the program.
bool writeToStandardOutput(const QString &text) {
    const QByteArray bytes = text.toLocal8Bit() + '\n';
    struct sigaction ignore {
    }, previous{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    ::sigaction(SIGPIPE, &ignore, &previous);
    const char *next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, next, std::size_t(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            break;
        next += written;
        left -= written;
    }
    const int error = errno;
    ::sigaction(SIGPIPE, &previous, nullptr);
    errno = error;
    return left == 0;
}

// The line for standard output, and the exit code: 0 when it was written, 1 with a line on
// standard error when it was lost.
int printLine(const QString &text) {
    if (writeToStandardOutput(text))
        return 0;
    const QString reason = qt_error_string(errno);
    writeLine(stderr, ErrorLine(QCoreApplication::translate("TCommandLine",
                                                            "Cannot write to standard output: %1")
                                    .arg(reason)));
    return 1;
}

} // namespace

TRodSet TExportRequest::DefaultRods() {
    return RodSettings::InitialRods();
}

TCommandLine::TCommandLine(const QStringList &arguments) {
    const TArguments given(arguments);
    switch (given.Command()) {
    case TCommand::Window:
        break;
    case TCommand::Help:
        action_ = TAction::ShowHelp;
        break;
    case TCommand::Version:
        action_ = TAction::ShowVersion;
        break;
    case TCommand::Export:
        action_ = TAction::Export;
        readExport(given);
        break;
    case TCommand::Multiply:
    case TCommand::Divide:
        if (given.IsSet("export")) {
            action_ = TAction::Export;
            readWorked(given);
        } else {
            action_ = TAction::PrintLine;
            readLine(given);
        }
        break;
    case TCommand::Sheets:
    case TCommand::Calibration:
        action_ = TAction::WriteSheets;
        sheets_ = ReadSheetArguments(given);
        break;
    case TCommand::Worksheet:
        action_ = TAction::WriteWorksheet;
        worksheet_ = ReadWorksheetArguments(given);
        break;
    }
}

namespace {

// The file of --export and its type.
void readFile(const TArguments &arguments, TExportRequest &request) {
    request.File = arguments.Value("export");
    const std::optional<TPictureFormat> format = PictureFormatForFile(request.File);
    if (!format)
        throw EExportError(TCommandLine::tr("--export %1: the file name must end in .png, .svg or "
                                            ".pdf")
                               .arg(request.File));
    request.Format = *format;
}

} // namespace

void TCommandLine::readExport(const TArguments &arguments) {
    readFile(arguments, request_);
    // Each kind of file has its own options; the others would have no effect on it.
    static const char *const rodPictureOptions[] = {"rod-width", "unit-height", "font-size", "rod",
                                                    "box"};
    static const char *const pageOptions[] = {"page", "landscape"};
    const bool pdf = request_.Format == TPictureFormat::Pdf;
    using Names = std::span<const char *const>;
    for (const char *name : pdf ? Names(rodPictureOptions) : Names(pageOptions))
        if (arguments.IsSet(name))
            throw EExportError(
                pdf ? tr("--%1 does not apply to a PDF: the printed page takes its measures from "
                         "the page")
                          .arg(QLatin1StringView(name))
                    : tr("--%1 applies only to a PDF").arg(QLatin1StringView(name)));
    readSet(arguments);
    if (pdf)
        readPage(arguments);
    else
        readRodPicture(arguments);
}

void TCommandLine::readSet(const TArguments &arguments) {
    switch (arguments.SetChoice()) {
    case TSheetSet::Multiplying:
        return;
    case TSheetSet::Dividing:
        request_.Set = TSetKind::Dividing;
        break;
    case TSheetSet::Both:
        throw EExportError(tr("--set both applies only to --sheets: an export holds one set"));
    }
    for (const char *name : {"rod", "box"})
        if (arguments.IsSet(name))
            throw EExportError(
                tr("--%1 does not apply to the dividing set: it is always drawn whole")
                    .arg(QLatin1StringView(name)));
}

void TCommandLine::readRodPicture(const TArguments &arguments) {
    TRodSet &rods = request_.Rods;
    rods.RodWidth = rangedValue(arguments, "rod-width", RodSettings::RodWidth);
    rods.UnitHeight = rangedValue(arguments, "unit-height", RodSettings::UnitHeight);
    rods.FontSize = rangedValue(arguments, "font-size", RodSettings::FontSize);
    TRodChoice &choice = request_.Choice;
    // The digit first, as "Draw it" converts it first.
    choice.AllRods = readAllOrText(arguments, "rod", choice.DigitText);
    choice.AllBoxes = readAllOrText(arguments, "box", choice.IndexText);
}

// The measures of a worked multiplication or division written to a PNG or an SVG.
void TCommandLine::readWorkedMeasures(const TArguments &arguments) {
    TWorkedMeasures &measures = request_.MultiplyMeasures;
    measures.RodWidth = rangedValue(
        arguments, "rod-width",
        {TWorkedMeasures::MinRodWidth, TWorkedMeasures::MaxRodWidth, measures.RodWidth});
    measures.UnitHeight = rangedValue(
        arguments, "unit-height",
        {TWorkedMeasures::MinUnitHeight, TWorkedMeasures::MaxUnitHeight, measures.UnitHeight});
}

// A worked multiplication or division drawn into a PNG or an SVG; refused input is reported
// before anything is written.
void TCommandLine::readWorked(const TArguments &arguments) {
    const TOption &worked = *Options::Starting(arguments.Command());
    readFile(arguments, request_);
    if (request_.Format == TPictureFormat::Pdf)
        throw EExportError(tr("%1 writes a PNG or an SVG, not a PDF").arg(worked.DashedName()));
    readWorkedMeasures(arguments);
    const TWorkedMeasures &measures = request_.MultiplyMeasures;
    const QString argument = arguments.Value(worked.Name);
    if (arguments.Command() == TCommand::Divide) {
        request_.Division = argument;
        workArgument(worked, argument, [&] { DivisionPictureFor(argument, measures); });
    } else {
        request_.Multiplication = argument;
        workArgument(worked, argument, [&] { MultiplicationPictureFor(argument, measures); });
    }
}

// A multiplication or a division worked without a picture: the line it prints.
void TCommandLine::readLine(const TArguments &arguments) {
    const TOption &worked = *Options::Starting(arguments.Command());
    const QString argument = arguments.Value(worked.Name);
    workArgument(worked, argument, [&] {
        if (arguments.Command() == TCommand::Divide) {
            line_ = ParseDivision(argument).Line();
        } else {
            const TMultiplication multiplication = ParseMultiplication(argument);
            line_ =
                QStringLiteral("%1 x %2 = %3")
                    .arg(multiplication.Number, multiplication.Multiplier, multiplication.Product);
        }
    });
}

void TCommandLine::readPage(const TArguments &arguments) {
    if (arguments.IsSet("page"))
        request_.Page = TPageSetup::Parse(arguments.Value("page"));
    request_.Page.Landscape = arguments.IsSet("landscape");
}

QString TCommandLine::HelpText() {
    return Documentation::HelpText();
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

QStringList ProgramArguments(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << DecodeFileName(argv[i]);
    // Qt takes its own from the window's command line; an export has no window for them.
    return WithoutQtArguments(arguments);
}

std::optional<int> RunCommandLine(int argc, char *argv[]) {
    RemoveTemporaryFilesOnSignals();
    const QStringList arguments = ProgramArguments(argc, argv);
    if (arguments.isEmpty())
        return std::nullopt;
    // Standard error carries the program's one line, not Qt's warnings.
    const TQuietQt quiet;
    // The texts' language. Its catalogs need an application object; in English there are none,
    // and none is made before an export needs one.
    TTranslations translations(arguments);
    int textArgc = 1;
    char *textArgv[] = {argv[0], nullptr};
    std::unique_ptr<QCoreApplication> textApplication;
    if (translations.Loaded() && !QCoreApplication::instance())
        textApplication = std::make_unique<QCoreApplication>(textArgc, textArgv);
    translations.Install();
    try {
        const TCommandLine commandLine(arguments);
        switch (commandLine.Action()) {
        case TCommandLine::TAction::OpenWindow:
            return std::nullopt;
        case TCommandLine::TAction::ShowHelp:
            return printLine(TCommandLine::HelpText());
        case TCommandLine::TAction::ShowVersion:
            return printLine(TCommandLine::VersionText());
        case TCommandLine::TAction::PrintLine:
            return printLine(commandLine.Line());
        case TCommandLine::TAction::Export:
        case TCommandLine::TAction::WriteSheets:
        case TCommandLine::TAction::WriteWorksheet:
            break;
        }
        // Fonts, images and printing need a GUI application; exports need no display, and
        // draw the same wherever they run: always on the offscreen platform.
#ifdef DORVELLE_FAST_CANVAS
        // The fonts' configuration loads while the application starts its platform.
        TFontConfigWarmUp fonts;
#endif
        // Only one application object lives at a time.
        textApplication.reset();
        std::unique_ptr<QGuiApplication> application;
        int applicationArgc = 3;
        char platformOption[] = "-platform", offscreen[] = "offscreen";
        char *applicationArgv[] = {argv[0], platformOption, offscreen, nullptr};
        if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
            application = std::make_unique<QGuiApplication>(applicationArgc, applicationArgv);
        translations.Install();
#ifdef DORVELLE_FAST_CANVAS
        fonts.Wait();
#endif
        CheckFonts();
        if (commandLine.Action() == TCommandLine::TAction::WriteSheets) {
            for (const QString &warning : WriteSheets(commandLine.SheetsRequest()))
                writeLine(
                    stderr,
                    ErrorLine(
                        QCoreApplication::translate("TCommandLine", "warning: %1").arg(warning)));
        } else if (commandLine.Action() == TCommandLine::TAction::WriteWorksheet) {
            WriteWorksheetFiles(commandLine.WorksheetRequest());
        } else {
            RunExport(commandLine.Request());
        }
        return 0;
    } catch (const Exception &error) {
        writeLine(stderr, ErrorLine(error.Message()));
        return 2;
    }
}
