/*
 * Polls for a stop on a thread of its own from construction until destruction, which sets a flag
 * under the mutex and wakes the thread before joining it.
 */
#include "apps/script/ScriptStopWatch.h"

#include <chrono>
#include <cstdlib>

namespace ScriptApp {
namespace {

// How often the watch looks at the stop request.
constexpr std::chrono::milliseconds kScriptStopLook{10};

}  // namespace

// The header declares the thread last, so the mutex, condition variable and flag it uses exist
// before Watch can run.
ScriptStopWatch::ScriptStopWatch(std::ostream& out, std::ostream& err) : _out(out), _err(err), _thread([this] { Watch(); }) {}

ScriptStopWatch::~ScriptStopWatch() {
    {
        std::lock_guard lock(_mutex);
        _done = true;
    }
    _ended.notify_one();
    _thread.join();
}

void ScriptStopWatch::Watch() {
    std::unique_lock lock(_mutex);
    while (!_ended.wait_for(lock, kScriptStopLook, [this] { return _done; })) {
        const int signal = Base::StopRequest::Signal();
        if (signal == 0) continue;
        _out.flush();
        _err << "cellblock-script: stopped by " << Base::StopRequest::SignalName(signal) << '\n';
        _err.flush();
        // _Exit runs no destructors and flushes no streams, which is why both streams are flushed
        // by hand first.
        std::_Exit(Base::StopRequest::ExitCode());
    }
}

}  // namespace ScriptApp
