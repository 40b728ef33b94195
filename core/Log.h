#pragma once
// The static log front. Every message of the program, the engine's own included, passes
// through it: a caller names a level (through the operation it calls), optionally a
// category, a message or a format with arguments, or an exception. The front formats the
// text, puts the category tag in front of it, builds one improved stack trace for the
// message when a registered logger shows stack traces, and hands the result to every
// registered Logger in registration order, then to the log callbacks.
//
//   Log::Trace("loaded {0} files", 12);          // "loaded 12 files"
//   Log::Error("{b} stays as written");          // no arguments: taken literally
//   Log::WarningCategory("Net", "lost {0}", id); // "<color=white>[Net]</color>: lost 7"
//   try { ... } catch (const std::exception& e) { Log::Exception(e, "while loading {0}", name); }
//
// The first use of the front takes over the engine's log handler (so engine messages come
// through here too) and installs the lower library's handler in Varnok::Core::CoreLog.
//
// Any thread may log. The logger list, the categories, the context properties and the
// shared trace buffer are guarded; no lock is held while a logger or a callback runs, so
// they may log themselves. A logger (or callback) that throws does not reach the code that
// logged: the front reports its first failure to the engine console and goes on with the
// others. Profiler samples are taken on the thread that called Initialize only.

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/DictionaryNotReleased.h"
#include "core/IStackFrame.h"
#include "core/LogParameters.h"
#include "core/LogSeverity.h"
#include "core/Logger.h"
#include "core/StringFast.h"
#include "core/internal/TypeName.h"
#include "platform/base/Format.h"
#include "platform/base/StackTrace.h"
#include "platform/engine/ILogHandler.h"
#include "platform/engine/Routine.h"

namespace Engine {
class Behaviour;
class Object;
}  // namespace Engine

namespace Framework {

namespace Internal {
template <class... A>
concept FormatArgList = (std::constructible_from<Base::FormatArg, A> && ...);
struct LogState;
}  // namespace Internal

class Log {
public:
    // A stack trace: frames, innermost first.
    using Frames = std::vector<Base::StackFrame>;
    using Properties = DictionaryNotReleased<std::string, Base::FormatArg>;
    // Called after the loggers for every message: (message, stack trace or nullptr, level).
    using LogCallback = std::function<void(const std::string& message, const std::string* stackTrace, LogSeverity level)>;
    using LogCallbackId = std::int64_t;

    // A configured category. The name is kept but never printed: messages show the key the
    // caller passed.
    class Category {
    public:
        Category(std::string color, std::string name, bool enabled)
            : Color(std::move(color)), Name(std::move(name)), Enabled(enabled) {}
        std::string Color;
        std::string Name;
        bool Enabled;
    };

    // The engine's log handler while the front has taken it over: engine messages become
    // front messages.
    class InternalLogHandler final : public Engine::ILogHandler {
    public:
        void LogFormat(Engine::LogType level, const Engine::Object* context, std::string_view format,
                       std::span<const Base::FormatArg> args) override;
        void LogException(const std::exception& exception, const Engine::Object* context) override;
    };

    // A stack-frame annotation: a line put in front of the frame of `frameMethod` in traces
    // ("signature (at <color=white>origin:line</color>)"), and an argument worked into that
    // frame's line. Safe to fill in from any thread.
    class StackFrameCustomizer final : public Varnok::Core::IStackFrame {
    public:
        static constexpr const char* color = "white";

        // An empty annotation (no argument name).
        StackFrameCustomizer() = default;
        StackFrameCustomizer(std::string argName, std::string argValue);

        // "<declaring type>:<method> (<argName> = <argValue>)".
        std::string ToString() const;
        std::string GetStackFrameString() const override;
        StackFrameCustomizer& SetFrameMethodSignature(std::string signature) override;
        StackFrameCustomizer& SetFrameOrigin(std::string origin) override;
        StackFrameCustomizer& SetFrameOriginLine(int line) override;

        Base::StackFrame frameMethod() const;
        void SetFrameMethod(Base::StackFrame method);
        std::optional<std::string> argName() const;
        std::string argValue() const;
        std::string signature() const;
        std::string origin() const;
        int line() const;

