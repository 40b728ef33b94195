#pragma once
// StopRequest: how a program that runs frames or ticks learns that SIGINT or SIGTERM asked it
// to stop. While one is alive the two signals no longer end the process: the first one is
// recorded in a process-wide flag (cleared when a StopRequest is made: a new run), which the program's loop reads between two frames (or
// ticks) to end the run as a finished run ends, for the part played, and exit with
// ExitCode (128 + the signal: 130 for SIGINT, 143 for SIGTERM). A second signal, when the
// program has not stopped after the first, ends the process as the signal does by default.
// The calling thread (the program's main thread, made before its other threads) takes the
// two signals even when the process was started with them blocked; one that was already
// pending arrives then. The destructor puts the handlers and the thread's signal mask that
// were there before back; the recorded signal stays.
//
//   Base::StopRequest stop;
//   while (!done && !Base::StopRequest::Requested()) Step();
//   if (Base::StopRequest::Requested()) return Base::StopRequest::ExitCode();
//
// (A server that only waits for the signal uses StopSignals instead.)

#include <csignal>

namespace Base {

class StopRequest {
public:
    StopRequest();
    ~StopRequest();
    StopRequest(const StopRequest&) = delete;
    StopRequest& operator=(const StopRequest&) = delete;

    // The signal that asked to stop (SIGINT or SIGTERM); 0 while none has.
    static int Signal();
    static bool Requested() { return Signal() != 0; }
    // 128 plus the signal; 0 while none has asked.
    static int ExitCode();
    // "SIGINT" or "SIGTERM"; "" for 0 or another number.
    static const char* SignalName(int signal);

private:
    struct sigaction _previousInt {};
    struct sigaction _previousTerm {};
    sigset_t _previousMask{};
};

}  // namespace Base
