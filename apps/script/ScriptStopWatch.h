#pragma once
// ScriptStopWatch: how cellblock-script stops on SIGINT or SIGTERM. A script runs as one call
// with no frame to stop at between, and may never end by itself (an endless loop): while a
// watch is alive, a thread of its own waits for the stop request (Base::StopRequest, which
// the watch holds) and then ends the process at once: what standard output holds is
// flushed, "cellblock-script: stopped by SIGINT" (or SIGTERM) goes to standard error, and the
// exit code is 130 (or 143). A run that ends first ends the watch.

#include <condition_variable>
#include <mutex>
#include <ostream>
#include <thread>

#include "platform/base/StopRequest.h"

namespace ScriptApp {

class ScriptStopWatch {
public:
    ScriptStopWatch(std::ostream& out, std::ostream& err);
    ~ScriptStopWatch();
    ScriptStopWatch(const ScriptStopWatch&) = delete;
    ScriptStopWatch& operator=(const ScriptStopWatch&) = delete;

private:
    void Watch();

    std::ostream& _out;
    std::ostream& _err;
    Base::StopRequest _stop;
    std::mutex _mutex;
    std::condition_variable _ended;
    bool _done = false;
    std::thread _thread;
};

}  // namespace ScriptApp
