#pragma once
// A fresh log front and engine runtime for each test, a logger that keeps what reaches it,
// and frames to inject as stack traces.

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Log.h"
#include "core/Logger.h"
#include "core/internal/LogState.h"
#include "platform/base/StackTrace.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Profiler.h"
#include "platform/engine/Runtime.h"

namespace LogTests {

// Keeps every message and context property it is given. Thread-safe.
class RecordingLogger : public Framework::Logger {
public:
    struct Entry {
        Framework::LogSeverity level;
        std::string message;
        std::optional<std::string> stacktrace;
        const Engine::Object* context;
    };

    explicit RecordingLogger(Framework::LogSeverity filter = Framework::LogSeverity::Log, bool stacktraces = false)
        : _filter(filter), _showStacktrace(stacktraces) {}

    bool logEnabled() const override { return _enabled; }
    void SetLogEnabled(bool value) override { _enabled = value; }
    Framework::LogSeverity filterLogType() const override { return _filter; }
    void SetFilterLogType(Framework::LogSeverity value) override { _filter = value; }
    bool showStacktrace() const override { return _showStacktrace; }
    void SetShowStacktrace(bool value) override { _showStacktrace = value; }
    Framework::LogSeverity filterStacktraceLogType() const override { return _stacktraceFilter; }
    void SetFilterStacktraceLogType(Framework::LogSeverity value) override { _stacktraceFilter = value; }

    // Keeps only what its own level filter lets through (as a writing logger would); every
    // call is counted.
    void Log(Framework::LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override {
        std::lock_guard guard(_lock);
        ++calls;
        if (!IsLogTypeAllowed(level)) return;
        entries.push_back({level, message, stacktrace ? std::optional<std::string>(*stacktrace) : std::nullopt, context});
    }
    void LogException(const std::exception& e, const Engine::Object*) override {
        std::lock_guard guard(_lock);
        exceptions.push_back(e.what());
    }
    void AddContextProperty(const std::string& key, const Base::FormatArg& value) override {
        std::lock_guard guard(_lock);
        properties.push_back(key + "=" + value.ToString());
    }

    std::vector<std::string> Messages() const {
        std::lock_guard guard(_lock);
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.message);
        return out;
    }
    // How many kept messages contain the text.
    int Count(const std::string& text) const {
        std::lock_guard guard(_lock);
        int n = 0;
        for (const Entry& e : entries) n += e.message.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    mutable std::mutex _lock;
    int calls = 0;
    std::vector<Entry> entries;
    std::vector<std::string> exceptions;
    std::vector<std::string> properties;

private:
    bool _enabled = true;
    Framework::LogSeverity _filter;
    bool _showStacktrace;
    Framework::LogSeverity _stacktraceFilter = Framework::LogSeverity::Log;
};

// A fresh log front with a new recording logger registered (the calling thread becomes the
// main one); reset the front with Framework::Internal::ResetLogForTests when done.
inline std::shared_ptr<RecordingLogger> RecordLog() {
    Framework::Internal::ResetLogForTests();
    auto logger = std::make_shared<RecordingLogger>();
    Framework::Log::Initialize(nullptr, {logger});
    return logger;
}

// A frame of a method of a type ("Game.Player", "Hit").
inline Base::StackFrame Frame(const std::string& ns, const std::string& type, const std::string& method,
                              std::vector<Base::StackFrameParam> params = {}, std::string file = {}, int line = 0) {
    Base::StackFrame f;
    f.methodName = method;
    f.typeNamespace = ns;
    f.typeName = type;
    f.typeFullName = type.empty() ? std::string() : (ns.empty() ? type : ns + "." + type);
    f.params = std::move(params);
    f.file = std::move(file);
    f.line = line;
    return f;
}

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::Internal::ResetLogForTests();
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Base::StackTrace::ResetProvider();
        Engine::Debug::console().ClearRecords();
    }
    void TearDown() override {
        Base::StackTrace::ResetProvider();
        Engine::Runtime::Reset();
        Framework::Internal::ResetLogForTests();
    }

    // A recording logger registered with Initialize (the test thread becomes the main one).
    std::shared_ptr<RecordingLogger> InitializeWithRecorder(Framework::LogSeverity filter = Framework::LogSeverity::Log,
                                                            bool stacktraces = false) {
        auto logger = std::make_shared<RecordingLogger>(filter, stacktraces);
        Framework::Log::Initialize(nullptr, {logger});
        return logger;
    }

    // Makes the stack traces of the current position (and of exceptions made from now on)
    // these frames.
    static void InjectFrames(std::vector<Base::StackFrame> frames) {
        Base::StackTrace::SetProvider([frames] { return frames; });
    }

    void Step() {
        clock->Advance(0.25);
        Engine::Runtime::RunFrame();
    }

    std::shared_ptr<Engine::ManualClock> clock;
};

}  // namespace LogTests
