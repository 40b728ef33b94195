#pragma once
// A logger that shows errors and exceptions to a tester in an on-screen pop-up, one at a
// time, with the answers fix, share, whitelist and close. Nothing creates one by itself: a
// build that wants the pop-up makes one with the component that hosts its display routine
// and registers it with the log front.
//
//   auto popup = std::make_shared<ExceptionLogger>(hostBehaviour);
//   Log::AddLogger(popup);
//
// An error is queued unless an earlier one of the same id (its stack trace) was answered
// share or close. Once per frame the routine shows the oldest waiting error when none is on
// screen (title, message with colour tags removed, the first 15 lines of the stack trace
// each after "> ", the message scrolled to its top) and takes the touch hub's input lock
// "ExceptionLogger"; an answer closes it and gives the lock back:
// - fix: the waiting errors of its id are dropped; a later one of the id shows again;
// - share: the message, "\n\n" and the stack trace go to the clipboard, the waiting ones of
//   its id are dropped and the id is never shown again;
// - whitelist: closed only, the waiting ones stay;
// - close: nothing more is shown in this run (errors are still collected).
// The counter shows the number of errors on screen and waiting, only when over one.
//
// The log front calls it on any thread: its lists are guarded by one lock, and the view is
// touched on the main thread only (the thread that made it), where a counter change from
// another thread shows on the next frame.

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/Logger.h"
#include "framework/app/exceptions/ExceptionLoggerUI.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Behaviour;
}

namespace Framework {

class ExceptionLogger : public Logger {
public:
    static constexpr const char* InputLockId = "ExceptionLogger";
    static constexpr int StacktraceLines = 15;

    enum class UserAnswer : std::int32_t { fix = 0, share = 1, whitelist = 2, close = 3 };

    struct ErrorInfo {
        ErrorInfo(LogSeverity type, const std::string& message, const std::string& stacktrace);
        LogSeverity type;
        // Without colour tags.
        std::string message;
        std::string stacktrace;
        // Base64 of the stack trace's UTF-8 bytes.
        std::string errorID;
        UserAnswer anwser = UserAnswer::fix;
    };

    explicit ExceptionLogger(Engine::Behaviour* host);
    ~ExceptionLogger() override;

    // Fixed: enabled, errors, stack traces shown from errors on; setters ignore the value.
    bool logEnabled() const override { return true; }
    void SetLogEnabled(bool) override {}
    LogSeverity filterLogType() const override { return LogSeverity::Error; }
    void SetFilterLogType(LogSeverity) override {}
    bool showStacktrace() const override { return true; }
    void SetShowStacktrace(bool) override {}
    LogSeverity filterStacktraceLogType() const override { return LogSeverity::Error; }
    void SetFilterStacktraceLogType(LogSeverity) override {}

    // Errors and exceptions only.
    void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
             const std::string* stacktrace) override;
    void LogException(const std::exception& exception, const Engine::Object* context) override;

    // The message with every colour tag removed.
    static std::string RemoveColorTags(const std::string& message);

    void OnFix() { Answer(UserAnswer::fix); }
    void OnShare() { Answer(UserAnswer::share); }
    void OnWhitelist() { Answer(UserAnswer::whitelist); }
    void OnClose() { Answer(UserAnswer::close); }

    bool enabled() const;
    // The error on screen, or nullptr.
    std::shared_ptr<const ErrorInfo> visibleError() const;
    int waitingCount() const;
    // The view (nullptr once destroyed).
    ExceptionLoggerUI* uiComponent() const { return _ui.Get(); }
    bool routineRunning() const { return _routine.IsRunning(); }

private:
    void AddErrorInfo(LogSeverity type, const std::string& message, const std::string& stacktrace);
    bool ShouldDisplay(const ErrorInfo& error) const;
    void Answer(UserAnswer answer);
    void CloseCurrentError();
    void RefreshCounter();
    void Show(const ErrorInfo& error);
    Engine::Routine Display();
    bool OnMainThread() const { return std::this_thread::get_id() == _mainThread; }

    mutable std::mutex _lock;
    bool _enabled = true;
    std::shared_ptr<ErrorInfo> _visibleError;
    std::vector<std::shared_ptr<ErrorInfo>> _errorList;
    std::map<std::string, std::shared_ptr<ErrorInfo>> _runtimeHistory;
    bool _counterDirty = false;

    Engine::Handle<ExceptionLoggerUI> _ui;
    Engine::Handle<Engine::Behaviour> _host;
    Engine::RoutineHandle _routine;
    std::thread::id _mainThread;
};

}  // namespace Framework
