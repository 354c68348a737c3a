#include "AtomicFile.h"

#include "ExportError.h"
#include "FileName.h"

#include <QRandomGenerator>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

EExportError cannotWrite(const QString &name, const QString &reason) {
    return EExportError(QStringLiteral("Cannot write %1: %2").arg(DisplayFileName(name), reason));
}

EExportError systemError(const QString &name, int error) {
    return cannotWrite(name, qt_error_string(error));
}

QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode))
        return QStringLiteral("a character device");
    if (S_ISBLK(mode))
        return QStringLiteral("a block device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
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
            path = path.left(path.lastIndexOf('/') + 1) + link;
    }
    throw systemError(name, ELOOP);
}

// The target's end, refused when it is there and is no regular file; its mode when it is.
QByteArray checkedTarget(const QString &name, mode_t *existingMode = nullptr) {
    bool throughLink = false;
    const QByteArray target = followLinks(name, EncodeFileName(name), throughLink);
    struct stat status {};
    if (::stat(target.constData(), &status) != 0)
        return target; // nothing there yet, or a folder in the way the opening will name
    if (!S_ISREG(status.st_mode))
        throw cannotWrite(
            name, QStringLiteral("%1 %2, not a regular file; it is left as it is")
                      .arg(throughLink ? QStringLiteral("it leads to") : QStringLiteral("it is"),
                           kindOf(status.st_mode)));
    if (existingMode)
        *existingMode = status.st_mode & 07777;
    return target;
}

} // namespace

void TAtomicFile::CheckTarget(const QString &fileName) {
    checkedTarget(fileName);
}

TAtomicFile::TAtomicFile(const QString &fileName) : name_(fileName) {
    mode_t existingMode = 0;
    target_ = checkedTarget(name_, &existingMode);
    const QByteArray folder = target_.left(target_.lastIndexOf('/') + 1);
    const QByteArray base = target_.mid(target_.lastIndexOf('/') + 1);
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
        temporary_ = folder + '.' + base + ".dorvelle-" +
                     QByteArray::number(QRandomGenerator::global()->generate(), 36);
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

void TAtomicFile::Commit() {
    if (::fsync(descriptor_) != 0 && errno != EINVAL)
        throw systemError(name_, errno);
    const int closed = ::close(descriptor_);
    descriptor_ = -1;
    if (closed != 0)
        throw systemError(name_, errno);
    // The target may have changed since the file was opened.
    if (checkedTarget(name_) != target_)
        throw cannotWrite(name_, QStringLiteral("it changed while it was being written"));
    if (::rename(temporary_.constData(), target_.constData()) != 0)
        throw systemError(name_, errno);
    committed_ = true;
}
