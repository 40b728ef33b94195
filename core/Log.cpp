// The log front: messages, categories, the fan-out to loggers and callbacks, set-up,
// context properties and profiling. The stack-trace and exception half is LogTrace.cpp.

#include "core/Log.h"

#include <algorithm>

#include "core/CoreLog.h"
#include "core/internal/ExceptionFacts.h"
#include "core/internal/LogState.h"
#include "core/internal/TypeName.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Profiler.h"

namespace Framework {

namespace Internal {

namespace {

// Turns calls to the log front and messages from the engine into one stream: each text is
// expanded, dressed with its category's colour and format if it has one, then handed to the
// loggers and after them to the callbacks. Making the shared LogState also replaces the engine's
// handler; the saved one becomes the console on which failing loggers and callbacks are reported.
// Strings, maps and lists are guarded by the state's lock, while simple switches are read without
// it. Logger and callback lists are not edited in place: a changed copy replaces the old list.
// Initialize belongs on the main thread, because the thread that calls it becomes the one that may
// profile.
std::vector<std::string> DefaultExcludedTypes() {
    return {
        // The logging machinery.
        "Framework.Log.InternalLogHandler",
        "Framework.EngineLogger",
        "Framework.Log",
        "Varnok.Core.CoreLog",
        "Framework.CoreLogHandler",
        "Framework.Logger",
        "Engine.Debug",
        // The script interpreter's own frames: a script frame is shown by its annotation.
        "QuorScript.Expression",
        "QuorScript.StatementList",
        "QuorScript.Expression.ExpressionEnumerator",
        "QuorScript.StatementList.StatementListEnumerator",
        "QuorScript.Affectation",
        "QuorScript.FunctionDefinition",
        "QuorScript.MethodCallExpression",
        "QuorScript.QuorScriptBaseProgram",
        "QuorScript.ConditionnalStatement",
        "QuorScript.ScriptFunctionReference",
    };
}

// Frames of calls through the type registry's members (reflective invocation).
std::vector<std::string> DefaultExcludedPrefixes() { return {"Framework.MethodInfo", "Framework.ConstructorInfo"}; }

// Keeps the engine's handler and puts the front's in its place, once.
void TakeOverEngine(LogState& s) {
    // The lock covers both the test and the swap, so two threads cannot both take over. A second
    // pass would save the front's own handler as the engine's, and console reports would then come
    // back into the log.
    std::lock_guard guard(s.lock);
    if (s.engineLoggerInitialized) return;
    // Must come before SetLogHandler, which replaces the handler being saved here.
    s.engineDefaultLogHandler = Engine::Debug::logHandler();
    Engine::Debug::SetLogHandler(&s.internalLogHandler);
    s.engineLoggerInitialized = true;
}

// Runs inside the initialisation of the static in Log::State, so nothing called from here may call
// State() again: re-entering that initialisation is undefined behaviour. That is why
// TakeOverEngine receives the state as a parameter.
LogState* MakeState() {
    auto* state = new LogState();  // lives to the end of the process: any thread may log until then
    Varnok::Core::CoreLog::Init(&state->coreLogHandler);
    TakeOverEngine(*state);
    return state;
}

// Writes straight to the engine console; nothing it does reaches the caller.
void WriteToConsole(LogState& s, Engine::LogType level, const std::string& text) {
    // Uses the saved engine handler instead of internalLogHandler, so a report about a failing
    // logger is not sent back to the loggers. Without a saved handler the text is dropped.
    Engine::ILogHandler* handler = s.engineDefaultLogHandler.load();
    if (handler == nullptr) return;
    try {
        // The text travels as an argument of "{0}", so braces in an exception message are not read
        // as placeholders.
        const Base::FormatArg args[] = {Base::FormatArg(text)};
        handler->LogFormat(level, nullptr, "{0}", args);
    } catch (...) {
        // The console is the last resort; there is nowhere left to report to.
    }
}

}  // namespace

LogState::LogState()
    : excludedCallingTypes(DefaultExcludedTypes()), excludedCallingTypesString(DefaultExcludedPrefixes()) {}

// The same object that Log works on, so changes made through either route are seen by both.
LogState& LogState::Instance() { return Log::State(); }

// Puts the switches, lists and maps back to starting values but leaves the engine takeover in
// place. nextCallbackId is not reset either, so an id handed out before the reset cannot match a
// callback registered after it.
void ResetLogForTests() {
    LogState& s = LogState::Instance();
    s.enabled = true;
    s.debugLogEnabled = true;
    s.isMasterBuild = true;
    s.useStackFrameCustomizers = true;
    s.buildStackTrace = false;
    s.stackTraceFlushing = false;
    // A default thread id equals no running thread, so profiling calls do nothing until Initialize
    // records a thread again.
    s.mainThread = std::thread::id();
    {
        std::lock_guard guard(s.lock);
        s.defaultCategory = Log::Category("white", "Misc", true);
        s.categoryMap.clear();
        s.categoryFormat = LogState::initialCategoryFormat;
        s.appDataPath = "file";
        s.loggers = std::make_shared<const LoggerList>();
        s.callbacks = std::make_shared<const CallbackList>();
        s.contextProperties = DictionaryNotReleased<std::string, Base::FormatArg>(32);
        s.propertyHistory = DictionaryNotReleased<std::string, std::shared_ptr<std::vector<std::string>>>(32);
        s.failedLoggers.clear();
        s.failedCallbacks.clear();
    }
    // The first lock was released at the end of the block above, so the two locks are not held
    // together here. The excluded types, the frame annotations and the shared string builder
    // belong to traceLock.
    std::lock_guard guard(s.traceLock);
    s.excludedCallingTypes = DefaultExcludedTypes();
    s.excludedCallingTypesString = DefaultExcludedPrefixes();
    s.stackFrameCustomizerList.clear();
    s.skipFrameAdd = 0;
    s.stRet.Clear();
}

}  // namespace Internal

using Internal::LogState;

LogState& Log::State() {
    // The language guarantees that a function-local static is initialised once, even when several
    // threads log for the first time together. It holds a bare pointer, so nothing is destroyed at
    // exit and late messages still find the state.
    static LogState* state = Internal::MakeState();
    return *state;
}

// ---- State ------------------------------------------------------------------------------

bool Log::Enabled() { return State().enabled; }
void Log::SetEnabled(bool value) { State().enabled = value; }
bool Log::DebugLogEnabled() { return State().debugLogEnabled; }
void Log::SetDebugLogEnabled(bool value) { State().debugLogEnabled = value; }

Log::Category Log::DefaultCategory() {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    return s.defaultCategory;
}

// Gives back a copy, or nothing for an unknown key. Changing the copy does not alter the log; hand
// it to SetCategory for that.
std::optional<Log::Category> Log::GetCategory(std::string_view key) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    const auto it = s.categoryMap.find(key);
    if (it == s.categoryMap.end()) return std::nullopt;
    return it->second;
}

