// The engine console logger: what reaches the console, with and without stack traces.

#include <memory>

#include "core/EngineLogger.h"
#include "core/Log.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "tests/core/LogFixture.h"

using Framework::EngineLogger;
using Framework::Log;
using Framework::LogSeverity;

namespace LogTests {
namespace {

class EngineLoggerTest : public LogTest {
protected:
    // Returns the records by value, so a list taken by a test stays as it was however much is
    // logged afterwards.
    static std::vector<Engine::LogRecord> Console() { return Engine::Debug::console().Records(); }
};

// A fresh logger lets errors through and leaves traces out, even though its trace filter already
// admits plain messages.
TEST_F(EngineLoggerTest, DefaultsAndTheConsoleItWritesTo) {
    const EngineLogger logger;
    EXPECT_TRUE(logger.logEnabled());
    EXPECT_EQ(logger.filterLogType(), LogSeverity::Error);
    EXPECT_FALSE(logger.showStacktrace());
    EXPECT_EQ(logger.filterStacktraceLogType(), LogSeverity::Log);
    // The logger holds on to the console itself and not to whatever handler Debug currently has.
    // Debug's slot belongs to the front here, so writing through it would send the logger's output
    // back into the front.
    EXPECT_EQ(EngineLogger::logHandler(), &Engine::Debug::console());
    EXPECT_EQ(Engine::Debug::logHandler(), Log::internalLogHandler());  // the front took the slot over
}

struct TraceCase {
    bool showStacktrace;
    bool withTrace;
    const char* expected;
};

TEST_F(EngineLoggerTest, TheTraceFollowsAfterTwoLineBreaksOnlyWhenShownAndGiven) {
    // Both switches must be on before the trace appears. The "{0}" has no argument to fill it and
    // must come out as written, which shows that the text is not run through a formatter.
    const std::vector<TraceCase> cases = {
        {false, false, "{0} hi"}, {false, true, "{0} hi"}, {true, false, "{0} hi"}, {true, true, "{0} hi\n\nGame.A:B()\n"}};
    const std::string trace = "Game.A:B()\n";
    for (const TraceCase& c : cases) {
        Engine::Debug::console().ClearRecords();
        EngineLogger logger;
        // The default filter, Error, would drop the warning logged below.
        logger.SetFilterLogType(LogSeverity::Log);
        logger.SetShowStacktrace(c.showStacktrace);
        logger.Log(LogSeverity::Warning, "{0} hi", nullptr, c.withTrace ? &trace : nullptr);
        const std::vector<Engine::LogRecord> records = Console();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].text, c.expected) << c.showStacktrace << c.withTrace;
        EXPECT_EQ(records[0].level, Engine::LogType::Warning);
    }
}

TEST_F(EngineLoggerTest, AWarningFilterPassesErrorsAndWarningsButNotPlainMessages) {
    EngineLogger logger;
    logger.SetFilterLogType(LogSeverity::Warning);
    Engine::GameObject* go = Engine::GameObject::Create("Door");
    logger.Log(LogSeverity::Error, "e", go, nullptr);
    logger.Log(LogSeverity::Warning, "w", nullptr, nullptr);
    logger.Log(LogSeverity::Log, "l", nullptr, nullptr);
    // A filter of Exception still lets LogException through. With "l" dropped under the Warning
    // filter, four calls leave three records.
    logger.SetFilterLogType(LogSeverity::Exception);
    logger.LogException(Base::InvalidOperationException("always"), go);
    const std::vector<Engine::LogRecord> records = Console();
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].text, "e");
    EXPECT_EQ(records[0].contextName, "Door");
    EXPECT_EQ(records[1].text, "w");
    EXPECT_EQ(records[2].level, Engine::LogType::Exception);
    EXPECT_TRUE(records[2].text.starts_with("InvalidOperationException: always"));
    EXPECT_EQ(records[2].contextName, "Door");
}

TEST_F(EngineLoggerTest, FrontMessagesReachTheConsoleWithTheirTrace) {
    auto logger = std::make_shared<EngineLogger>();
    logger->SetShowStacktrace(true);
    logger->SetFilterLogType(LogSeverity::Log);
    Log::Initialize(nullptr, std::vector<std::shared_ptr<Framework::Logger>>{logger});
    // The topmost frame belongs to the logging front and is left out of the expected trace, so the
    // text starts at the caller, Game.Hud:Draw.
    InjectFrames({Frame("Framework", "Log", "Trace"), Frame("Game", "Hud", "Draw")});
    Log::TraceCategory("Ui", "drawn");
    const std::vector<Engine::LogRecord> records = Console();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Engine::LogType::Log);
    EXPECT_EQ(records[0].text, "<color=white>[Ui]</color>: drawn\n\nGame.Hud:Draw()\n`\n\n");
}

}  // namespace
}  // namespace LogTests
