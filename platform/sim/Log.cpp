/*
 * Passes each message to the installed sink, or writes it to standard error when there is none.
 * One process-wide holder keeps the sink and its lock, and logging and replacing the sink both
 * take that lock.
 */
#include "platform/sim/Log.h"

#include <cstdio>
#include <mutex>
#include <string>

namespace Lockstep {
namespace {

struct SinkHolder {
    std::recursive_mutex Lock;  // a sink may itself log
    Log::Sink Sink;
};

SinkHolder& Holder() {
    // Built on first use, so code that logs during static initialization finds it ready.
    static SinkHolder holder;
    return holder;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "Info";
        case LogLevel::Warn: return "Warn";
        case LogLevel::Error: return "Error";
    }
    return "?";
}

}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warn(std::string_view message) { Write(LogLevel::Warn, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    SinkHolder& holder = Holder();
    // Held while the sink runs, so SetSink on another thread waits until the call in progress has
    // ended.
    std::lock_guard<std::recursive_mutex> guard(holder.Lock);
    if (holder.Sink) {
        holder.Sink(level, message);
        return;
    }
    std::string line = std::string("[Lockstep ") + LevelName(level) + "] ";
    line.append(message);
    line.push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

void Log::SetSink(Sink sink) {
    SinkHolder& holder = Holder();
    std::lock_guard<std::recursive_mutex> guard(holder.Lock);
    holder.Sink = std::move(sink);
}

}  // namespace Lockstep
