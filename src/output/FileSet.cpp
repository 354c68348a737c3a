#include "FileSet.h"

#include "ExportError.h"
#include "FileName.h"
#include "SignalCleanup.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <cerrno>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

struct stat statusOf(const QString &fileName) {
    struct stat status {};
    if (::lstat(EncodeFileName(fileName).constData(), &status) != 0)
        status.st_mode = 0;
    return status;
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

// Fills the files handed over and closes them, in turn, on a thread of its own. The files are
// made on the caller's thread, which alone takes the signals that remove them: the handler never
// runs while a file is being made. The first failure stops the thread; it is raised to the
// caller at the next file handed over, or when the set is finished.
class TFileSet::TWriter {
public:
    TWriter() : thread_([this] { run(); }) {}

    // Stops after the file being written.
    ~TWriter() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        changed_.notify_all();
        thread_.join();
    }

    TWriter(const TWriter &) = delete;
    TWriter &operator=(const TWriter &) = delete;

    void Add(TAtomicFile &file, QByteArray data) {
        std::unique_lock lock(mutex_);
        // Two waiting keep the thread busy, and hold the memory of a few files at most.
        changed_.wait(lock, [this] { return failure_ || waiting_.size() < 2; });
        if (failure_)
            std::rethrow_exception(failure_);
        waiting_.push_back({&file, std::move(data)});
        lock.unlock();
        changed_.notify_all();
    }

    // Waits until every file handed over is written.
    void Finish() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return failure_ || (waiting_.empty() && !busy_); });
        if (failure_)
            std::rethrow_exception(failure_);
    }

private:
    struct TJob {
        TAtomicFile *File;
        QByteArray Data;
    };

    void run() {
        LeaveCleanupSignalsToOtherThreads();
        std::unique_lock lock(mutex_);
        for (;;) {
            changed_.wait(lock, [this] { return stopping_ || (!waiting_.empty() && !failure_); });
            if (stopping_)
                return;
            const TJob job = std::move(waiting_.front());
            waiting_.pop_front();
            busy_ = true;
            lock.unlock();
            changed_.notify_all();
            std::exception_ptr failure;
            try {
                job.File->Write(job.Data);
                job.File->Close();
            } catch (...) {
                failure = std::current_exception();
            }
            lock.lock();
            busy_ = false;
            failure_ = failure;
            changed_.notify_all();
        }
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<TJob> waiting_;
    bool busy_ = false;
    bool stopping_ = false;
    std::exception_ptr failure_;
    std::thread thread_; // last: it starts once everything else is there
};

// The folder is known by device and inode whichever path leads there; a folder that is not there
// by its path.
struct TFileSet::TPlace {
    dev_t Device = 0;
    ino_t Inode = 0;
    QByteArray Folder;
    QByteArray Name;
    bool operator==(const TPlace &) const = default;
};

TFileSet::TPlace TFileSet::placeOf(const QByteArray &target) {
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

TFileSet::TFileSet(const QList<TFile> &files) : names_(files) {
    for (const TFile &file : names_) {
        TPlace place = placeOf(TAtomicFile::CheckTarget(file.Name, file.NamedBy));
        // One file renamed over another of the set would be lost.
        if (const qsizetype same = placeInSet(place); same >= 0)
            throw EExportError(
                QCoreApplication::translate("TFileSet",
                                            "Cannot write %1: it leads to the same file as %2")
                    .arg(DisplayFileName(file.Name), DisplayFileName(names_[same].Name)));
        places_.push_back(std::move(place));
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

qsizetype TFileSet::placeInSet(const TPlace &place) const {
    for (std::size_t i = 0; i < places_.size(); ++i)
        if (places_[i] == place)
            return qsizetype(i);
    return -1;
}

void TFileSet::Supersede(const QStringList &fileNames) {
    for (const QString &name : fileNames) {
        if (placeInSet(placeOf(TAtomicFile::CheckTarget(name, TAtomicFile::TNamedBy::Program))) >=
            0)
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

void TFileSet::Write(QByteArray data) {
    const qsizetype next = qsizetype(files_.size());
    Q_ASSERT(next < names_.size());
    files_.push_back(std::make_unique<TAtomicFile>(names_[next].Name, names_[next].NamedBy));
    if (!writer_)
        writer_ = std::make_unique<TWriter>();
    writer_->Add(*files_.back(), std::move(data));
}

void TFileSet::Commit() {
    Q_ASSERT(qsizetype(files_.size()) == names_.size());
    if (writer_)
        writer_->Finish();
    for (const auto &file : files_)
        file->Sync();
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