void Log::SetCategory(std::string key, Category category) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    s.categoryMap.insert_or_assign(std::move(key), std::move(category));
}

std::string Log::categoryFormat() {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    return s.categoryFormat;
}

// In the format, {0} is the colour, {1} the category key and {2} the finished message. With "{1}:
// {2} ({0})", the message "up" in category "Net" with colour "red" becomes "Net: up (red)".
void Log::SetCategoryFormat(std::string format) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    s.categoryFormat = std::move(format);
}

bool Log::isMasterBuild() { return State().isMasterBuild; }
void Log::SetIsMasterBuild(bool value) { State().isMasterBuild = value; }
bool Log::useStackFrameCustomizers() { return State().useStackFrameCustomizers; }
void Log::SetUseStackFrameCustomizers(bool value) { State().useStackFrameCustomizers = value; }
bool Log::buildStackTrace() { return State().buildStackTrace; }
// Initialize overwrites this switch from its loggers' showStacktrace, so a value set by hand has
// to be set after Initialize.
void Log::SetBuildStackTrace(bool value) { State().buildStackTrace = value; }

std::string Log::appDataPath() {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    return s.appDataPath;
}

bool Log::stackTraceFlushing() { return State().stackTraceFlushing; }
Engine::ILogHandler* Log::engineDefaultLogHandler() { return State().engineDefaultLogHandler; }
// The handler is a member of the state that is never released, so the pointer stays valid for the
// life of the process.
Engine::ILogHandler* Log::internalLogHandler() { return &State().internalLogHandler; }
bool Log::engineLoggerInitialized() { return State().engineLoggerInitialized; }
// The call to State() has already done the takeover if this is the first use of the log; the flag
// then makes the explicit call return at once.
void Log::InitEngineLogger() { Internal::TakeOverEngine(State()); }

