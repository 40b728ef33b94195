// The log front: literal and formatted messages, categories, the fan-out to loggers and
// callbacks, set-up, context properties, profiling, and the engine's messages.

#include <stdexcept>
#include <thread>

#include "core/CoreLog.h"
#include "core/Log.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "tests/core/LogFixture.h"

using Framework::Log;
using Framework::LogParameters;
using Framework::LogSeverity;

namespace LogTests {
namespace {

using Strings = std::vector<std::string>;

// The empty subclass gives these tests a suite name of their own while everything shared stays in
// LogTest. Log is used through static calls, so a setting made by one test would be seen by the
// next unless it is put back.
class LogFront : public LogTest {};

// ---- Texts ------------------------------------------------------------------------------

TEST_F(LogFront, WithoutArgumentsTheMessageIsTakenLiterally) {
    auto logger = InitializeWithRecorder();
    Log::Error("a brace pair {b} stays");
    Log::Warning("{0} is no placeholder here");
    // Placeholder formats commonly read a doubled brace as one escaped brace. Both braces arriving
    // in the recorder shows that a call without arguments never runs its text through the
    // formatter.
    Log::Trace(std::string("{{ unbalanced"));
    EXPECT_EQ(logger->Messages(), (Strings{"a brace pair {b} stays", "{0} is no placeholder here", "{{ unbalanced"}));
}

TEST_F(LogFront, WithArgumentsTheMessageIsAFormat) {
    auto logger = InitializeWithRecorder();
    Log::Error("hp {0} of {1}", 5, 10);
    // Arguments that are already packed fill the placeholders one by one, just like separate
    // arguments: "x" goes to {0} and 1.5 to {1}. The list is not treated as a single value for
    // {0}.
    const Base::FormatArgs args = {Base::FormatArg("x"), Base::FormatArg(1.5)};
    Log::Trace("{0}={1}", args);
    EXPECT_EQ(logger->Messages(), (Strings{"hp 5 of 10", "x=1.5"}));
}

TEST_F(LogFront, AnObjectMessageIsItsTextFormAndAnAbsentOneIsEmpty) {
    auto logger = InitializeWithRecorder();
    Log::Trace(42);
    // Null still counts as a message and arrives with empty text, which is why three entries are
    // recorded. An absent optional handed to LogMessage is dropped instead.
    Log::Warning(nullptr);
    Log::Error(2.5);
    EXPECT_EQ(logger->Messages(), (Strings{"42", "", "2.5"}));
}

TEST_F(LogFront, EachOperationLogsAtItsLevel) {
    auto logger = InitializeWithRecorder();
    Log::Error("e");
    Log::ErrorCategory("", "ec");
    Log::Warning("w");
    Log::WarningCategory("", "wc");
    Log::Trace("t");
    Log::TraceCategory("", "tc");
    Log::Debug("d");
    Log::DebugCategory("", "dc");
    // The list follows the order of the calls above, two for each operation. Trace and Debug both
    // arrive as LogSeverity::Log, so a logger cannot tell them apart by level.
    const std::vector<LogSeverity> expected = {LogSeverity::Error,   LogSeverity::Error, LogSeverity::Warning,
                                               LogSeverity::Warning, LogSeverity::Log,   LogSeverity::Log,
                                               LogSeverity::Log,     LogSeverity::Log};
    // A wrong count has to end the test here, because the loop indexes the entries by the size of
    // expected.
    ASSERT_EQ(logger->entries.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(logger->entries[i].level, expected[i]) << logger->entries[i].message;
        EXPECT_EQ(logger->entries[i].context, nullptr);
        EXPECT_FALSE(logger->entries[i].stacktrace.has_value());  // no logger shows traces
    }
}

// ---- Categories -------------------------------------------------------------------------

TEST_F(LogFront, ACategorisedMessageBeforeAndAfterTheFormatSwitch) {
    auto logger = InitializeWithRecorder();
    Log::TraceCategory("Net", "hi");
    // Index 1 is filled with the category key and index 2 with the message. This format has no
    // colour tag, so the second "hi" arrives as "[Net]: hi", while the first was already written
    // with the format in force before.
    Log::SetCategoryFormat("[{1}]: {2}");
    Log::TraceCategory("Net", "hi");
    EXPECT_EQ(logger->Messages(), (Strings{"<color=white>[Net]</color>: hi", "[Net]: hi"}));
}

TEST_F(LogFront, AConfiguredCategoryGivesItsColourAndTheKeyIsPrinted) {
    // The fields are key, display name, colour and enabled flag. Key and name differ on purpose:
    // the text must show "[Net]", and "Networking" is found only through GetCategory.
    const LogParameters params[] = {{"Net", "Networking", "red", true}};
    auto logger = std::make_shared<RecordingLogger>();
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{logger}, params);
    Log::WarningCategory("Net", "lost {0}", 3);
    EXPECT_EQ(logger->Messages(), (Strings{"<color=red>[Net]</color>: lost 3"}));
    EXPECT_EQ(Log::GetCategory("Net")->Name, "Networking");
}

TEST_F(LogFront, ADisabledCategoryReachesNoLoggerAndNoCallback) {
    const LogParameters params[] = {{"Quiet", "Quiet", "white", false}};
    auto logger = std::make_shared<RecordingLogger>();
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{logger}, params);
    int callbacks = 0;
    // The callback captures a local by reference, so it may only run while this test body is
    // active.
    Log::RegisterLogCallback([&](const std::string&, const std::string*, LogSeverity) { ++callbacks; });
    Log::ErrorCategory("Quiet", "dropped");
    Log::TraceCategory("Quiet", "dropped {0}", 1);
    // The recorder's call count includes messages that its own level filter rejects. Zero
    // therefore shows that the front dropped both messages before the fan-out, even the one at
    // error level.
    EXPECT_EQ(logger->calls, 0);
    EXPECT_EQ(callbacks, 0);
    // "Loud" has no entry in params. A category without an entry counts as enabled and is printed
    // in white, so only an explicit false silences one.
    Log::ErrorCategory("Loud", "kept");
    EXPECT_EQ(logger->Messages(), (Strings{"<color=white>[Loud]</color>: kept"}));
    EXPECT_EQ(callbacks, 1);
}

