#include "SignalCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The handler may run at any moment, on any thread: it reads only fixed buffers whose state
// says they hold a whole name.
enum SlotState : int { Free, Filling, Ready };
constexpr int SlotCount = 16;
std::atomic<int> states[SlotCount];
char names[SlotCount][PATH_MAX];

const int handledSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void removeAndEnd(int signal) {
    for (int i = 0; i < SlotCount; ++i)
        if (states[i].load() == Ready)
            ::unlink(names[i]);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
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

TRemovedOnSignal::TRemovedOnSignal(const QByteArray &fileName) {
    if (fileName.isEmpty() || fileName.size() >= PATH_MAX || fileName.contains('\0'))
        return;
    for (int i = 0; i < SlotCount; ++i) {
        int expected = Free;
        if (states[i].compare_exchange_strong(expected, Filling)) {
            std::memcpy(names[i], fileName.constData(), std::size_t(fileName.size()) + 1);
            states[i].store(Ready);
            slot_ = i;
            return;
        }
    }
}

TRemovedOnSignal::~TRemovedOnSignal() {
    if (slot_ >= 0)
        states[slot_].store(Free);
}
