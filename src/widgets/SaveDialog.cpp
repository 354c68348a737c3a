#include "SaveDialog.h"

#include <QFileDialog>

QString AskSaveFileName(QWidget *parent, const QString &title, const QString &proposedName,
                        const QList<TFileType> &types) {
    QFileDialog dialog(parent, title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    QStringList filters;
    for (const TFileType &type : types)
        filters << type.Filter;
    dialog.setNameFilters(filters);
    if (!types.isEmpty())
        dialog.setDefaultSuffix(types.constFirst().Suffix);
    dialog.selectFile(proposedName);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString &filter) {
        for (const TFileType &type : types)
            if (type.Filter == filter)
                dialog.setDefaultSuffix(type.Suffix);
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}
