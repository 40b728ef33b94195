// Exception logging through the front: chains, introductions, the reflective-call wrapper,
// earlier throw traces, the engine console logger, and the chain as one text.

#include <memory>
#include <stdexcept>

#include "core/EngineLogger.h"
#include "core/Log.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"

using Framework::Log;
using Framework::LogParameters;
using Framework::LogSeverity;

namespace LogTests {
namespace {

using Strings = std::vector<std::string>;

// The wrapper a reflective call puts around the callee's error.
class InvocationWrapper : public Base::Exception {
public:
    using Base::Exception::Exception;
    // A fixed short name for the wrapper. It must not turn up in any logged message.
    std::string TypeName() const override { return "TargetInvocationException"; }
    // Marks this type as a mere carrier of the callee's error, which sets it apart from an
    // ordinary exception that has an inner one.
    bool IsReflectionInvocationWrapper() const override { return true; }
};

// Supplies exceptions whose traces are known in full, so the tests can compare whole texts instead
// of searching in them. Made swaps the trace provider only while it builds one exception, and
// MakeChain calls it once per link so that each link gets its own frame.
class LogExceptions : public LogTest {
protected:
    // An exception whose trace is the one frame Game.<type>:<method>().
    template <class E, class... Args>
    static std::shared_ptr<E> Made(const std::string& method, Args&&... args) {
        // An exception's capture leaves out its own constructor's frame.
        InjectFrames({Frame("Base", "Exception", "Exception"), Frame("Game", "Code", method)});
        // The exception must be constructed while the injected frames are in place, because its
        // trace is captured at that moment.
        auto e = std::make_shared<E>(std::forward<Args>(args)...);
        // Back to the normal provider at once, so the injected frames do not leak into later
        // traces of the same test.
        Base::StackTrace::ResetProvider();
        (void)e->Trace();  // resolved now, from the injected frames
        return e;
    }

    // inner <- middle <- outer
    void MakeChain() {
        // Built from the inside out, since each outer exception takes the finished inner one as a
        // constructor argument.
        inner = Made<Base::InvalidOperationException>("Inner", "inner broke");
        middle = Made<Base::ArgumentException>("Middle", "middle broke", "x", inner);
        outer = Made<Base::NotSupportedException>("Outer", "outer broke", middle);
    }

    // Kept as members so that a test can start logging at any link. Logging middle, for example,
    // covers inner and middle but not outer.
    std::shared_ptr<Base::InvalidOperationException> inner;
    std::shared_ptr<Base::ArgumentException> middle;
    std::shared_ptr<Base::NotSupportedException> outer;
};

TEST_F(LogExceptions, AChainIsLoggedInnermostFirstEachWithItsTrace) {
    auto logger = InitializeWithRecorder();
    MakeChain();
    // One call on the outermost exception yields three entries, because the front follows the
    // inner exceptions down and logs from the deepest one up.
    Log::Exception(*outer);
    ASSERT_EQ(logger->entries.size(), 3u);
    // The leading space is there even without an introduction; with one, it follows the
    // introduction's line break.
    EXPECT_EQ(logger->Messages(), (Strings{" InvalidOperationException: inner broke", " ArgumentException: middle broke",
                                           " NotSupportedException: outer broke"}));
    // Loggers that take the front's text get exceptions at level Error, not at level Exception.
    for (const RecordingLogger::Entry& e : logger->entries) EXPECT_EQ(e.level, LogSeverity::Error);
    EXPECT_EQ(logger->entries[0].stacktrace, "Game.Code:Inner()\n`\n\n");
    EXPECT_EQ(logger->entries[1].stacktrace, "Game.Code:Middle()\n`\n\n");
    EXPECT_EQ(logger->entries[2].stacktrace, "Game.Code:Outer()\n`\n\n");
}

TEST_F(LogExceptions, TheIntroductionIsFormattedAndPutInFrontOfEveryMessage) {
    auto logger = InitializeWithRecorder();
    MakeChain();
    // Arguments fill the introduction only, not the exception's own message. The walk goes
    // inwards, so outer is not logged although it belongs to the same chain.
    Log::Exception(*middle, "while loading {0}", "level1");
    EXPECT_EQ(logger->Messages(), (Strings{"while loading level1\n InvalidOperationException: inner broke",
                                           "while loading level1\n ArgumentException: middle broke"}));
}

TEST_F(LogExceptions, TheIntroductionTakesTheCategoryForm) {
    // The last value disables the category. "Net" is not listed here, yet it counts as enabled and
    // is shown in white.
    const LogParameters params[] = {{"Off", "Off", "white", false}};
    auto logger = std::make_shared<RecordingLogger>();
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{logger}, params);
    const Base::InvalidOperationException e("bad");
    Log::ExceptionCategory("Net", e, "boom {0}", 1);
    Log::ExceptionCategory("Off", e, "boom");   // a disabled category leaves the line break
    Log::ExceptionCategory("Net", e, "");       // no intro: no category either
    EXPECT_EQ(logger->Messages(), (Strings{"<color=white>[Net]</color>: boom 1\n InvalidOperationException: bad",
                                           "\n InvalidOperationException: bad", " InvalidOperationException: bad"}));
}

TEST_F(LogExceptions, TheReflectiveCallWrapperIsNeverLogged) {
    auto logger = InitializeWithRecorder();
    inner = Made<Base::InvalidOperationException>("Callee", "callee broke");
    // The wrapper holds the callee's error as its inner exception, so the chain has two links but
    // must give a single entry.
    auto wrapper = Made<InvocationWrapper>("Invoke", "Exception has been thrown by the target", inner);
    Log::Exception(*wrapper);
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].message, " InvalidOperationException: callee broke");
    // The wrapper's trace stays behind the callee's.
    EXPECT_EQ(logger->entries[0].stacktrace, "Game.Code:Callee()\nGame.Code:Invoke()\n`\n\n");
}

