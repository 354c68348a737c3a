// The arguments of --sheets, read before any other option is: every argument list is either
// refused with one line for standard error, or gives a request for a .pdf or an .svg whose
// settings are in range and lay out on their sheets. Nothing is written.
//
// The input: the arguments, separated by NUL bytes.
#include "FuzzSupport.h"

#include "cli/CommandLine.h"
#include "cli/SheetArguments.h"
#include "output/ExportError.h"
#include "sheets/SheetLayout.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    QStringList arguments;
    if (!input.isEmpty())
        for (const QByteArray &bytes : input.split('\0'))
            arguments << QString::fromUtf8(bytes);
    const QString shown = arguments.join(u' ');
    try {
        const TSheetsRequest request = ReadSheetArguments(arguments);
        const QString suffix = QFileInfo(request.File).suffix().toLower();
        FUZZ_CHECK(suffix == (request.Svg ? QLatin1String("svg") : QLatin1String("pdf")), shown);
        try {
            const TSheetLayout layout(request.Settings);
            FUZZ_CHECK(!layout.Sheets().empty(), shown);
        } catch (const ESheetError &error) {
            FUZZ_CHECK(false, shown + QStringLiteral(": taken, but ") + error.Message());
        }
    } catch (const EExportError &error) {
        const QString line = ErrorLine(error.Message());
        FUZZ_CHECK(line.size() > 10 && !line.contains(u'\n') && !line.contains(u'\r'), line);
    }
    return 0;
}