TEST_F(LogFront, AnEmptyCategoryWritesTheBareMessage) {
    auto logger = InitializeWithRecorder();
    Log::TraceCategory("", "bare {0}", 1);
    // With an empty category the brackets and the colour tag are left out altogether, yet the
    // arguments are still formatted into the text.
    EXPECT_EQ(logger->Messages(), (Strings{"bare 1"}));
}

TEST_F(LogFront, ALaterEntryOfTheSameKeyReplacesAnEarlierOne) {
    // The two entries differ in every field but the key, so the checks below can tell replacement
    // from merging: colour and enabled flag must both come from the second entry.
    const LogParameters params[] = {{"Net", "a", "red", true}, {"Net", "b", "blue", false}};
    auto logger = std::make_shared<RecordingLogger>();
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{logger}, params);
    const std::optional<Log::Category> net = Log::GetCategory("Net");
    // The optional is dereferenced below, so an absent category must end the test here.
    ASSERT_TRUE(net.has_value());
    EXPECT_EQ(net->Color, "blue");
    EXPECT_FALSE(net->Enabled);
    // For a disabled category FormatMessage returns an empty optional rather than an empty string,
    // so a caller can tell "do not log" from "log an empty text".
    EXPECT_FALSE(Log::FormatMessage("Net", "x", {}).has_value());
}

TEST_F(LogFront, TheDefaultCategoryIsWhiteMisc) {
    const Log::Category misc = Log::DefaultCategory();
    EXPECT_EQ(misc.Color, "white");
    EXPECT_EQ(misc.Name, "Misc");
    EXPECT_TRUE(misc.Enabled);
}

// ---- The default filters of a logger ----------------------------------------------------

// The levels a filter lets through, as "EAWLX" letters (Error, Assert, Warning, Log, Exception).
std::string Allowed(const Framework::Logger& logger, bool stacktrace) {
    std::string out;
    // The letters are indexed by the numeric value of LogSeverity: 0 Error, 1 Assert, 2 Warning, 3
    // Log, 4 Exception. If the enum is reordered or extended, this string and the loop bound must
    // change with it.
    const char* letters = "EAWLX";
    for (int level = 0; level <= 4; ++level) {
        const auto severity = static_cast<LogSeverity>(level);
        // A logger has two separate filters, one for messages and one for stack traces. The flag
        // selects which of them is asked.
        if (stacktrace ? logger.IsStacktraceAllowed(severity) : logger.IsLogTypeAllowed(severity)) out += letters[level];
    }
    return out;
}

