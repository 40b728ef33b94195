#pragma once
// SimulationLog: where the simulation's log goes while the program runs. Verbose: every
// message to the stream, with its level ("sim warn: ..."); quiet: the messages are only
// counted, so the output stays the match's own. The default sink comes back on destruction.

#include <cstdint>
#include <mutex>
#include <ostream>

namespace MatchApp {

class SimulationLog {
public:
    SimulationLog(std::ostream& out, bool verbose);
    ~SimulationLog();
    SimulationLog(const SimulationLog&) = delete;
    SimulationLog& operator=(const SimulationLog&) = delete;

    int64_t Warnings() const;
    int64_t Errors() const;

private:
    std::ostream& _out;
    bool _verbose;
    mutable std::mutex _mutex;
    int64_t _warnings = 0;
    int64_t _errors = 0;
};

}  // namespace MatchApp
