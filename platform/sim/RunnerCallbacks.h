#pragma once
// RunnerCallbacks: what a runner tells the game about the session's life. Every method does
// nothing unless overridden; all are called on the thread that runs the match, from inside
// Start, Update, Step and Shutdown.

#include <cstdint>

namespace Lockstep {

class FrameBase;
class Runner;
struct ChecksumMismatch;

class RunnerCallbacks {
public:
    virtual ~RunnerCallbacks() = default;

    // The first frame is made and every system's OnInit has run: the game sends its local
    // players' data now.
    virtual void OnGameStarted(Runner& runner) { (void)runner; }
    // A frame was simulated (verified or predicted, see FrameBase::IsVerified) and its
    // events delivered.
    virtual void OnTickSimulated(Runner& runner, const FrameBase& frame) {
        (void)runner;
        (void)frame;
    }
    // Another peer's verified frame of a tick has another checksum than ours.
    virtual void OnChecksumError(Runner& runner, const ChecksumMismatch& mismatch) {
        (void)runner;
        (void)mismatch;
    }
    // A tick's verified frame was delivered: each non-synced event that a simulation of the
    // tick delivered (by event id and hash) is confirmed when the verified simulation raised
    // it too, else cancelled.
    virtual void OnEventConfirmed(Runner& runner, int32_t tick, int32_t id, int32_t hash) {
        (void)runner;
        (void)tick;
        (void)id;
        (void)hash;
    }
    virtual void OnEventCancelled(Runner& runner, int32_t tick, int32_t id, int32_t hash) {
        (void)runner;
        (void)tick;
        (void)id;
        (void)hash;
    }
    // The runner was shut down; its frames are gone.
    virtual void OnGameDestroyed(Runner& runner) { (void)runner; }
};

}  // namespace Lockstep