TEST(LoggerFilters, AFilterLetsItsLevelAndTheMoreSevereThroughAndExceptionStandsApart) {
    // Filter Warning has value 2, so levels 0 to 2 pass, and Exception is added: "EAWX". Filter
    // Exception has the highest value, 4, but lets only "X" through, so a plain numeric comparison
    // would not be enough.
    const std::vector<std::pair<LogSeverity, std::string>> cases = {
        {LogSeverity::Error, "EX"},     {LogSeverity::Assert, "EAX"}, {LogSeverity::Warning, "EAWX"},
        {LogSeverity::Log, "EAWLX"},    {LogSeverity::Exception, "X"},
    };
    for (const auto& [filter, expected] : cases) {
        // The second argument turns stack traces on. Without it the trace check below would allow
        // nothing, whatever the filter.
        RecordingLogger logger(filter, true);
        EXPECT_EQ(Allowed(logger, false), expected) << static_cast<int>(filter);
        // The message filter is narrowed to Exception before the trace filter is set, which shows
        // that the two are independent. With trace filter Log the result must be "EAWLX", although
        // the message filter alone would give "X".
        logger.SetFilterLogType(LogSeverity::Exception);
        logger.SetFilterStacktraceLogType(filter);
        EXPECT_EQ(Allowed(logger, true), expected) << static_cast<int>(filter);
    }
}

TEST(LoggerFilters, ADisabledLoggerOrOneWithoutTracesAllowsNothing) {
    RecordingLogger logger(LogSeverity::Log, false);
    EXPECT_EQ(Allowed(logger, true), "");  // no stack traces shown, not even for Exception
    // Traces are switched on first, so that the empty trace result below can only come from the
    // logger being disabled.
    logger.SetShowStacktrace(true);
    logger.SetLogEnabled(false);
    EXPECT_EQ(Allowed(logger, false), "");
    EXPECT_EQ(Allowed(logger, true), "");
}

// ---- Debug, set-up and the fan-out ------------------------------------------------------

TEST_F(LogFront, DebugAfterTheSwitchOffWritesNothingAndTakesNoSample) {
    auto logger = InitializeWithRecorder();
    Log::Debug("on");
    // This sample is the baseline: the same count after the switch-off shows that the second plain
    // Debug call opened no sample.
    EXPECT_EQ(Engine::Profiler::SampleCount("Log.Debug"), 1);
    Log::SetDebugLogEnabled(false);
    Log::Debug("off");
    Log::Debug("off {0}", 1);
    Log::DebugCategory("Net", "off");
    EXPECT_EQ(logger->Messages(), (Strings{"on"}));
    EXPECT_EQ(Engine::Profiler::SampleCount("Log.Debug"), 1);
    // The formatted and the categorised form use sample names of their own, so each has to be
    // checked separately to show that it returns before profiling starts.
    EXPECT_EQ(Engine::Profiler::SampleCount("Log.Debug (args)"), 0);
    EXPECT_EQ(Engine::Profiler::SampleCount("Log.DebugCategory"), 0);
}

TEST_F(LogFront, BeforeInitializeMessagesReachOnlyTheCallbacks) {
    Strings seen;
    Log::RegisterLogCallback([&](const std::string& m, const std::string*, LogSeverity) { seen.push_back(m); });
    Log::Trace("early");
    // The front already stands in as the engine's log handler although Initialize has not run, so
    // engine messages reach the callback as well.
    Engine::Debug::LogWarning("engine early");
    EXPECT_EQ(seen, (Strings{"early", "engine early"}));
    EXPECT_TRUE(Log::Loggers().empty());
    EXPECT_EQ(Engine::Profiler::TotalSamples(), 0);  // no main thread yet
}

TEST_F(LogFront, EachLoggerAppliesItsOwnLevelFilter) {
    auto warnings = std::make_shared<RecordingLogger>(LogSeverity::Warning);
    // With the Exception filter neither Trace nor Warning is kept, but the logger is still called
    // for both. Filtering is the logger's own task, so an implementation has to check the level
    // itself.
    auto exceptionsOnly = std::make_shared<RecordingLogger>(LogSeverity::Exception);
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{warnings, exceptionsOnly});
    Log::Trace("plain");
    Log::Warning("careful");
    EXPECT_EQ(warnings->calls, 2);  // the front applies no filter of its own
    EXPECT_EQ(warnings->Messages(), (Strings{"careful"}));
    EXPECT_EQ(exceptionsOnly->calls, 2);
    EXPECT_TRUE(exceptionsOnly->Messages().empty());
}