    private:
        mutable std::mutex _lock;
        Base::StackFrame _frameMethod;
        std::optional<std::string> _argName;
        std::string _argValue;
        std::string _signature;
        std::string _origin;
        int _line = 0;
    };

    // ---- State ----------------------------------------------------------------------

    // A switch start-up clears; nothing reads it.
    static bool Enabled();
    static void SetEnabled(bool value);
    // The Debug operations log only while it is set (initially set).
    static bool DebugLogEnabled();
    static void SetDebugLogEnabled(bool value);
    // Used for a category key that is not configured: "white", "Misc", enabled.
    static Category DefaultCategory();
    // The configured category of a key, if any.
    static std::optional<Category> GetCategory(std::string_view key);
    static void SetCategory(std::string key, Category category);
    // The format of a categorised message: {0} colour, {1} category key, {2} message.
    // Initially "<color={0}>[{1}]</color>: {2}"; start-up switches it to "[{1}]: {2}".
    static std::string categoryFormat();
    static void SetCategoryFormat(std::string format);
    static bool isMasterBuild();
    static void SetIsMasterBuild(bool value);
    // Whether stack-frame annotations are in use (initially true).
    static bool useStackFrameCustomizers();
    static void SetUseStackFrameCustomizers(bool value);
    // Whether one improved stack trace is built per message (set by Initialize when a
    // logger shows stack traces).
    static bool buildStackTrace();
    static void SetBuildStackTrace(bool value);
    // The prefix cut from file names in traces ("file" until Initialize).
    static std::string appDataPath();
    // Annotations are accepted (set by the end-of-frame routine Initialize starts).
    static bool stackTraceFlushing();
    // Characters after which no further frame is listed.
    static constexpr int stackTraceCharLimit = 6000;

    // The handler the engine had before the front took it over (the engine console).
    static Engine::ILogHandler* engineDefaultLogHandler();
    static Engine::ILogHandler* internalLogHandler();
    static bool engineLoggerInitialized();
    // Takes over the engine's log handler, once (every use of the front does this first).
    static void InitEngineLogger();

    // ---- Messages -------------------------------------------------------------------
    // The (message, args) forms format the message with the arguments; with no arguments
    // the message is taken literally. The object forms write the value's text form.

    static void Error(const Base::FormatArg& message);
    static void Error(std::string_view message, std::span<const Base::FormatArg> args);
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void Error(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Error(message, std::span<const Base::FormatArg>(list));
    }
    static void Warning(const Base::FormatArg& message);
    static void Warning(std::string_view message, std::span<const Base::FormatArg> args);
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void Warning(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Warning(message, std::span<const Base::FormatArg>(list));
    }
    static void Trace(const Base::FormatArg& message);
    static void Trace(std::string_view message, std::span<const Base::FormatArg> args);
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void Trace(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Trace(message, std::span<const Base::FormatArg>(list));
    }
    // Only while DebugLogEnabled (otherwise not even a profiler sample is taken).
    static void Debug(const Base::FormatArg& message);
    static void Debug(std::string_view message, std::span<const Base::FormatArg> args);
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void Debug(std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Debug(message, std::span<const Base::FormatArg>(list));
    }

