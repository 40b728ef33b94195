#pragma once
// How an appender of the tagged logging layer turns an event into text.

#include <string>

#include "core/LogEvent.h"

namespace Varnok::Logging {

class ILogFormatter {
public:
    virtual ~ILogFormatter() = default;
    virtual std::string Format(const LogEvent& event) const = 0;
};

// The message formatted with the event's arguments (composite format), or the message
// unchanged when there are none. Tag, level and exception are not written.
class DefaultLogFormatter final : public ILogFormatter {
public:
    std::string Format(const LogEvent& event) const override;
};

}  // namespace Varnok::Logging
