/*
 * Installs itself as the simulation's log sink for as long as it lives, counting warnings and
 * errors and printing messages when verbose. Info messages are never counted. The sink and both
 * counter readers take the same mutex.
 */
#include "apps/match/SimulationLog.h"

#include <string_view>

#include "platform/sim/Log.h"

namespace MatchApp {
namespace {

std::string_view LevelName(Lockstep::LogLevel level) {
    switch (level) {
        case Lockstep::LogLevel::Warn:
            return "warn";
        case Lockstep::LogLevel::Error:
            return "error";
        case Lockstep::LogLevel::Info:
            break;
    }
    return "info";
}

}  // namespace

SimulationLog::SimulationLog(std::ostream& out, bool verbose) : _out(out), _verbose(verbose) {
    // The sink keeps `this`, so the object must stay where it is and the destructor must remove
    // the sink before the members go.
    Lockstep::Log::SetSink([this](Lockstep::LogLevel level, std::string_view message) {
        // Held over the write as well, so messages from two threads do not mix within a line.
        const std::lock_guard lock(_mutex);
        _warnings += level == Lockstep::LogLevel::Warn ? 1 : 0;
        _errors += level == Lockstep::LogLevel::Error ? 1 : 0;
        if (_verbose) {
            _out << "sim " << LevelName(level) << ": " << message << '\n';
        }
    });
}

SimulationLog::~SimulationLog() { Lockstep::Log::SetSink(nullptr); }

int64_t SimulationLog::Warnings() const {
    const std::lock_guard lock(_mutex);
    return _warnings;
}

int64_t SimulationLog::Errors() const {
    const std::lock_guard lock(_mutex);
    return _errors;
}

}  // namespace MatchApp