    // Categorised messages (FormatMessage): nothing at all when the category is configured
    // as disabled; an empty category writes the bare message.
    static void ErrorCategory(std::string_view category, std::string_view message,
                              std::span<const Base::FormatArg> args = {});
    static void WarningCategory(std::string_view category, std::string_view message,
                                std::span<const Base::FormatArg> args = {});
    static void TraceCategory(std::string_view category, std::string_view message,
                              std::span<const Base::FormatArg> args = {});
    static void DebugCategory(std::string_view category, std::string_view message,
                              std::span<const Base::FormatArg> args = {});
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void ErrorCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        ErrorCategory(category, message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void WarningCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        WarningCategory(category, message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void TraceCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        TraceCategory(category, message, std::span<const Base::FormatArg>(list));
    }
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void DebugCategory(std::string_view category, std::string_view message, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        DebugCategory(category, message, std::span<const Base::FormatArg>(list));
    }

    // Exceptions: the whole chain, innermost first, each as its own message with its own
    // trace. Loggers get them at level Error as "<intro> <type>: <message>"; an EngineLogger
    // gets the exception itself. No log callback sees them.
    static void Exception(const std::exception& e);
    // With an introduction line (formatted with the arguments); an empty one is Exception(e).
    static void Exception(const std::exception& e, std::string_view introMessage,
                          std::span<const Base::FormatArg> args = {});
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void Exception(const std::exception& e, std::string_view introMessage, A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        Exception(e, introMessage, std::span<const Base::FormatArg>(list));
    }
    // The introduction goes through the category form; a disabled category leaves only its
    // line break.
    static void ExceptionCategory(std::string_view category, const std::exception& e, std::string_view introMessage,
                                  std::span<const Base::FormatArg> args = {});
    template <class A0, class... A>
        requires Internal::FormatArgList<A0, A...>
    static void ExceptionCategory(std::string_view category, const std::exception& e, std::string_view introMessage,
                                  A0&& a0, A&&... rest) {
        const Base::FormatArg list[] = {Base::FormatArg(std::forward<A0>(a0)), Base::FormatArg(std::forward<A>(rest))...};
        ExceptionCategory(category, e, introMessage, std::span<const Base::FormatArg>(list));
    }
    // An exception reported through the engine: Exception(e); the context is not passed on.
    static void LogException(const std::exception& exception, const Engine::Object* context);
    // Logs the chain of `e` with the introduction; `list` (may be null) holds traces to list
    // behind those of `e`.
    static void LogExceptionRecursive(const std::exception& e, const std::string& intro, std::vector<Frames>* list);
    // The chain as one text, innermost first: each message, "\n\n" and its improved trace,
    // separated by a line of 71 "=".
    static std::string FormatInnerException(const std::exception& e);

    // The category form of a message: nullopt for a configured, disabled category.
    static std::optional<std::string> FormatMessage(std::string_view category, std::string_view message,
                                                    std::span<const Base::FormatArg> args);
    // Formats `format` with `args` and hands the text on (LogMessage).
    static void LogFormat(LogSeverity level, const Engine::Object* context, std::string_view format,
                          std::span<const Base::FormatArg> args);
    // The fan-out: to every logger in list order, then to the callbacks. An absent message
    // is dropped.
    static void LogMessage(LogSeverity level, std::optional<std::string_view> message, const Engine::Object* context);
    // Straight to the engine console: the text, "\n\n" and the native trace of the caller.
    // No logger or callback sees it.
    static void InternalLog(std::string_view text);

    // ---- Set-up ---------------------------------------------------------------------

    // Records the data path and the calling thread as the main thread, replaces the logger
    // list (an absent list is refused with an argument-absent error naming "loggers"),
    // starts the end-of-frame routine on `updater` (when given and alive), sets
    // buildStackTrace when a logger shows stack traces, and configures the categories (a
    // later entry of the same key replaces an earlier one).
    //   Log::Initialize(mainComponent, {engineLogger, fileLogger}, configuredCategories);
    static void Initialize(Engine::Behaviour* updater, std::vector<std::shared_ptr<Logger>> loggers,
                           std::span<const LogParameters> parameters = {});
    static void Initialize(Engine::Behaviour* updater, std::optional<std::vector<std::shared_ptr<Logger>>> loggers,
                           std::span<const LogParameters> parameters = {});
    // Neither changes buildStackTrace.
    static void AddLogger(std::shared_ptr<Logger> logger);
    // Removes the first occurrence.
    static void RemoveLogger(const std::shared_ptr<Logger>& logger);
    static std::vector<std::shared_ptr<Logger>> Loggers();
    static LogCallbackId RegisterLogCallback(LogCallback callback);
    static void UnregisterLogCallback(LogCallbackId id);

    // ---- Context properties ---------------------------------------------------------

    // Tells every logger, then keeps the property.
    static void AddContextProp(const std::string& key, const Base::FormatArg& value);
    // Also keeps the last `keepLastsCount` values of the key and sets "<key>-history" to
    // them, newest first, each followed by " < ".
    static void AddContextProp(const std::string& key, std::string value, int keepLastsCount);
    // Each pair in the dictionary's order.
    template <class Dictionary>
        requires requires(const Dictionary& d) {
            d.begin();
            d.end();
        }
    static void AddContextProp(const Dictionary& properties) {
        for (const auto& [key, value] : properties) AddContextProp(std::string(key), Base::FormatArg(value));
    }
    // A copy of the current properties (the live ones are guarded).
    static Properties GetCurrentProperties();

    // ---- Profiling ------------------------------------------------------------------

    // On the main thread: begins an engine profiler sample; an empty name is refused
    // ("Argument should be a valid string.", argument "name"). Elsewhere, and before
    // Initialize, nothing.
    static void BeginProfile(std::string_view name);
    static void EndProfile();

    // ---- Stack traces ---------------------------------------------------------------
    // An improved trace lists the frames innermost first, leaves out the logging machinery
    // and the script interpreter's own frames, puts annotation lines in front of annotated
    // frames, stops listing after 6000 characters ("[...] stacktrace too long\n") and ends
    // with "`\n\n".

    // The trace of `st`; of the current position when st is null.
    static std::string GetImprovedStackTrace(const Frames* st = nullptr);
    // The traces in list order; an empty list means the current position.
    static std::string GetImprovedStackTrace_List(const std::vector<Frames>& list);
    // Appends one frame line ("Ns.Type:Method(int, string) (at file:line)\n").
    static void FormatStackFrame(StringFast& buffer, const Base::StackFrame& method, std::string_view fileName,
                                 int lineNumber, const StackFrameCustomizer* annotation);
    // False for the excluded types (by full name, "Framework.Log") and the name prefixes.
    static bool IsCallingTypeAllowed(std::string_view typeFullName);
    static void ExcludeCallingTypeFromStacktraces(std::string typeFullName);
    template <class T>
    static void ExcludeCallingTypeFromStacktraces() {
        ExcludeCallingTypeFromStacktraces(Internal::DottedTypeName(Base::DemangledName(typeid(T))));
    }
    // Leaves out that many more frames in the next trace of the current position.
    static void SkipFramesOnNextStackTrace(int count);

    // Annotations, accepted only while stackTraceFlushing and useStackFrameCustomizers are
    // set (otherwise nullptr and nothing is pushed). Without a frame, the caller's is used.
    // A null annotation is refused (argument-absent error).
    static std::shared_ptr<StackFrameCustomizer> PushStackFrameCustomizer(std::shared_ptr<StackFrameCustomizer> annotation,
                                                                          const Base::StackFrame* frame = nullptr);
    static std::shared_ptr<StackFrameCustomizer> PushCustomStackFrame(const Base::StackFrame* frame = nullptr);
    // Removes the newest annotation; returns the one then on top, or nullptr.
    static std::shared_ptr<StackFrameCustomizer> PopStackFrameCustomizer();
    // The first annotation of `method` at a position from `index` up to the smaller of the
    // array's length and 5; `index` moves past it.
    static std::shared_ptr<StackFrameCustomizer> GetFrameCustomizer(
        std::span<const std::shared_ptr<StackFrameCustomizer>> annotations, const Base::StackFrame& method, int& index);

private:
    friend struct Internal::LogState;
    static Internal::LogState& State();
    // Hands a text to the internal handler at the level, as the one argument of "{0}".
    static void Literal(LogSeverity level, const std::string& text);
    static void Formatted(LogSeverity level, std::string_view message, std::span<const Base::FormatArg> args);
    static void Categorised(LogSeverity level, std::string_view category, std::string_view message,
                            std::span<const Base::FormatArg> args);
    static bool BeginProfileIfMain(std::string_view name);
    static Frames CurrentPosition();
    static void ReportLoggerFailure(const std::shared_ptr<Logger>& logger, std::exception_ptr thrown);
    static void ReportCallbackFailure(LogCallbackId id, std::exception_ptr thrown);
    static Engine::Routine EndOfFrameRoutine();

    class ProfileScope {
    public:
        explicit ProfileScope(std::string_view name) : _began(BeginProfileIfMain(name)) {}
        ~ProfileScope() {
            if (_began) EndProfile();
        }
        ProfileScope(const ProfileScope&) = delete;
        ProfileScope& operator=(const ProfileScope&) = delete;

    private:
        bool _began;
    };
};

}  // namespace Framework
