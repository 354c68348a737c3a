#pragma once

#include <QByteArray>

// Temporary files that an interrupted program removes. Once RemoveTemporaryFilesOnSignals has
// run, SIGINT, SIGTERM or SIGHUP first removes every file registered at that moment, however
// many there are, and then ends the program as the signal would have ended it without a handler.
void RemoveTemporaryFilesOnSignals();

// Keeps those signals from the calling thread, so that another takes them: for a thread that only
// writes into files made on another, which then never has a file half made when they come.
void LeaveCleanupSignalsToOtherThreads();

// Registers a file, by the bytes of its name, for as long as the object lives.
class TRemovedOnSignal {
public:
    explicit TRemovedOnSignal(const QByteArray &fileName);
    ~TRemovedOnSignal();
    TRemovedOnSignal(const TRemovedOnSignal &) = delete;
    TRemovedOnSignal &operator=(const TRemovedOnSignal &) = delete;

    struct TEntry;

private:
    TEntry *entry_ = nullptr;
};
