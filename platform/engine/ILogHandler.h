#pragma once
// The engine's log-handler interface. Everything the engine reports, and everything code
// reports through Debug, goes to the handler in the global slot (Debug::logHandler).

#include <exception>
#include <span>
#include <string_view>

#include "platform/base/Format.h"

namespace Engine {

class Object;

// Numbered as the engine's log-message kinds.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

class ILogHandler {
public:
    virtual ~ILogHandler() = default;
    // A message: a composite format ("{0}") with its arguments. `context` is the object the
    // message is about, or nullptr; it is valid for the duration of the call only.
    virtual void LogFormat(LogType level, const Object* context, std::string_view format,
                           std::span<const Base::FormatArg> args) = 0;
    // An exception; a Base::Exception carries its type name, inner exception and trace.
    virtual void LogException(const std::exception& exception, const Object* context) = 0;
};

}  // namespace Engine
