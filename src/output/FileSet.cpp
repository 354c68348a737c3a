#include "FileSet.h"

#include "ExportError.h"
#include "FileName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat statusOf(const QString &fileName) {
    struct stat status {};
    if (::lstat(EncodeFileName(fileName).constData(), &status) != 0)
        status.st_mode = 0;
    return status;
}

// What a failed rename leaves: the first `replaced` files in place, the rest as they were.
QString replacedFiles(const QStringList &names, qsizetype replaced) {
    const auto shown = [&](qsizetype i) { return DisplayFileName(QFileInfo(names[i]).fileName()); };
    if (replaced == 1)
        return QCoreApplication::translate("TFileSet",
                                           "%1 was written, the other files are left as they were")
            .arg(shown(0));
    if (replaced == 2)
        return QCoreApplication::translate("TFileSet", "%1 and %2 were written, the other files "
                                                       "are left as they were")
            .arg(shown(0), shown(1));
    return QCoreApplication::translate("TFileSet",
                                       "%1 to %2 were written, the other files are left as they "
                                       "were")
        .arg(shown(0), shown(replaced - 1));
}

} // namespace

TFileSet::TFileSet(const QStringList &fileNames, TAtomicFile::TNamedBy namedBy)
    : names_(fileNames), namedBy_(namedBy) {
    for (const QString &name : names_)
        TAtomicFile::CheckTarget(name, namedBy_);
}

TFileSet::~TFileSet() = default;

void TFileSet::Supersede(const QStringList &fileNames) {
    for (const QString &name : fileNames) {
        TAtomicFile::CheckTarget(name, TAtomicFile::TNamedBy::Program);
        const struct stat status = statusOf(name);
        superseded_.push_back({name, status.st_dev, status.st_ino});
    }
}

void TFileSet::checkSuperseded(const TSuperseded &file) const {
    TAtomicFile::CheckTarget(file.Name, TAtomicFile::TNamedBy::Program);
    const struct stat status = statusOf(file.Name);
    if (status.st_dev != file.Device || status.st_ino != file.Inode)
        throw EExportError(QCoreApplication::translate("TFileSet",
                                                       "Cannot remove %1: it changed while the "
                                                       "new files were being written")
                               .arg(DisplayFileName(file.Name)));
}

void TFileSet::Write(const QByteArray &data) {
    const qsizetype next = qsizetype(files_.size());
    Q_ASSERT(next < names_.size());
    auto file = std::make_unique<TAtomicFile>(names_[next], namedBy_);
    file->Write(data);
    file->Close();
    files_.push_back(std::move(file));
}

void TFileSet::Commit() {
    Q_ASSERT(qsizetype(files_.size()) == names_.size());
    for (const auto &file : files_)
        file->CheckTargetAgain();
    for (const TSuperseded &file : superseded_)
        checkSuperseded(file);
    for (qsizetype i = 0; i < qsizetype(files_.size()); ++i) {
        try {
            files_[std::size_t(i)]->Commit();
        } catch (const EExportError &error) {
            if (i == 0)
                throw;
            throw EExportError(error.Message() + QStringLiteral("; ") + replacedFiles(names_, i));
        }
    }
    for (const TSuperseded &file : superseded_) {
        if (::unlink(EncodeFileName(file.Name).constData()) == 0 || errno == ENOENT)
            continue;
        const QString reason = qt_error_string(errno);
        throw EExportError(QCoreApplication::translate("TFileSet", "Every new file is written, but "
                                                                   "%1 cannot be removed: %2")
                               .arg(DisplayFileName(file.Name), reason));
    }
}
