#pragma once
// The global log-handler slot and the logging conveniences that go through it.

#include <exception>
#include <string_view>

#include "platform/engine/ConsoleLogHandler.h"
#include "platform/engine/ILogHandler.h"

namespace Engine {

class Debug {
public:
    // The handler in the global slot (never nullptr; the console until someone sets one).
    static ILogHandler* logHandler();
    // Puts a handler in the slot (not owned; it must live as long as it is installed).
    // nullptr puts the console back.
    static void SetLogHandler(ILogHandler* handler);
    // The engine console, whatever handler is installed.
    static ConsoleLogHandler& console();

    // Through the current handler, with the message as the one argument of "{0}" (so braces
    // in the message are taken literally).
    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(const std::exception& exception, const Object* context = nullptr);
    // Logs what was thrown: a std::exception through LogException, anything else as an error.
    static void LogException(std::exception_ptr thrown, const Object* context = nullptr);

    // Straight to the console at level Log, bypassing the slot: the text, "\n\n", and the
    // native stack trace of the caller. The text is written literally.
    static void InternalLog(std::string_view text);
};

}  // namespace Engine