// ---- The engine's messages --------------------------------------------------------------

void Log::InternalLogHandler::LogFormat(Engine::LogType level, const Engine::Object* context, std::string_view format,
                                        std::span<const Base::FormatArg> args) {
    // Messages logged through the engine join the front's own here, so both take the same road
    // through LogFormat and LogMessage.
    Log::LogFormat(ToLogSeverity(level), context, format, args);
}

void Log::InternalLogHandler::LogException(const std::exception& exception, const Engine::Object* context) {
    Log::LogException(exception, context);
}

// ---- Messages ---------------------------------------------------------------------------

void Log::Literal(LogSeverity level, const std::string& text) {
    const Base::FormatArg args[] = {Base::FormatArg(text)};
    State().internalLogHandler.LogFormat(ToLogType(level), nullptr, "{0}", args);
}

void Log::Formatted(LogSeverity level, std::string_view message, std::span<const Base::FormatArg> args) {
    // Without arguments the message is not treated as a format, so a plain text containing braces
    // can be logged as it is.
    if (args.empty()) {
        Literal(level, std::string(message));
    } else {
        State().internalLogHandler.LogFormat(ToLogType(level), nullptr, message, args);
    }
}

void Log::Categorised(LogSeverity level, std::string_view category, std::string_view message,
                      std::span<const Base::FormatArg> args) {
    // FormatMessage has already expanded the arguments, so the result goes out literally; a second
    // expansion would read braces that came from an argument's value. No text means the category
    // is disabled, and nothing is logged.
    if (std::optional<std::string> text = FormatMessage(category, message, args)) Literal(level, *text);
}

void Log::Error(const Base::FormatArg& message) {
    ProfileScope profile("Log.Error");
    Literal(LogSeverity::Error, message.ToString());
}

void Log::Error(std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.Error (args)");
    Formatted(LogSeverity::Error, message, args);
}

void Log::ErrorCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.ErrorCategory");
    Categorised(LogSeverity::Error, category, message, args);
}

void Log::Warning(const Base::FormatArg& message) {
    ProfileScope profile("Log.Warning");
    Literal(LogSeverity::Warning, message.ToString());
}

void Log::Warning(std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.Warning (args)");
    Formatted(LogSeverity::Warning, message, args);
}

void Log::WarningCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.WarningCategory");
    Categorised(LogSeverity::Warning, category, message, args);
}

void Log::Trace(const Base::FormatArg& message) {
    ProfileScope profile("Log.Trace");
    Literal(LogSeverity::Log, message.ToString());
}

void Log::Trace(std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.Trace (args)");
    Formatted(LogSeverity::Log, message, args);
}

void Log::TraceCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    ProfileScope profile("Log.TraceCategory");
    Categorised(LogSeverity::Log, category, message, args);
}

void Log::Debug(const Base::FormatArg& message) {
    // The switch is tested first in each of the three debug methods, so a disabled debug log opens
    // no profiler sample and builds no text. The caller has still evaluated the arguments.
    if (!DebugLogEnabled()) return;
    ProfileScope profile("Log.Debug");
    Literal(LogSeverity::Log, message.ToString());
}

void Log::Debug(std::string_view message, std::span<const Base::FormatArg> args) {
    if (!DebugLogEnabled()) return;
    ProfileScope profile("Log.Debug (args)");
    Formatted(LogSeverity::Log, message, args);
}