TEST_F(LogFront, InitializeTwiceKeepsOnlyTheSecondList) {
    auto first = InitializeWithRecorder();
    auto second = InitializeWithRecorder();
    Log::Trace("x");
    // The second Initialize replaces the logger list instead of adding to it, so the first
    // recorder is no longer called.
    EXPECT_TRUE(first->Messages().empty());
    EXPECT_EQ(second->Messages(), (Strings{"x"}));
    EXPECT_EQ(Log::Loggers().size(), 1u);
}

TEST_F(LogFront, InitializeWithoutALoggerListIsRefused) {
    auto kept = InitializeWithRecorder();
    try {
        // nullopt stands for a missing list and is an error.
        Log::Initialize(nullptr, std::nullopt);
        FAIL() << "no error";
    } catch (const Base::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "loggers");
    }
    // The refused call leaves the earlier logger in place, so the argument is checked before the
    // current list is touched.
    ASSERT_EQ(Log::Loggers().size(), 1u);
    EXPECT_EQ(Log::Loggers()[0], kept);
}

TEST_F(LogFront, StackTracesAreBuiltWhenALoggerShowsThemAtInitialize) {
    // The second argument says whether this logger shows stack traces. No logger in the list does,
    // so the front does not spend time building them.
    InitializeWithRecorder(LogSeverity::Log, false);
    EXPECT_FALSE(Log::buildStackTrace());
    Log::AddLogger(std::make_shared<RecordingLogger>(LogSeverity::Log, true));
    EXPECT_FALSE(Log::buildStackTrace());  // adding does not change it
    // A new Initialize decides again from its own list. Since this recorder shows traces, the flag
    // turns true.
    auto showing = InitializeWithRecorder(LogSeverity::Log, true);
    EXPECT_TRUE(Log::buildStackTrace());
    Log::Trace("x");
    EXPECT_EQ(Engine::Profiler::SampleCount("GetImprovedStackTrace"), 1);  // one trace per message
    ASSERT_EQ(showing->entries.size(), 1u);
    ASSERT_TRUE(showing->entries[0].stacktrace.has_value());
    EXPECT_TRUE(showing->entries[0].stacktrace->ends_with("`\n\n"));
}

TEST_F(LogFront, AddAndRemoveLoggers) {
    auto a = InitializeWithRecorder();
    auto b = std::make_shared<RecordingLogger>();
    Log::AddLogger(b);
    // The list accepts the same logger twice and is now a, b, a. Message "1" therefore reaches a
    // twice and b once; after one removal the list is b, a, and "2" reaches each of them once.
    Log::AddLogger(a);
    Log::Trace("1");
    Log::RemoveLogger(a);  // the first occurrence
    Log::Trace("2");
    EXPECT_EQ(a->Messages(), (Strings{"1", "1", "2"}));
    EXPECT_EQ(b->Messages(), (Strings{"1", "2"}));
}

TEST_F(LogFront, CallbacksRunAfterTheLoggersInRegistrationOrder) {
    Strings order;
    // This logger writes into the same list as the callbacks, so one comparison covers the order
    // between loggers and callbacks as well as the order within each group.
    class Noting : public RecordingLogger {
    public:
        explicit Noting(Strings& order) : _order(order) {}
        void Log(LogSeverity level, const std::string& message, const Engine::Object* context,
                 const std::string* stacktrace) override {
            _order.push_back("logger " + message);
            // The base name is required: inside this class a plain Log means this override, which
            // would call itself without end.
            RecordingLogger::Log(level, message, context, stacktrace);
        }

    private:
        Strings& _order;
    };
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{std::make_shared<Noting>(order)});
    // The returned handle is the only thing kept from registration, and UnregisterLogCallback
    // needs it. The trace pointer is null here because no logger shows stack traces.
    const auto first = Log::RegisterLogCallback([&](const std::string& m, const std::string* st, LogSeverity level) {
        order.push_back("first " + m + (st == nullptr ? " no-trace" : " trace") +
                        (level == LogSeverity::Warning ? " warning" : ""));
    });
    Log::RegisterLogCallback([&](const std::string& m, const std::string*, LogSeverity) { order.push_back("second " + m); });
    Log::Warning("a");
    // Only the callback behind this handle goes. The second one stays registered and still sees
    // "b".
    Log::UnregisterLogCallback(first);
    Log::Trace("b");
    EXPECT_EQ(order, (Strings{"logger a", "first a no-trace warning", "second a", "logger b", "second b"}));
}

