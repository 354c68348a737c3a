#pragma once

#include "SignalCleanup.h"
#include "TemporaryFiles.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <sys/types.h>

// A file written in full beside its target and renamed into place on Commit, so that the
// target is either written completely or left as it was; the temporary file (TemporaryFiles.h)
// goes away on every failure, and on an interrupting signal (see SignalCleanup.h). The name's
// bytes are EncodeFileName's. A target that exists but is not a regular file (a folder, a pipe,
// a device, a socket) is refused: it is never replaced; so is a file that the folder's sticky
// bit keeps from being replaced, or one marked immutable or append-only. Every failure raises
// EExportError, "Cannot write NAME: REASON", with the system's own reason.
class TAtomicFile {
public:
    // Who named the target. The user's own name has its symbolic links followed as far as they
    // lead, so a link to a file keeps pointing at the new file, and a link to nothing gets its
    // file. A name the program made up follows no link: a link there is refused like any other
    // target that is not a regular file, so that nobody can plant one to have another file
    // replaced.
    enum class TNamedBy { User, Program };

    // Checks the target and opens the temporary file.
    explicit TAtomicFile(const QString &fileName, TNamedBy namedBy = TNamedBy::User);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    void Write(const QByteArray &data);
    // Sends the written data on its way to the disk and closes the temporary file, which then
    // waits for Commit without holding a file descriptor. Nothing can be written after it.
    void Close();
    // Waits until the disk has taken the written data, the file closed or not: the file is
    // opened again for that, and refused if it is no longer the file that was written.
    void Sync();
    // Raises what the constructor would if the target changed since it was checked.
    void CheckTargetAgain() const;
    // Puts the data on the disk, checks the target once more and renames the file into place.
    void Commit();

    // Raises what the constructor would for a target that is not a regular file, without
    // creating anything: for a check before a long drawing. Returns the file the name leads to
    // (for the user's name the end of its links), as the system's bytes.
    static QByteArray CheckTarget(const QString &fileName, TNamedBy namedBy = TNamedBy::User);

    const QString &FileName() const { return name_; }

private:
    QString name_;
    TNamedBy namedBy_;
    QByteArray target_;    // for the user's name the end of its symbolic links
    QByteArray temporary_; // beside it
    int descriptor_ = -1;
    dev_t device_ = 0; // the temporary file's, to know it when it is opened again
    ino_t inode_ = 0;
    bool synced_ = false;
    bool committed_ = false;
    std::shared_ptr<TFolderHold> folderHold_;
    std::unique_ptr<TRemovedOnSignal> removedOnSignal_;
};