TEST_F(LogExceptions, EarlierThrowTracesStandInPlaceOfTheOwnOne) {
    auto logger = InitializeWithRecorder();
    auto e = Made<Base::InvalidOperationException>("Own", "rethrown");
    e->AddEarlierTrace({Frame("Game", "First", "Throw")});
    e->AddEarlierTrace({Frame("Game", "Second", "Throw")});
    // The exception's own frame, Game.Code:Own(), does not appear. The earlier traces are listed
    // in the order they were added.
    Log::Exception(*e);
    ASSERT_EQ(logger->entries.size(), 1u);
    EXPECT_EQ(logger->entries[0].stacktrace, "Game.First:Throw()\nGame.Second:Throw()\n`\n\n");
}

TEST_F(LogExceptions, AnyStdExceptionIsLoggedByItsShortTypeName) {
    auto logger = InitializeWithRecorder();
    Log::Exception(std::runtime_error("plain"));
    ASSERT_EQ(logger->entries.size(), 1u);
    // The namespace is left off here: "runtime_error", not "std.runtime_error".
    EXPECT_EQ(logger->entries[0].message, " runtime_error: plain");
    // Without any frames the trace is still present and consists of the closing mark alone.
    EXPECT_EQ(logger->entries[0].stacktrace, "`\n\n");
}

TEST_F(LogExceptions, NoCallbackSeesExceptions) {
    InitializeWithRecorder();
    int calls = 0;
    // The counter is captured by reference and would go up on any call, so zero shows that the
    // callback was passed over entirely.
    Log::RegisterLogCallback([&](const std::string&, const std::string*, LogSeverity) { ++calls; });
    Log::Exception(Base::InvalidOperationException("x"));
    EXPECT_EQ(calls, 0);
}

TEST_F(LogExceptions, TheEngineLoggerReceivesEachExceptionItself) {
    auto engineLogger = std::make_shared<Framework::EngineLogger>();
    engineLogger->SetFilterLogType(LogSeverity::Exception);  // exceptions pass every filter
    auto recorder = std::make_shared<RecordingLogger>();
    // Both loggers get the same call, which shows the two ways of delivery side by side: the
    // exception itself for the engine logger, ready text for the recorder.
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{engineLogger, recorder});
    MakeChain();
    Log::Exception(*middle, "intro");
    const std::vector<Engine::LogRecord> console = Engine::Debug::console().Records();
    ASSERT_EQ(console.size(), 2u);
    EXPECT_EQ(console[0].level, Engine::LogType::Exception);
    // The console text begins with the exception's type, not with "intro" or a space as in the
    // front's own text. Only the beginning is compared, since the rest is left to the engine.
    EXPECT_TRUE(console[0].text.starts_with("InvalidOperationException: inner broke")) << console[0].text;
    EXPECT_TRUE(console[1].text.starts_with("ArgumentException: middle broke")) << console[1].text;
    EXPECT_EQ(recorder->entries.size(), 2u);  // the others get the front's text
}

TEST_F(LogExceptions, AnExceptionReportedThroughTheEngineTakesTheSamePath) {
    auto logger = InitializeWithRecorder();
    MakeChain();
    // The call enters through the engine, yet the chain is split up just as by Log::Exception:
    // innermost first, one entry per link.
    Engine::Debug::LogException(*middle);
    EXPECT_EQ(logger->Messages(),
              (Strings{" InvalidOperationException: inner broke", " ArgumentException: middle broke"}));
}

TEST_F(LogExceptions, FormatInnerExceptionGivesTheChainAsOneText) {
    // No logger is set up, because the text is built and returned without being logged.
    MakeChain();
    const std::string separator = std::string(71, '=') + "\n";
    // The separator of 71 signs stands only between links, not before the first or after the last.
    // Type names are not part of this text.
    EXPECT_EQ(Log::FormatInnerException(*middle),
              "inner broke\n\nGame.Code:Inner()\n`\n\n" + separator + "middle broke\n\nGame.Code:Middle()\n`\n\n");
}

}  // namespace
}  // namespace LogTests