// A logger that fails on every message.
class Failing : public RecordingLogger {
public:
    void Log(LogSeverity, const std::string&, const Engine::Object*, const std::string*) override {
        throw std::runtime_error("disk full");
    }
    // Context properties fail too, so the tests can reach the same logger's failure handling by a
    // second route.
    void AddContextProperty(const std::string&, const Base::FormatArg&) override { throw std::runtime_error("no"); }
};

TEST_F(LogFront, AFailingLoggerDoesNotStopTheOthersAndIsReportedOnce) {
    auto failing = std::make_shared<Failing>();
    auto after = std::make_shared<RecordingLogger>();
    // The failing logger comes first, so the other one receives messages only if the fan-out
    // carries on after an exception.
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{failing, after});
    Strings seen;
    Log::RegisterLogCallback([&](const std::string& m, const std::string*, LogSeverity) { seen.push_back(m); });
    EXPECT_NO_THROW(Log::Error("one"));
    EXPECT_NO_THROW(Log::Trace("two"));
    // This is the third failure of the same logger, through another method. It is swallowed as
    // well and adds no second report.
    EXPECT_NO_THROW(Log::AddContextProp("k", 1));
    EXPECT_EQ(after->Messages(), (Strings{"one", "two"}));
    EXPECT_EQ(seen, (Strings{"one", "two"}));
    // The report goes to the engine console and not back through the front: the callbacks saw only
    // "one" and "two". A report sent through the front would meet the failing logger again.
    const std::vector<Engine::LogRecord> console = Engine::Debug::console().Records();
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].level, Engine::LogType::Error);
    // The report names the class and the exception type without their namespaces, followed by the
    // exception's text.
    EXPECT_EQ(console[0].text,
              "Logger Failing failed and was skipped: runtime_error: disk full. Later failures of this logger are "
              "not reported.");
}

TEST_F(LogFront, AFailingCallbackDoesNotStopTheOthers) {
    InitializeWithRecorder();
    Strings seen;
    // An int is not a std::exception, so there is no type name or text to report. The front must
    // catch every kind of throw here, and the console text says "unknown type".
    Log::RegisterLogCallback([](const std::string&, const std::string*, LogSeverity) { throw 7; });
    Log::RegisterLogCallback([&](const std::string& m, const std::string*, LogSeverity) { seen.push_back(m); });
    EXPECT_NO_THROW(Log::Trace("a"));
    EXPECT_NO_THROW(Log::Trace("b"));
    EXPECT_EQ(seen, (Strings{"a", "b"}));
    const std::vector<Engine::LogRecord> console = Engine::Debug::console().Records();
    // The callback failed for both "a" and "b", but only its first failure is reported.
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0].text,
              "Log callback failed and was skipped: an exception of unknown type. Later failures of this callback "
              "are not reported.");
}

TEST_F(LogFront, AnAbsentMessageIsDropped) {
    auto logger = InitializeWithRecorder();
    // nullopt means that there is no message, and no logger is called. The empty string on the
    // next line is a real message and accounts for the single call.
    Log::LogMessage(LogSeverity::Error, std::nullopt, nullptr);
    Log::LogMessage(LogSeverity::Error, "", nullptr);
    EXPECT_EQ(logger->calls, 1);
}

TEST_F(LogFront, AMalformedFormatReachesTheCaller) {
    InitializeWithRecorder();
    // The argument is what makes the text a format; without it "{0" would be logged literally.
    // Unlike a failing logger, a malformed format is the caller's error and is not swallowed.
    EXPECT_THROW(Log::Error("{0", 1), Base::FormatException);
    EXPECT_EQ(Engine::Profiler::Depth(), 0);  // the sample was ended all the same
}

// ---- The engine's messages --------------------------------------------------------------

TEST_F(LogFront, TheFrontTakesOverTheEngineHandlerOnFirstUse) {
    EXPECT_TRUE(Log::engineLoggerInitialized());
    EXPECT_EQ(Engine::Debug::logHandler(), Log::internalLogHandler());
    // The handler the engine had before is kept, and here it is the engine's console.
    EXPECT_EQ(Log::engineDefaultLogHandler(), &Engine::Debug::console());
    EXPECT_NE(Varnok::Core::CoreLog::logHandler(), nullptr);
}

