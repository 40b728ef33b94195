/*
 * Skips formatting when there are no arguments, so braces in a plain message survive.
 */
#include "core/LogFormatter.h"

namespace Varnok::Logging {

std::string DefaultLogFormatter::Format(const LogEvent& event) const {
    if (event.Args.empty()) return event.Message;
    return Base::Format(event.Message, event.Args);
}

}  // namespace Varnok::Logging
