#pragma once

#include <QList>
#include <QString>

class QWidget;

// A kind of file offered for saving: its filter as the dialog shows it, and its suffix.
struct TFileType {
    QString Filter; // e.g. "PNG image (*.png)"
    QString Suffix; // e.g. "png"
};

// Asks, modally over `parent`, for the name of a file to save as one of `types`. The chosen
// type gives a name typed without a suffix its suffix. Empty when the user cancels.
QString AskSaveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                        const QList<TFileType> &types);
