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

// Where a target lies: its folder, known by device and inode whichever path leads there, and its
// name in it. A folder that is not there is known by its path.
struct TPlace {
    dev_t Device = 0;
    ino_t Inode = 0;
    QByteArray Folder;
    QByteArray Name;
    bool operator==(const TPlace &) const = default;
};

TPlace placeOf(const QByteArray &target) {
    TPlace place;
    place.Folder = FolderOf(target);
    place.Name = target.mid(place.Folder.size());
    struct stat status {};
    if (::stat(OpenableFolder(place.Folder), &status) == 0) {
        place.Device = status.st_dev;
        place.Inode = status.st_ino;
        place.Folder.clear();
    }
    return place;
}

// What a failed rename leaves: the first `replaced` files in place, the rest as they were.
QString replacedFiles(const QList<TFileSet::TFile> &files, qsizetype replaced) {
    const auto shown = [&](qsizetype i) {
        return DisplayFileName(QFileInfo(files[i].Name).fileName());
    };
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

TFileSet::TFileSet(const QList<TFile> &files) : names_(files) {
    for (const TFile &file : names_) {
        const QByteArray target = TAtomicFile::CheckTarget(file.Name, file.NamedBy);
        // One file renamed over another of the set would be lost.
        if (const qsizetype same = placeInSet(target); same >= 0)
            throw EExportError(
                QCoreApplication::translate("TFileSet",
                                            "Cannot write %1: it leads to the same file as %2")
                    .arg(DisplayFileName(file.Name), DisplayFileName(names_[same].Name)));
        targets_ << target;
    }
}

TFileSet::TFileSet(const QStringList &fileNames, TAtomicFile::TNamedBy namedBy)
    : TFileSet([&] {
          QList<TFile> files;
          for (const QString &name : fileNames)
              files.append({name, namedBy});
          return files;
      }()) {}

TFileSet::~TFileSet() = default;

qsizetype TFileSet::placeInSet(const QByteArray &target) const {
    const TPlace place = placeOf(target);
    for (qsizetype i = 0; i < targets_.size(); ++i)
        if (placeOf(targets_[i]) == place)
            return i;
    return -1;
}

void TFileSet::Supersede(const QStringList &fileNames) {
    for (const QString &name : fileNames) {
        if (placeInSet(TAtomicFile::CheckTarget(name, TAtomicFile::TNamedBy::Program)) >= 0)
            continue;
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
    auto file = std::make_unique<TAtomicFile>(names_[next].Name, names_[next].NamedBy);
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
