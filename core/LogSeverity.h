#pragma once
// The level of a log message. The numbers are those of the engine's log-message kinds and
// are handed to the engine console unchanged. A smaller number is the more severe level,
// except Exception, which the level filters treat apart.

#include <cstdint>

#include "platform/engine/ILogHandler.h"

namespace Framework {

enum class LogSeverity : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

inline Engine::LogType ToLogType(LogSeverity level) { return static_cast<Engine::LogType>(level); }
inline LogSeverity ToLogSeverity(Engine::LogType type) { return static_cast<LogSeverity>(type); }

}  // namespace Framework
