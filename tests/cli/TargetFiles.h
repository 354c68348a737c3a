#pragma once

// What the program leaves at its targets, looked at without following links.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>

inline QByteArray bytesOf(const QString &path) {
    return QFile::encodeName(path);
}

// The type of what is at the path, its links not followed; 0 when nothing is there.
inline mode_t typeAt(const QByteArray &path) {
    struct stat status {};
    return ::lstat(path.constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

inline QByteArray contents(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString &path, const QByteArray &data) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(data);
}

// A mount of the test's own on `target`, undone at the end, for a fault that needs one; mounting
// needs the right to (root), and where it is refused Mounted() is false and Why() says why.
class TMount {
public:
    TMount(const QByteArray &source, const QString &target, const char *type, unsigned long flags,
           const char *options = nullptr)
        : target_(bytesOf(target)) {
        mounted_ = ::mount(source.constData(), target_.constData(), type, flags, options) == 0;
        if (!mounted_)
            why_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ~TMount() {
        if (mounted_)
            ::umount(target_.constData());
    }
    TMount(const TMount &) = delete;
    TMount &operator=(const TMount &) = delete;
    bool Mounted() const { return mounted_; }
    QString Why() const { return why_; }

private:
    QByteArray target_;
    bool mounted_ = false;
    QString why_;
};

// A small file system of its own, full after a few tens of kilobytes.
class TSmallDisk : public TMount {
public:
    explicit TSmallDisk(const QString &path)
        : TMount("tmpfs", path, "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") {}
};
