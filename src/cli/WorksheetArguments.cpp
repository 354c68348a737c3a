/*
 * Reads the worksheet options into a request and writes the worksheet from it. A trial layout is
 * built while reading, so settings that cannot be laid out are refused before any file is touched.
 * The seed stays in the request, so writing starts from the same settings that were checked.
 */
#include "WorksheetArguments.h"

#include "Arguments.h"
#include "output/ExportError.h"
#include "output/WorksheetFiles.h"
#include "practice/WorksheetLayout.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct TWorksheetMessages {
    Q_DECLARE_TR_FUNCTIONS(TWorksheetArguments)
};

} // namespace

TWorksheetRequest ReadWorksheetArguments(const TArguments &arguments) {
    TWorksheetRequest request;
    request.File = arguments.Value("worksheet");
    if (QFileInfo(request.File).suffix().toLower() != QLatin1String("pdf"))
        throw EExportError(TWorksheetMessages::tr("--worksheet %1: the file name must end in .pdf")
                               .arg(request.File));
    TPracticeSettings &s = request.Settings;
    // Drawn before the loop, so that a typed seed replaces it; after the loop it would overwrite
    // the user's choice.
    s.Seed = TPracticeSettings::RandomSeed();
    try {
        for (const TPracticeSetting *setting : PracticeSettings::All)
            if (setting->Worksheet && arguments.IsSet(setting->Name))
                s.Set(*setting, arguments.Value(setting->Name));
        // The layout refuses what cannot be made before anything is written.
        const TWorksheetLayout layout(s);
    } catch (const EPracticeError &error) {
        throw EExportError(QStringLiteral("--%1 %2").arg(QLatin1StringView(error.Setting().Name),
                                                         error.Message()));
    }
    return request;
}

void WriteWorksheetFiles(const TWorksheetRequest &request) {
    WriteWorksheet(request.File, TWorksheetLayout(request.Settings));
}
