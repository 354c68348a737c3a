#pragma once

#include <QList>
#include <QStandardPaths>
#include <QString>

class QWidget;

// A kind of file offered for saving: its filter as the dialog shows it, its suffix, and the
// user's folder where such files belong.
struct TFileType {
    QString Filter; // e.g. "PNG image (*.png)"
    QString Suffix; // e.g. "png"
    QStandardPaths::StandardLocation Folder = QStandardPaths::PicturesLocation;
};

// Asks, modally over `parent`, for the name of a file to save as one of `types`, in the
// desktop's own file dialog where there is one. The chosen type gives a name typed without a
// suffix its suffix. The dialog starts in the folder the user last saved to in this run, or
// else in the first type's folder (the home folder when that does not exist), and moves to
// another type's folder when that type is chosen while the dialog still shows a type's folder.
// Empty when the user cancels.
QString AskSaveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                        const QList<TFileType> &types);
