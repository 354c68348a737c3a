#include "WorksheetFiles.h"

#include "ExportError.h"
#include "FileName.h"
#include "FileSet.h"
#include "practice/WorksheetPdf.h"

#include <QCoreApplication>

QString WorksheetKeyFileName(const QString &fileName) {
    const auto [stem, suffix] = StemAndSuffix(fileName);
    return stem + QStringLiteral("-key") + (suffix.isEmpty() ? QStringLiteral(".pdf") : suffix);
}

QStringList WriteWorksheet(const QString &fileName, const TWorksheetLayout &layout) {
    // The name typed follows its links, as every export's; the key's name is the program's: a
    // link planted there is refused, as for a set's sheets.
    QList<TFileSet::TFile> targets{{fileName, TAtomicFile::TNamedBy::User}};
    if (layout.Settings().AnswerKey == TAnswerKey::Separate)
        targets.append({WorksheetKeyFileName(fileName), TAtomicFile::TNamedBy::Program});
    TFileSet files(targets);
    QStringList names;
    for (int document = 0; document < int(targets.size()); ++document) {
        names << targets[document].Name;
        QByteArray pdf;
        try {
            pdf = WorksheetPdf(layout, document);
        } catch (const Exception &error) {
            throw EExportError(QCoreApplication::translate("WorksheetFiles", "Cannot write %1: %2")
                                   .arg(names.back(), error.Message()));
        }
        files.Write(pdf);
    }
    files.Commit();
    return names;
}
