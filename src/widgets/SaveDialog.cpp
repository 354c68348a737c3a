/*
 * Asks for a save name through a QFileDialog and keeps the folder of the last accepted answer in a
 * function-local static. The next call starts there while that folder still exists, otherwise in
 * the first type's folder. While the dialog is open, choosing another filter swaps the default
 * suffix and may also move the dialog.
 */
#include "SaveDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The folder saved to last in this run; empty before the first save.
QString &lastFolder() {
    static QString folder;
    return folder;
}

QString folderFor(const TFileType &type) {
    const QString folder = QStandardPaths::writableLocation(type.Folder);
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

} // namespace

QString AskSaveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                        const QList<TFileType> &types) {
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFileType &type : types)
        filters << type.Filter;
    dialog.setNameFilters(filters);
    if (!types.isEmpty())
        dialog.setDefaultSuffix(types.constFirst().Suffix);
    const bool inTypesFolder = lastFolder().isEmpty() || !QFileInfo(lastFolder()).isDir();
    dialog.setDirectory(inTypesFolder && !types.isEmpty() ? folderFor(types.constFirst())
                                                          : lastFolder());
    dialog.selectFile(proposedName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        // Compared before anything moves: a folder the user browsed to that belongs to none of the
        // types stays when the type changes.
        const QString shown = QDir(dialog.directory()).absolutePath();
        bool showsATypesFolder = false;
        for (const TFileType &type : types)
            showsATypesFolder = showsATypesFolder || QDir(folderFor(type)).absolutePath() == shown;
        for (const TFileType &type : types) {
            if (type.Filter != filter)
                continue;
            dialog.setDefaultSuffix(type.Suffix);
            if (showsATypesFolder)
                dialog.setDirectory(folderFor(type));
        }
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // Recorded only after acceptance, so a cancelled dialog leaves the next one's starting folder
    // as it was.
    lastFolder() = QFileInfo(chosen).absolutePath();
    return chosen;
}
