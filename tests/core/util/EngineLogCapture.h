/*
 * Registers itself as the engine's log handler when constructed and stores each message, already
 * formatted, until it is destroyed.
 */
#pragma once
// Collects what reaches the engine's log handler for the duration of a test.

#include <exception>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Format.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ILogHandler.h"

namespace UtilTest {

class EngineLogCapture final : public Engine::ILogHandler {
public:
    struct Line {
        Engine::LogType level;
        std::string text;
    };

    EngineLogCapture() { Engine::Debug::SetLogHandler(this); }
    // The handler is set to null, not to the one that was there before, so captures must not be
    // nested: an outer one receives nothing more once an inner one ends.
    ~EngineLogCapture() override { Engine::Debug::SetLogHandler(nullptr); }
    EngineLogCapture(const EngineLogCapture&) = delete;
    EngineLogCapture& operator=(const EngineLogCapture&) = delete;

    void LogFormat(Engine::LogType level, const Engine::Object*, std::string_view format,
                   std::span<const Base::FormatArg> args) override {
        // Formatted at once, because the format text and the arguments are views that need not
        // outlive the call.
        lines.push_back({level, Base::Format(format, args)});
    }
    void LogException(const std::exception& exception, const Engine::Object*) override {
        lines.push_back({Engine::LogType::Exception, exception.what()});
    }

    std::vector<std::string> Texts(Engine::LogType level) const {
        std::vector<std::string> texts;
        for (const Line& l : lines)
            if (l.level == level) texts.push_back(l.text);
        return texts;
    }

    std::vector<Line> lines;
};

}  // namespace UtilTest
