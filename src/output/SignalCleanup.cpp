#include "SignalCleanup.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <pthread.h>
#include <unistd.h>

namespace {

// The handler may run at any moment, on any thread: it walks a list that only ever grows at its
// head, and reads only names whose entry says they are whole. An entry that is let go stays in
// the list for the next name that fits it, so the list is as long as the most files registered
// at once.
enum EntryState : int { Free, Filling, Ready };

} // namespace

struct TRemovedOnSignal::TEntry {
    std::atomic<int> State{Filling};
    std::size_t Capacity = 0;
    char *Name = nullptr;
    TEntry *Next = nullptr; // set before the entry is published, never changed after
};

namespace {

using TEntry = TRemovedOnSignal::TEntry;

std::atomic<TEntry *> entries{nullptr};

const int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeAndEnd(int signal) {
    for (TEntry *entry = entries.load(); entry; entry = entry->Next)
        if (entry->State.load() == Ready)
            ::unlink(entry->Name);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// A free entry with room for `size` bytes, taken; nullptr when there is none.
TEntry *takeFreeEntry(std::size_t size) {
    for (TEntry *entry = entries.load(); entry; entry = entry->Next) {
        if (entry->Capacity < size)
            continue;
        int expected = Free;
        if (entry->State.compare_exchange_strong(expected, Filling))
            return entry;
    }
    return nullptr;
}

TEntry *newEntry(std::size_t size) {
    // Room for most names, so that an entry let go fits the next one.
    constexpr std::size_t CommonSize = 256;
    auto *entry = new TEntry;
    entry->Capacity = std::max(size, CommonSize);
    entry->Name = new char[entry->Capacity];
    entry->Next = entries.load();
    while (!entries.compare_exchange_weak(entry->Next, entry)) {
    }
    return entry;
}

} // namespace

void RemoveTemporaryFilesOnSignals() {
    struct sigaction action {};
    action.sa_handler = removeAndEnd;
    sigemptyset(&action.sa_mask);
    for (const int signal : handledSignals)
        sigaddset(&action.sa_mask, signal);
    for (const int signal : handledSignals) {
        struct sigaction previous {};
        // A signal the caller chose to ignore stays ignored (a program started with nohup).
        if (sigaction(signal, nullptr, &previous) == 0 && previous.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

void LeaveCleanupSignalsToOtherThreads() {
    sigset_t handled;
    sigemptyset(&handled);
    for (const int signal : handledSignals)
        sigaddset(&handled, signal);
    pthread_sigmask(SIG_BLOCK, &handled, nullptr);
}

TRemovedOnSignal::TRemovedOnSignal(const QByteArray &fileName) {
    if (fileName.isEmpty() || fileName.size() >= PATH_MAX || fileName.contains('\0'))
        return;
    const std::size_t size = std::size_t(fileName.size()) + 1;
    TEntry *entry = takeFreeEntry(size);
    if (!entry)
        entry = newEntry(size);
    std::memcpy(entry->Name, fileName.constData(), size);
    entry->State.store(Ready);
    entry_ = entry;
}

TRemovedOnSignal::~TRemovedOnSignal() {
    if (entry_)
        entry_->State.store(Free);
}
