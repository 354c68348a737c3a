#include "AtomicFile.h"

#include "ExportError.h"
#include "FileName.h"

#include <QCoreApplication>
#include <cerrno>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EExportError cannotWrite(const QString &name, const QString &reason) {
    return EExportError(QCoreApplication::translate("TAtomicFile", "Cannot write %1: %2")
                            .arg(DisplayFileName(name), reason));
}

EExportError systemError(const QString &name, int error) {
    return cannotWrite(name, qt_error_string(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QCoreApplication::translate("TAtomicFile", "a folder");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("TAtomicFile", "a named pipe");
    if (S_ISCHR(mode))
        return QCoreApplication::translate("TAtomicFile", "a character device");
    if (S_ISBLK(mode))
        return QCoreApplication::translate("TAtomicFile", "a block device");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("TAtomicFile", "a socket");
    if (S_ISLNK(mode))
        return QCoreApplication::translate("TAtomicFile", "a symbolic link");
    return QCoreApplication::translate("TAtomicFile", "not a regular file");
}

// Where the name's symbolic links lead: the last name in the chain, which need not exist.
QByteArray followLinks(const QString &name, QByteArray path, bool &throughLink) {
    throughLink = false;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            return path;
        QByteArray link(qsizetype(status.st_size > 0 ? status.st_size : 255) + 1, '\0');
        const ssize_t length = ::readlink(path.constData(), link.data(), std::size_t(link.size()));
        if (length < 0)
            throw systemError(name, errno);
        link.truncate(length);
        throughLink = true;
        if (link.startsWith('/'))
            path = link;
        else
            path = FolderOf(path) + link;
    }
    throw systemError(name, ELOOP);
}

// A file that another user owns in a folder with the sticky bit (such as /tmp) cannot be
// renamed over by anybody but its owner, the folder's owner and root.
bool keptByStickyBit(const QByteArray &target, const struct stat &status) {
    const uid_t user = ::geteuid();
    if (user == 0 || status.st_uid == user)
        return false;
    const QByteArray folder = FolderOf(target);
    struct stat folderStatus {};
    return ::stat(OpenableFolder(folder), &folderStatus) == 0 && (folderStatus.st_mode & S_ISVTX) &&
           folderStatus.st_uid != user;
}

// A file marked immutable or append-only can be neither replaced nor removed, even by root.
bool markedUnchangeable(const QByteArray &target) {
    const int descriptor =
        ::open(target.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    int flags = 0;
    const bool marked = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0 &&
                        (flags & (FS_IMMUTABLE_FL | FS_APPEND_FL)) != 0;
    ::close(descriptor);
    return marked;
}

// The target's end, refused when it is there and is no regular file, or cannot be replaced;
// its mode when it is there.
QByteArray checkedTarget(const QString &name, TAtomicFile::TNamedBy namedBy,
                         mode_t *existingMode = nullptr) {
    bool throughLink = false;
    const QByteArray target = namedBy == TAtomicFile::TNamedBy::User
                                  ? followLinks(name, EncodeFileName(name), throughLink)
                                  : EncodeFileName(name);
    struct stat status {};
    if (::lstat(target.constData(), &status) != 0) {
        // Nothing there yet, or a folder in the way the opening will name; but a name too long
        // for the folder is refused before anything is written.
        if (errno == ENAMETOOLONG)
            throw systemError(name, errno);
        return target;
    }
    if (!S_ISREG(status.st_mode))
        throw cannotWrite(
            name, QCoreApplication::translate("TAtomicFile",
                                              "%1 %2, not a regular file; it is left as it is")
                      .arg(throughLink ? QCoreApplication::translate("TAtomicFile", "it leads to")
                                       : QCoreApplication::translate("TAtomicFile", "it is"),
                           kindOf(status.st_mode)));
    if (keptByStickyBit(target, status))
        throw cannotWrite(name, QCoreApplication::translate(
                                    "TAtomicFile", "it belongs to another user in a folder where "
                                                   "only a file's owner may replace it; it is "
                                                   "left as it is"));
    if (markedUnchangeable(target))
        throw cannotWrite(name, QCoreApplication::translate(
                                    "TAtomicFile", "it is marked as a file that cannot be changed "
                                                   "(immutable or append-only); it is left as it "
                                                   "is"));
    if (existingMode)
        *existingMode = status.st_mode & 07777;
    return target;
}

} // namespace

QByteArray TAtomicFile::CheckTarget(const QString &fileName, TNamedBy namedBy) {
    return checkedTarget(fileName, namedBy);
}

TAtomicFile::TAtomicFile(const QString &fileName, TNamedBy namedBy)
    : name_(fileName), namedBy_(namedBy) {
    mode_t existingMode = 0;
    target_ = checkedTarget(name_, namedBy_, &existingMode);
    const QByteArray folder = FolderOf(target_);
    folderHold_ = TFolderHold::On(folder);
    const QByteArray base = target_.mid(folder.size());
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = TemporaryFileName(folder, base);
        // Registered before it exists, so that no signal finds the file there unregistered.
        removedOnSignal_ = std::make_unique<TRemovedOnSignal>(temporary_);
        // Created with the mode a new file gets (0666 less the umask), like the target would be.
        descriptor_ = ::open(temporary_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor_ < 0) {
            // Not ours: a file of that name that existed before must survive a signal.
            const int error = errno;
            removedOnSignal_.reset();
            if (error != EEXIST)
                throw systemError(name_, error);
        }
    }
    if (descriptor_ < 0)
        throw systemError(name_, EEXIST);
    struct stat status {};
    if (::fstat(descriptor_, &status) != 0)
        throw systemError(name_, errno);
    device_ = status.st_dev;
    inode_ = status.st_ino;
    // A file that is replaced keeps its permissions.
    if (existingMode != 0)
        ::fchmod(descriptor_, existingMode);
}

TAtomicFile::~TAtomicFile() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
    if (!committed_)
        ::unlink(temporary_.constData());
}

void TAtomicFile::Write(const QByteArray &data) {
    if (descriptor_ < 0)
        throw systemError(name_, EBADF);
    const char *next = data.constData();
    qsizetype left = data.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor_, next, std::size_t(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw systemError(name_, errno);
        }
        next += written;
        left -= written;
    }
}

void TAtomicFile::Close() {
    if (descriptor_ < 0)
        return;
    // Only a hint: where the system cannot start the writing now, Sync does it all.
    ::sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        throw systemError(name_, errno);
}

void TAtomicFile::Sync() {
    if (synced_)
        return;
    if (descriptor_ < 0) {
        descriptor_ = ::open(temporary_.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (descriptor_ < 0)
            throw systemError(name_, errno);
        struct stat status {};
        if (::fstat(descriptor_, &status) != 0)
            throw systemError(name_, errno);
        if (status.st_dev != device_ || status.st_ino != inode_)
            throw cannotWrite(name_, QCoreApplication::translate(
                                         "TAtomicFile", "it changed while it was being written"));
    }
    // A failure of the writing that Close began is reported here, to this descriptor too.
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        throw systemError(name_, errno);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        throw systemError(name_, errno);
    synced_ = true;
}

void TAtomicFile::CheckTargetAgain() const {
    if (checkedTarget(name_, namedBy_) != target_)
        throw cannotWrite(name_, QCoreApplication::translate(
                                     "TAtomicFile", "it changed while it was being written"));
}

void TAtomicFile::Commit() {
    Sync();
    // The target may have changed since the file was opened.
    CheckTargetAgain();
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        throw systemError(name_, errno);
    committed_ = true;
}
