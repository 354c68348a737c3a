#include "TemporaryFiles.h"

#include "FileName.h"

#include <QRandomGenerator>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char Mark[] = ".dorvelle-";
constexpr qsizetype MarkSize = sizeof(Mark) - 1;
constexpr qsizetype TailSize = 10;
constexpr char TailCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyz";

// The longest name the folder takes.
qsizetype longestName(const QByteArray &folder) {
    const long longest = ::pathconf(OpenableFolder(folder), _PC_NAME_MAX);
    return longest > 0 ? qsizetype(longest) : qsizetype(NAME_MAX);
}

// A hold taken in turns: a run that is removing what killed runs left holds the folder alone
// for a moment. A run that cannot have the folder within a few seconds (another that holds it
// alone was stopped) goes on without.
bool takeShared(int descriptor) {
    for (int attempt = 0; attempt < 300; ++attempt) {
        if (::flock(descriptor, LOCK_SH | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        QThread::msleep(10);
    }
    return false;
}

} // namespace

QByteArray TemporaryFileName(const QByteArray &folder, const QByteArray &targetName) {
    const qsizetype room = longestName(folder) - 1 - MarkSize - TailSize;
    QByteArray name = folder + '.' + targetName.left(std::max<qsizetype>(room, 1)) + Mark;
    for (qsizetype i = 0; i < TailSize; ++i)
        name +=
            TailCharacters[QRandomGenerator::global()->bounded(int(sizeof(TailCharacters) - 1))];
    return name;
}

bool IsTemporaryFileName(const QByteArray &name) {
    const qsizetype mark = name.lastIndexOf(Mark);
    if (!name.startsWith('.') || mark < 2 || name.size() != mark + MarkSize + TailSize)
        return false;
    for (qsizetype i = mark + MarkSize; i < name.size(); ++i)
        if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'z')))
            return false;
    return true;
}

std::shared_ptr<TFolderHold> TFolderHold::On(const QByteArray &folder) {
    static std::mutex mutex;
    static std::map<QByteArray, std::weak_ptr<TFolderHold>> holds;
    const std::lock_guard lock(mutex);
    std::weak_ptr<TFolderHold> &known = holds[folder];
    std::shared_ptr<TFolderHold> hold = known.lock();
    if (!hold) {
        hold = std::make_shared<TFolderHold>(folder);
        known = hold;
    }
    return hold;
}

TFolderHold::TFolderHold(const QByteArray &folder) {
    descriptor_ = ::open(OpenableFolder(folder), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0)
        return;
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) == 0)
        removeAbandonedTemporaries();
    // From alone to shared: another run may hold the folder alone in between, when this one has
    // no temporary file there yet.
    if (!takeShared(descriptor_)) {
        ::close(descriptor_);
        descriptor_ = -1;
    }
}

TFolderHold::~TFolderHold() {
    if (descriptor_ >= 0)
        ::close(descriptor_);
}

void TFolderHold::removeAbandonedTemporaries() const {
    const int listing = ::openat(descriptor_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0)
        return;
    DIR *dir = ::fdopendir(listing);
    if (!dir) {
        ::close(listing);
        return;
    }
    while (const dirent *entry = ::readdir(dir)) {
        if (!IsTemporaryFileName(QByteArray(entry->d_name)))
            continue;
        struct stat status {};
        if (::fstatat(descriptor_, entry->d_name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(status.st_mode) && status.st_uid == ::geteuid())
            ::unlinkat(descriptor_, entry->d_name, 0);
    }
    ::closedir(dir);
}