void Log::DebugCategory(std::string_view category, std::string_view message, std::span<const Base::FormatArg> args) {
    if (!DebugLogEnabled()) return;
    ProfileScope profile("Log.DebugCategory");
    Categorised(LogSeverity::Log, category, message, args);
}

// Expands the message, then wraps it in the category format. An empty category returns the bare
// text without a lookup, and a disabled category returns nothing. An unregistered category is
// still logged, under its own key but with the default category's colour.
std::optional<std::string> Log::FormatMessage(std::string_view category, std::string_view message,
                                              std::span<const Base::FormatArg> args) {
    std::string text = args.empty() ? std::string(message) : Base::Format(message, args);
    if (category.empty()) return text;
    std::string color;
    std::string format;
    {
        LogState& s = State();
        // Colour and format are copied out under the lock, so the formatting below runs without
        // holding it.
        std::lock_guard guard(s.lock);
        if (const auto it = s.categoryMap.find(category); it != s.categoryMap.end()) {
            if (!it->second.Enabled) return std::nullopt;
            color = it->second.Color;
        } else {
            color = s.defaultCategory.Color;
        }
        format = s.categoryFormat;
    }
    return Base::Format(format, {Base::FormatArg(color), Base::FormatArg(category), Base::FormatArg(text)});
}

void Log::LogFormat(LogSeverity level, const Engine::Object* context, std::string_view format,
                    std::span<const Base::FormatArg> args) {
    LogMessage(level, Base::Format(format, args), context);
}

// Last step of every message: loggers first, then callbacks. An absent message is dropped, whereas
// an empty string is still delivered.
void Log::LogMessage(LogSeverity level, std::optional<std::string_view> message, const Engine::Object* context) {
    if (!message) return;
    LogState& s = State();
    const std::string text(*message);
    std::optional<std::string> trace;
    // The trace is built once and shared by all receivers; with the switch off they get a null
    // pointer. It lives only as long as this call, so a receiver that needs it later must copy it.
    if (s.buildStackTrace) trace = GetImprovedStackTrace_List({});
    const std::string* stacktrace = trace ? &*trace : nullptr;

    s.ForEachLogger([&](Logger& logger) { logger.Log(level, text, context, stacktrace); });
    std::shared_ptr<const Internal::CallbackList> callbacks;
    {
        std::lock_guard guard(s.lock);
        // Takes a reference to the current list and releases the lock before any callback runs. A
        // callback may therefore register or unregister callbacks; the change shows from the next
        // message on, and one just removed may still get the message in progress.
        callbacks = s.callbacks;
    }
    for (const Internal::LogCallbackEntry& entry : *callbacks) {
        // Each callback has its own try block, so one that throws neither stops those after it nor
        // reaches the code that logged.
        try {
            entry.callback(text, stacktrace, level);
        } catch (...) {
            ReportCallbackFailure(entry.id, std::current_exception());
        }
    }
}

void Log::InternalLog(std::string_view text) { Engine::Debug::InternalLog(text); }

void Log::ReportLoggerFailure(const std::shared_ptr<Logger>& logger, std::exception_ptr thrown) {
    LogState& s = State();
    {
        std::lock_guard guard(s.lock);
        // insert reports false for a logger already in the set, which limits the console to one
        // report per logger however often it fails. The lock ends with this block, before the
        // console is written to.
        if (!s.failedLoggers.insert(logger).second) return;
    }
    const Logger& failed = *logger;
    Internal::WriteToConsole(s, Engine::LogType::Error,
                             "Logger " + Internal::ShortTypeName(Base::DemangledName(typeid(failed))) +
                                 " failed and was skipped: " + Internal::DescribeThrown(std::move(thrown)) +
                                 ". Later failures of this logger are not reported.");
}

void Log::ReportCallbackFailure(LogCallbackId id, std::exception_ptr thrown) {
    LogState& s = State();
    {
        std::lock_guard guard(s.lock);
        // Failures are remembered by id, so a callback that is unregistered and registered again
        // gets a new id and may be reported once more.
        if (!s.failedCallbacks.insert(id).second) return;
    }
    Internal::WriteToConsole(s, Engine::LogType::Error,
                             "Log callback failed and was skipped: " + Internal::DescribeThrown(std::move(thrown)) +
                                 ". Later failures of this callback are not reported.");
}

