/*
 * Writes laid-out sheets as one PDF or as one SVG per sheet, through a TFileSet that is committed
 * only after every sheet has been made.
 */
#include "SheetFiles.h"

#include "AtomicFile.h"
#include "ExportError.h"
#include "FileSet.h"

#include <QCoreApplication>

void WriteSheetsPdf(const QString &fileName, const TSheetLayout &layout) {
    TFileSet files({fileName}, TAtomicFile::TNamedBy::User);
    QByteArray pdf;
    try {
        pdf = SheetsPdf(layout);
    } catch (const EExportError &) {
        // Already worded for the user, so it passes unchanged; other exceptions gain the file's
        // name.
        throw;
    } catch (const Exception &error) {
        throw EExportError(QCoreApplication::translate("SheetFiles", "Cannot write %1: %2")
                               .arg(fileName, error.Message()));
    }
    files.Write(pdf);
    files.Commit();
}

QStringList WriteSheetsSvg(const QString &fileName, const TSheetLayout &layout,
                           QStringList *leftAlone) {
    const int sheets = int(layout.Sheets().size());
    const QStringList names = SheetSvgFileNames(fileName, sheets);
    TFileSet files(names,
                   sheets > 1 ? TAtomicFile::TNamedBy::Program : TAtomicFile::TNamedBy::User);
    const TEarlierSheets earlier = FindEarlierSheets(fileName, sheets);
    files.Supersede(earlier.Ours);
    // One writer serves all sheets, so strips and texts they share are drawn once.
    TSheetSvgWriter svg(layout);
    for (int i = 0; i < sheets; ++i)
        files.Write(svg.Sheet(i));
    files.Commit();
    // Filled in only after the commit succeeded.
    if (leftAlone)
        *leftAlone = earlier.Foreign;
    return names;
}
