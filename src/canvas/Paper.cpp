/*
 * Looks papers up in NamedPapers and takes their names and measures from QPageSize, so a paper
 * added to that array is found and listed with no change here.
 */
#include "Paper.h"

#include <QStringList>

std::optional<QPageSize::PageSizeId> PaperNamed(const QString &name) {
    for (const QPageSize::PageSizeId paper : NamedPapers)
        if (name.compare(PaperName(paper), Qt::CaseInsensitive) == 0)
            return paper;
    return std::nullopt;
}

QString PaperName(QPageSize::PageSizeId paper) {
    return QPageSize::key(paper);
}

QSizeF PaperMm(QPageSize::PageSizeId paper) {
    return QPageSize::size(paper, QPageSize::Millimeter);
}

QString PaperNames() {
    QStringList names;
    for (const QPageSize::PageSizeId paper : NamedPapers)
        names << PaperName(paper);
    return names.join(QStringLiteral(", "));
}
