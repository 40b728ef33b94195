#pragma once
// Where the room service's server and client write their log lines. Each server and client
// takes a sink in its settings; without one, lines go to standard error. A sink is called
// from the service's network thread as well as from the caller's.

#include <functional>
#include <string_view>

namespace Rooms {

enum class LogLevel { Info, Warn, Error };

using LogSink = std::function<void(LogLevel level, std::string_view message)>;

}  // namespace Rooms
