#include "platform/base/StopRequest.h"

#include <pthread.h>

#include <atomic>

namespace Base {
namespace {

// Written by the signal handler: a lock-free atomic, constant-initialised.
std::atomic<int>& StopRequestSignal() {
    static std::atomic<int> signal{0};
    static_assert(std::atomic<int>::is_always_lock_free);
    return signal;
}

void OnStopSignal(int signal) {
    int none = 0;
    if (StopRequestSignal().compare_exchange_strong(none, signal)) return;
    // Asked again while the first request is still being served: the signal's own action.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void InstallStopHandler(int signal, struct sigaction& previous) {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Calls a signal interrupts go on: the loop reads the flag after them.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, &previous);
}

}  // namespace

StopRequest::StopRequest() {
    StopRequestSignal().store(0);
    InstallStopHandler(SIGINT, _previousInt);
    InstallStopHandler(SIGTERM, _previousTerm);
    sigset_t both;
    sigemptyset(&both);
    sigaddset(&both, SIGINT);
    sigaddset(&both, SIGTERM);
    pthread_sigmask(SIG_UNBLOCK, &both, &_previousMask);
}

StopRequest::~StopRequest() {
    pthread_sigmask(SIG_SETMASK, &_previousMask, nullptr);
    sigaction(SIGINT, &_previousInt, nullptr);
    sigaction(SIGTERM, &_previousTerm, nullptr);
}

int StopRequest::Signal() { return StopRequestSignal().load(); }

int StopRequest::ExitCode() {
    const int signal = Signal();
    return signal == 0 ? 0 : 128 + signal;
}

const char* StopRequest::SignalName(int signal) {
    switch (signal) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        default: return "";
    }
}

}  // namespace Base
