#pragma once

#include <QByteArray>
#include <memory>

// The temporary files the program writes beside their targets. Each is hidden and carries the
// program's mark: ".NAME.dorvelle-" and ten small letters or digits, NAME being the target's own
// name, cut short where the whole would be longer than the folder takes.

// A new name for a temporary file of the target `targetName` in the folder (empty for the
// current folder, otherwise ending in '/'), the folder included.
QByteArray TemporaryFileName(const QByteArray &folder, const QByteArray &targetName);

// Whether a name in a folder is one TemporaryFileName makes.
bool IsTemporaryFileName(const QByteArray &name);

// The program's hold on a folder while it has temporary files there, taken before the first is
// made and kept until the last is gone. Every run of the program holds the folder shared, so a
// run that finds it can hold the folder alone knows that each marked temporary file of its user
// there was left by a run that was killed (SIGKILL leaves no time to remove anything): it
// removes them before it writes. A folder that cannot be held (it cannot be read, or its file
// system has no locks) is written without a hold, and nothing is removed there.
class TFolderHold {
public:
    // The hold on the folder, shared by everything in this process that writes there, on any
    // thread.
    static std::shared_ptr<TFolderHold> On(const QByteArray &folder);

    explicit TFolderHold(const QByteArray &folder);
    ~TFolderHold();
    TFolderHold(const TFolderHold &) = delete;
    TFolderHold &operator=(const TFolderHold &) = delete;

private:
    void removeAbandonedTemporaries() const;

    int descriptor_ = -1;
};