TEST_F(LogFront, EngineMessagesGoThroughTheFrontWithTheirLevelAndContext) {
    auto logger = InitializeWithRecorder();
    Engine::GameObject* go = Engine::GameObject::Create("Hero");
    // The object is passed as the message's context and not as a format argument, so "{0}" stays
    // in the text and the pointer turns up in the recorded entry.
    Engine::Debug::LogWarning("engine {0}", go);
    Engine::Debug::LogError("broken");
    ASSERT_EQ(logger->entries.size(), 2u);
    EXPECT_EQ(logger->entries[0].message, "engine {0}");
    EXPECT_EQ(logger->entries[0].level, LogSeverity::Warning);
    EXPECT_EQ(logger->entries[0].context, go);
    EXPECT_EQ(logger->entries[1].level, LogSeverity::Error);
    EXPECT_TRUE(Engine::Debug::console().Records().empty());  // only an EngineLogger writes there
}

TEST_F(LogFront, InternalLogGoesStraightToTheConsole) {
    auto logger = InitializeWithRecorder();
    int callbacks = 0;
    Log::RegisterLogCallback([&](const std::string&, const std::string*, LogSeverity) { ++callbacks; });
    // This route skips loggers and callbacks alike, and the text is not formatted.
    Log::InternalLog("direct {0}");
    EXPECT_EQ(logger->calls, 0);
    EXPECT_EQ(callbacks, 0);
    const Engine::LogRecord record = Engine::Debug::console().LastRecord();
    EXPECT_EQ(record.level, Engine::LogType::Log);
    // Only the start of the record is compared, since more text may follow the blank line.
    EXPECT_TRUE(record.text.starts_with("direct {0}\n\n")) << record.text;
}

// ---- Context properties -----------------------------------------------------------------

TEST_F(LogFront, AddContextPropHistoryKeepsTheLastValuesNewestFirst) {
    auto logger = InitializeWithRecorder();
    // The last argument limits the history to two values. After "3" the history is "3 < 2 < ",
    // with "1" pushed out, and after "4" it is "4 < 3 < ".
    for (const char* v : {"1", "2", "3", "4"}) Log::AddContextProp("k", v, 2);
    const Log::Properties props = Log::GetCurrentProperties();
    Base::FormatArg value;
    ASSERT_TRUE(props.TryGetValue("k", value));
    EXPECT_EQ(value.ToString(), "4");
    // The history is a property of its own, stored under the key with "-history" added. Each value
    // in it is followed by " < ", the oldest one included.
    ASSERT_TRUE(props.TryGetValue("k-history", value));
    EXPECT_EQ(value.ToString(), "4 < 3 < ");
    // Every logger is told each property, in order.
    EXPECT_EQ(logger->properties,
              (Strings{"k=1", "k-history=1 < ", "k=2", "k-history=2 < 1 < ", "k=3", "k-history=3 < 2 < ", "k=4",
                       "k-history=4 < 3 < "}));
}

TEST_F(LogFront, AddContextPropHistoryWithRoomForAll) {
    InitializeWithRecorder();
    // Three values with room for five: all are kept, and the unused places add nothing to the
    // text.
    for (const char* v : {"a", "b", "c"}) Log::AddContextProp("scene", v, 5);
    Base::FormatArg value;
    ASSERT_TRUE(Log::GetCurrentProperties().TryGetValue("scene-history", value));
    EXPECT_EQ(value.ToString(), "c < b < a < ");
}

TEST_F(LogFront, AddContextPropOfADictionaryKeepsItsOrder) {
    auto logger = InitializeWithRecorder();
    // The keys are set in the order z, a, so a container that sorted them would fail the test.
    Framework::DictionaryNotReleased<std::string, int> dict;
    dict.Set("z", 1);
    dict.Set("a", 2);
    Log::AddContextProp(dict);
    EXPECT_EQ(logger->properties, (Strings{"z=1", "a=2"}));
    const Log::Properties props = Log::GetCurrentProperties();
    // Two properties and no more: this overload adds no "-history" entries. The check also guards
    // the index accesses below.
    ASSERT_EQ(props.Count(), 2);
    EXPECT_EQ(props.keys[0], "z");
    EXPECT_EQ(props.keys[1], "a");
}

// ---- Profiling --------------------------------------------------------------------------

