#pragma once
// One event of the tagged logging layer (Varnok::Logging): what a logger hands its
// appenders.

#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "platform/base/Format.h"

namespace Varnok::Logging {

struct LogEvent {
    LogEvent(std::string tag, std::int32_t level, std::string message, std::vector<Base::FormatArg> args,
             std::exception_ptr exception)
        : Tag(std::move(tag)), Level(level), Message(std::move(message)), Args(std::move(args)),
          Exception(std::move(exception)) {}

    std::string Tag;
    std::int32_t Level;
    std::string Message;
    // The format arguments of Message; empty when there are none.
    std::vector<Base::FormatArg> Args;
    // What the event reports, or none.
    std::exception_ptr Exception;
};

}  // namespace Varnok::Logging
