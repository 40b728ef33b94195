/*
 * Puts the prefix before a message and hands the line to the sink, or writes it to stderr when no
 * sink is set.
 */
#include "platform/rooms/internal/Logger.h"

#include <cstdio>

namespace Rooms::internal {

void Logger::Write(LogLevel level, std::string_view message) const {
    std::string line = _prefix + ": ";
    line.append(message);
    if (_sink) {
        _sink(level, line);
        return;
    }
    // Indexed by the level's value, so the order must match LogLevel.
    static constexpr const char* Levels[] = {"Info", "Warn", "Error"};
    line = std::string("[Rooms ") + Levels[static_cast<int>(level)] + "] " + line + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

}  // namespace Rooms::internal
