#pragma once

// A folder on a file system of its own, a small tmpfs, filled to the last byte: where a full
// disk is the fault under test. Mounting needs the right to mount (root); where it is not
// allowed, Mounted() is false and Reason() says why, for the test to skip with.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>

class SmallDisk {
public:
    explicit SmallDisk(const QString &folder, int kilobytes = 64) : folder_(folder) {
        QDir().mkpath(folder_);
        QProcess mount;
        mount.start(QStringLiteral("mount"),
                    {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                     QStringLiteral("size=%1k,mode=1777").arg(kilobytes), QStringLiteral("tmpfs"),
                     folder_});
        if (!mount.waitForFinished() || mount.exitCode() != 0) {
            reason_ = QStringLiteral("a small tmpfs cannot be mounted here (%1)")
                          .arg(QString::fromLocal8Bit(mount.readAllStandardError()).trimmed() +
                               mount.errorString());
            return;
        }
        mounted_ = true;
        // Full: a file takes every byte there is.
        QFile filler(QDir(folder_).filePath(QStringLiteral("filler")));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            for (const qsizetype size : {4096, 512, 1}) {
                const QByteArray block(size, 'x');
                while (filler.write(block) == block.size()) {
                }
            }
    }
    ~SmallDisk() {
        if (mounted_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), folder_});
    }
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool Mounted() const { return mounted_; }
    const QString &Reason() const { return reason_; }
    const QString &Folder() const { return folder_; }

private:
    QString folder_;
    QString reason_;
    bool mounted_ = false;
};
