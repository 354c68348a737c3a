#include "WorksheetFiles.h"

#include "ExportError.h"
#include "FileSet.h"
#include "practice/WorksheetPdf.h"

#include <QCoreApplication>
#include <QFileInfo>

QString WorksheetKeyFileName(const QString &fileName) {
    const QString suffix = QFileInfo(fileName).suffix();
    const QString stem =
        suffix.isEmpty() ? fileName : fileName.left(fileName.size() - suffix.size() - 1);
    return stem + QStringLiteral("-key.") + (suffix.isEmpty() ? QStringLiteral("pdf") : suffix);
}

QStringList WriteWorksheet(const QString &fileName, const TWorksheetLayout &layout) {
    QStringList names{fileName};
    if (layout.Settings().AnswerKey == TAnswerKey::Separate)
        names << WorksheetKeyFileName(fileName);
    // The key's name is the program's: a link planted there is refused, as for a set's sheets.
    TFileSet files(names,
                   names.size() > 1 ? TAtomicFile::TNamedBy::Program : TAtomicFile::TNamedBy::User);
    for (int document = 0; document < int(names.size()); ++document) {
        QByteArray pdf;
        try {
            pdf = WorksheetPdf(layout, document);
        } catch (const Exception &error) {
            throw EExportError(QCoreApplication::translate("WorksheetFiles", "Cannot write %1: %2")
                                   .arg(names[document], error.Message()));
        }
        files.Write(pdf);
    }
    files.Commit();
    return names;
}
