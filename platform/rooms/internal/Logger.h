#pragma once
// A log line through a settings' sink, or to standard error when there is none.

#include <string>
#include <string_view>
#include <utility>

#include "platform/rooms/RoomLog.h"

namespace Rooms::internal {

class Logger {
public:
    Logger(LogSink sink, std::string prefix) : _sink(std::move(sink)), _prefix(std::move(prefix)) {}

    void Info(std::string_view message) const { Write(LogLevel::Info, message); }
    void Warn(std::string_view message) const { Write(LogLevel::Warn, message); }
    void Error(std::string_view message) const { Write(LogLevel::Error, message); }
    void Write(LogLevel level, std::string_view message) const;

private:
    LogSink _sink;
    std::string _prefix;
};

}  // namespace Rooms::internal