// ---- Set-up -----------------------------------------------------------------------------

void Log::Initialize(Engine::Behaviour* updater, std::vector<std::shared_ptr<Logger>> loggers,
                     std::span<const LogParameters> parameters) {
    // Wraps the list in a filled optional so that both overloads share one body; an empty list is
    // valid, only an absent one is refused.
    Initialize(updater, std::optional<std::vector<std::shared_ptr<Logger>>>(std::move(loggers)), parameters);
}

void Log::Initialize(Engine::Behaviour* updater, std::optional<std::vector<std::shared_ptr<Logger>>> loggers,
                     std::span<const LogParameters> parameters) {
    LogState& s = State();
    std::string path = Engine::Application::dataPath();
    std::replace(path.begin(), path.end(), '/', '\\');
    // Cuts out every "Assets" found, searching on from the cut: "C:/Game/Assets" has become
    // "C:\Game\Assets" above and ends as "C:\Game\".
    for (std::size_t at = path.find("Assets"); at != std::string::npos; at = path.find("Assets", at)) path.erase(at, 6);
    {
        std::lock_guard guard(s.lock);
        s.appDataPath = std::move(path);
    }
    // From here on, profiling calls from any other thread are ignored.
    s.mainThread = std::this_thread::get_id();

    // Path and main thread are already stored when this throws, but the previous loggers stay in
    // use.
    if (!loggers) throw Base::ArgumentNullException("loggers");
    // A null entry is refused before the list is installed, since the loggers are dereferenced
    // below without a further test.
    if (std::any_of(loggers->begin(), loggers->end(), [](const auto& l) { return l == nullptr; })) {
        throw Base::ArgumentNullException("loggers");
    }
    // The list is constant once built, so the local reference can be read further down without the
    // lock.
    const auto list = std::make_shared<const Internal::LoggerList>(std::move(*loggers));
    {
        std::lock_guard guard(s.lock);
        s.loggers = list;
    }

    // Traces stay off until the new loggers have been asked. One logger with showStacktrace is
    // enough to have them built for every receiver.
    s.buildStackTrace = false;
    // A null updater, or one about to be destroyed, starts no end-of-frame routine; the rest of
    // the set-up goes on.
    if (updater != nullptr && !updater->IsDestroyScheduled()) updater->StartCoroutine(EndOfFrameRoutine());
    s.buildStackTrace = std::any_of(list->begin(), list->end(), [](const auto& l) { return l->showStacktrace(); });

    std::lock_guard guard(s.lock);
    // Known ids are overwritten and categories missing from the parameters are kept. If an id
    // occurs twice, the later entry wins.
    for (const LogParameters& p : parameters) s.categoryMap.insert_or_assign(p.Id, Category(p.Color, p.Name, p.Enabled));
}

// Builds a longer copy and swaps it in, so a reader holding the old list is undisturbed. The same
// logger added twice is listed twice. The buildStackTrace switch is left as it was.
void Log::AddLogger(std::shared_ptr<Logger> logger) {
    if (logger == nullptr) throw Base::ArgumentNullException("logger");
    LogState& s = State();
    std::lock_guard guard(s.lock);
    auto next = std::make_shared<Internal::LoggerList>(*s.loggers);
    next->push_back(std::move(logger));
    s.loggers = std::move(next);
}

// Takes out the first match only, so a logger added twice needs two calls. An unknown logger
// changes nothing.
void Log::RemoveLogger(const std::shared_ptr<Logger>& logger) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    const auto it = std::find(s.loggers->begin(), s.loggers->end(), logger);
    if (it == s.loggers->end()) return;
    auto next = std::make_shared<Internal::LoggerList>(*s.loggers);
    // The copy has the same order as the current list, so the offset found there is valid here: a
    // match at position 2 erases position 2 of the copy.
    next->erase(next->begin() + (it - s.loggers->begin()));
    s.loggers = std::move(next);
}

std::vector<std::shared_ptr<Logger>> Log::Loggers() {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    return *s.loggers;
}

