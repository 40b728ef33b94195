#pragma once
// The simulation's own log. It writes to standard error until the program hands it a sink
// (the match program wires it to the framework log), so the simulation never depends on
// the layers above it.

#include <functional>
#include <string_view>

namespace Lockstep {

enum class LogLevel { Info, Warn, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel level, std::string_view message)>;

    static void Info(std::string_view message);
    static void Warn(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink; an empty function restores the default (standard error). Messages
    // reach the sink one at a time, from whichever thread logs them.
    static void SetSink(Sink sink);
};

}  // namespace Lockstep
