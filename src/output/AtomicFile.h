#pragma once

#include "SignalCleanup.h"

#include <QByteArray>
#include <QString>
#include <memory>

// A file written in full beside its target and renamed into place on Commit, so that the
// target is either written completely or left as it was; the temporary file goes away on
// every failure, and on an interrupting signal (see SignalCleanup.h). The name's bytes are
// EncodeFileName's. Symbolic links are followed as far as they lead, so a link to a file
// keeps pointing at the new file, and a link to nothing gets its file. A target that exists
// but is not a regular file (a folder, a pipe, a device, a socket) is refused: it is never
// replaced. Every failure raises EExportError, "Cannot write NAME: REASON", with the system's
// own reason.
class TAtomicFile {
public:
    // Checks the target and opens the temporary file.
    explicit TAtomicFile(const QString &fileName);
    ~TAtomicFile();
    TAtomicFile(const TAtomicFile &) = delete;
    TAtomicFile &operator=(const TAtomicFile &) = delete;

    void Write(const QByteArray &data);
    // Puts the written data on the disk and renames the file into place, checking the target
    // once more just before.
    void Commit();

    // Raises what the constructor would for a target that is not a regular file, without
    // creating anything: for a check before a long drawing.
    static void CheckTarget(const QString &fileName);

private:
    QString name_;
    QByteArray target_;    // the end of the target's symbolic links
    QByteArray temporary_; // beside it
    int descriptor_ = -1;
    bool committed_ = false;
    std::unique_ptr<TRemovedOnSignal> removedOnSignal_;
};