Log::LogCallbackId Log::RegisterLogCallback(LogCallback callback) {
    if (!callback) throw Base::ArgumentNullException("callback");
    LogState& s = State();
    std::lock_guard guard(s.lock);
    // The counter is read and raised under the lock, so concurrent registrations get different
    // ids. Keep the id: it is what UnregisterLogCallback needs.
    const LogCallbackId id = s.nextCallbackId++;
    auto next = std::make_shared<Internal::CallbackList>(*s.callbacks);
    next->push_back({id, std::move(callback)});
    s.callbacks = std::move(next);
    return id;
}

void Log::UnregisterLogCallback(LogCallbackId id) {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    auto next = std::make_shared<Internal::CallbackList>(*s.callbacks);
    // An id that is not in the list removes nothing, so unregistering twice does no harm.
    std::erase_if(*next, [id](const Internal::LogCallbackEntry& e) { return e.id == id; });
    s.callbacks = std::move(next);
}

// ---- Context properties -----------------------------------------------------------------

void Log::AddContextProp(const std::string& key, const Base::FormatArg& value) {
    LogState& s = State();
    // Loggers are told before the value is stored, so GetCurrentProperties still returns the
    // earlier value while they are being told.
    s.ForEachLogger([&](Logger& logger) { logger.AddContextProperty(key, value); });
    std::lock_guard guard(s.lock);
    s.contextProperties.Set(key, value);
}

// Sets the property and a second one, named with the suffix "-history", that lists recent values
// newest first. With keepLastsCount 2 and the values a, b, c, the list ends as b, c and the
// history reads "c < b < ", including the trailing separator.
void Log::AddContextProp(const std::string& key, std::string value, int keepLastsCount) {
    LogState& s = State();
    std::vector<std::string> history;
    {
        std::lock_guard guard(s.lock);
        std::shared_ptr<std::vector<std::string>> list;
        if (!s.propertyHistory.TryGetValue(key, list)) {
            list = std::make_shared<std::vector<std::string>>();
            s.propertyHistory.Set(key, list);
        }
        list->push_back(value);
        // At most one entry is dropped per call. A count of 0 removes the value just added, which
        // leaves the history empty on a new key.
        if (static_cast<int>(list->size()) > keepLastsCount) list->erase(list->begin());
        // A private copy lets the text be built after the lock is released, while other threads
        // may add to the list.
        history = *list;
    }
    std::string text;
    {
        // stRet is one builder shared with other users of traceLock, so it is cleared, filled and
        // read under that single lock.
        std::lock_guard guard(s.traceLock);
        s.stRet.Clear();
        for (auto it = history.rbegin(); it != history.rend(); ++it) s.stRet.Add(*it).Add(" < ");
        text = s.stRet.ToString();
    }
    // The value can be moved only now, after the history has stored its own copy. Both locks are
    // free again, as the called overload takes the state's lock itself.
    AddContextProp(key, Base::FormatArg(std::move(value)));
    AddContextProp(key + "-history", Base::FormatArg(std::move(text)));
}

// Returns the stored properties as they stand at this moment. AddLogger does not replay earlier
// ones, so this is where their current values can be read.
Log::Properties Log::GetCurrentProperties() {
    LogState& s = State();
    std::lock_guard guard(s.lock);
    return s.contextProperties;
}

// ---- Profiling --------------------------------------------------------------------------

bool Log::BeginProfileIfMain(std::string_view name) {
    if (State().mainThread.load() != std::this_thread::get_id()) return false;
    if (name.empty()) throw Base::ArgumentException("Argument should be a valid string.", "name");
    Engine::Profiler::BeginSample(name);
    return true;
}

// Discards the answer, so the caller must pair it with EndProfile on the same thread.
void Log::BeginProfile(std::string_view name) { BeginProfileIfMain(name); }

void Log::EndProfile() {
    // Repeats the thread test of BeginProfileIfMain, so a thread whose begin was ignored does not
    // close a sample it never opened.
    if (State().mainThread.load() == std::this_thread::get_id()) Engine::Profiler::EndSample();
}

}  // namespace Framework