TEST_F(LogFront, EachOperationIsANamedProfilerSample) {
    InitializeWithRecorder();
    Log::Error("x");
    Log::Error("{0}", 1);
    Log::ErrorCategory("C", "x");
    Log::Warning("x");
    Log::Warning("{0}", 1);
    Log::WarningCategory("C", "x");
    Log::Trace("x");
    Log::Trace("{0}", 1);
    Log::TraceCategory("C", "x");
    Log::Debug("x");
    Log::Debug("{0}", 1);
    Log::DebugCategory("C", "x");
    // Each overload and each category form has a sample name of its own and was called once above,
    // so a shared or missing name shows up as a count other than 1.
    for (const char* name : {"Log.Error", "Log.Error (args)", "Log.ErrorCategory", "Log.Warning", "Log.Warning (args)",
                             "Log.WarningCategory", "Log.Trace", "Log.Trace (args)", "Log.TraceCategory", "Log.Debug",
                             "Log.Debug (args)", "Log.DebugCategory"}) {
        EXPECT_EQ(Engine::Profiler::SampleCount(name), 1) << name;
    }
    EXPECT_EQ(Engine::Profiler::Depth(), 0);
    // Depth alone covers samples left open; this counter covers an end that had no matching begin.
    EXPECT_EQ(Engine::Profiler::UnmatchedEnds(), 0);
}

TEST_F(LogFront, AnEmptySampleNameIsRefusedOnTheMainThreadOnly) {
    // Initialize is what makes this thread the main one for profiling; before it no samples are
    // taken at all.
    InitializeWithRecorder();
    try {
        Log::BeginProfile("");
        FAIL() << "no error";
    } catch (const Base::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Argument should be a valid string.");
        EXPECT_EQ(e.ParamName(), "name");
    }
    // Off the main thread both profiling calls do nothing: the empty name is not even checked, and
    // "worker" leaves no sample.
    std::thread worker([] {
        EXPECT_NO_THROW(Log::BeginProfile(""));
        Log::BeginProfile("worker");
        Log::EndProfile();
    });
    // The count below is only meaningful once the worker has made its calls, so the join must come
    // first.
    worker.join();
    EXPECT_EQ(Engine::Profiler::TotalSamples(), 0);
}

// ---- The lower library's facade ---------------------------------------------------------

TEST_F(LogFront, CoreLogForwardsToTheFront) {
    auto logger = InitializeWithRecorder();
    using Varnok::Core::CoreLog;
    CoreLog::Warning("{literal}");
    CoreLog::Error("code {0}", 7);
    CoreLog::ErrorCategory("Script", "bad");
    CoreLog::TraceCategory("", "trace");
    // The formatted text comes first, then a line break, a space, the exception's type without its
    // namespace, and its message.
    CoreLog::Exception(Base::InvalidOperationException("boom"), "while {0}", "running");
    EXPECT_EQ(logger->Messages(), (Strings{"{literal}", "code 7", "<color=white>[Script]</color>: bad", "trace",
                                           "while running\n InvalidOperationException: boom"}));
    EXPECT_TRUE(CoreLog::isMasterBuild());
    // The facade holds no copy of this flag: a change made on the front is visible through CoreLog
    // at once.
    Log::SetIsMasterBuild(false);
    EXPECT_FALSE(CoreLog::isMasterBuild());
}

TEST_F(LogFront, CoreLogWithoutAHandlerDoesNothing) {
    auto logger = InitializeWithRecorder();
    using Varnok::Core::CoreLog;
    // The handler is shared by the whole process, so it is remembered here and restored at the
    // end. Otherwise later tests would log through CoreLog into nothing.
    Varnok::Core::ICoreLog* installed = CoreLog::logHandler();
    CoreLog::Init(nullptr);
    CoreLog::Error("lost");
    CoreLog::Exception(std::runtime_error("lost"));
    // Without a handler the queries return fixed fallbacks: false, a null frame and an empty
    // trace. With the front installed, the same flag reads true in the test above.
    EXPECT_FALSE(CoreLog::isMasterBuild());
    EXPECT_FALSE(CoreLog::useStackFrameCustomizers());
    EXPECT_EQ(CoreLog::PushCustomStackFrame(), nullptr);
    EXPECT_EQ(CoreLog::GetImprovedStackTrace(), "");
    // The checks since Init(nullptr) are EXPECT and not ASSERT, so a failed one still lets the
    // test get here and restore the handler.
    CoreLog::Init(installed);
    EXPECT_EQ(logger->calls, 0);
}

}  // namespace
}  // namespace LogTests
