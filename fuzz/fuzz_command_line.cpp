// The program's arguments as the main routine reads them: Qt's own set apart, the rest read
// into an action. Every argument list either gives an action that holds together or is refused
// with one line for standard error; nothing is written (no export is run). Each argument's
// bytes, not UTF-8 or not, come back from their decoded name unchanged.
//
// The input: the arguments, separated by NUL bytes.
#include "FuzzSupport.h"

#include "cli/CommandLine.h"
#include "cli/QtArguments.h"
#include "output/ExportError.h"
#include "output/FileName.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    useOffscreenPlatformByDefault();
    // Never destroyed: the multiplication's picture measures its texts with the platform's fonts.
    new QGuiApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList arguments;
    if (!input.isEmpty())
        for (const QByteArray &bytes : input.split('\0')) {
            const QString argument = DecodeFileName(bytes);
            FUZZ_CHECK(EncodeFileName(argument) == bytes, argument);
            // Shown, it is text: no byte stands in it for itself.
            const QString shown = DisplayFileName(argument);
            FUZZ_CHECK(QString::fromUtf8(shown.toUtf8()) == shown, shown);
            arguments << argument;
        }

    const QStringList ours = WithoutQtArguments(arguments);
    FUZZ_CHECK(ours.size() <= arguments.size(), arguments.join(u' '));
    FUZZ_CHECK(WithoutQtArguments(ours).size() <= ours.size(), ours.join(u' '));
    try {
        const TCommandLine commandLine(ours);
        const TExportRequest &request = commandLine.Request();
        switch (commandLine.Action()) {
        case TCommandLine::TAction::Export:
            FUZZ_CHECK(PictureFormatForFile(request.File) == request.Format, request.File);
            FUZZ_CHECK(request.Format != TPictureFormat::Pdf || request.Multiplication.isEmpty(),
                       request.Multiplication);
            break;
        case TCommandLine::TAction::WriteSheets: {
            const TSheetsRequest &sheets = commandLine.SheetsRequest();
            FUZZ_CHECK(
                sheets.File.endsWith(sheets.Svg ? QLatin1String(".svg") : QLatin1String(".pdf"),
                                     Qt::CaseInsensitive),
                sheets.File);
            break;
        }
        case TCommandLine::TAction::WriteWorksheet: {
            const TWorksheetRequest &worksheet = commandLine.WorksheetRequest();
            FUZZ_CHECK(worksheet.File.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive),
                       worksheet.File);
            worksheet.Settings.Check();
            break;
        }
        case TCommandLine::TAction::PrintLine:
            FUZZ_CHECK(!commandLine.Line().isEmpty() && !commandLine.Line().contains(u'\n'),
                       commandLine.Line());
            break;
        case TCommandLine::TAction::OpenWindow:
            // Nothing of ours but the end of the options.
            FUZZ_CHECK(ours.isEmpty() || ours.constFirst() == QLatin1String("--"), ours.join(u' '));
            break;
        case TCommandLine::TAction::ShowHelp:
        case TCommandLine::TAction::ShowVersion:
            break;
        }
    } catch (const EExportError &error) {
        const QString line = ErrorLine(error.Message());
        FUZZ_CHECK(line.size() > 10 && !line.contains(u'\n') && !line.contains(u'\r'), line);
    }
    return 0;
}
