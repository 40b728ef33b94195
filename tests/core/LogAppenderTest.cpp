// The tagged logging layer: thresholds of loggers and appenders, the console appender's
// streams and the default formatter.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ConsoleLogAppender.h"
#include "core/LogFormatter.h"
#include "core/TaggedLogger.h"
#include "platform/base/Exception.h"
#include "platform/base/StackTrace.h"

using Varnok::Logging::ConsoleLogAppender;
using Varnok::Logging::DefaultLogFormatter;
using Varnok::Logging::LogAppender;
using Varnok::Logging::LogEvent;
using Varnok::Logging::Logger;

namespace {

using Strings = std::vector<std::string>;

// Runs Logger and its appenders against the real formatter and checks what comes out. A log call
// must first reach the logger's threshold, then goes to its appenders, where WriteLog compares the
// event with the appender's own level before it calls InternalWriteLog. Recording replaces only
// that last step, so its list holds just the events that passed both checks. The console test
// reads the process's output streams instead.
class Recording : public LogAppender {
public:
    explicit Recording(std::int32_t level) : LogAppender(level) {}
    void InternalWriteLog(const LogEvent& event) override {
        // Stores tag, numeric level and formatted text in one string, so a single comparison
        // covers all three: tag "Net", level 400 and "w {0}" with 1 give "Net 400 w 1".
        seen.push_back(event.Tag + " " + std::to_string(event.Level) + " " + DefaultLogFormatter().Format(event));
    }
    Strings seen;
};

TEST(TaggedLogger, TheLoggerThresholdDropsLowerLevelsAndEachAppenderHasItsOwn) {
    auto all = std::make_shared<Recording>(Logger::LEVEL_ALL);
    auto errors = std::make_shared<Recording>(Logger::LEVEL_ERROR);
    // The logger's WARN threshold stops Debug and Info even though this appender accepts every
    // level. Of the other two, Warning (400) stays below the second appender's 500, so only Error
    // reaches both.
    Logger log("Net", Logger::LEVEL_WARN, all);
    log.AddAppender(errors);
    log.Debug("d");
    log.Info("i");
    log.Warning("w {0}", 1);
    log.Error("e");
    EXPECT_EQ(all->seen, (Strings{"Net 400 w 1", "Net 500 e"}));
    EXPECT_EQ(errors->seen, (Strings{"Net 500 e"}));
}

TEST(TaggedLogger, LevelsAndTags) {
    EXPECT_EQ(Logger::LEVEL_OFF, 2147483647);
    // Written as a subtraction because 2147483648 does not fit in an int, so the lowest value has
    // no direct int literal.
    EXPECT_EQ(Logger::LEVEL_ALL, -2147483647 - 1);
    EXPECT_EQ(Logger::LEVEL_FATAL, 600);
    EXPECT_EQ(Logger::LEVEL_TRACE, 100);
    EXPECT_EQ(Logger(std::nullopt, Logger::LEVEL_ALL).Tag(), "ANY");
    // A missing tag reads as "ANY" when only a level is given, but as an empty string once an
    // appender is passed too.
    EXPECT_EQ(Logger(std::nullopt, Logger::LEVEL_ALL, std::make_shared<Recording>(0)).Tag(), "");
    EXPECT_EQ(Logger("Ui", Logger::LEVEL_ALL).Tag(), "Ui");
    auto off = std::make_shared<Recording>(Logger::LEVEL_ALL);
    Logger silent("x", Logger::LEVEL_OFF, off);
    silent.Error("never");
    // LEVEL_OFF is the largest int, so even FATAL, at 600, stays below the threshold.
    silent.Log(Logger::LEVEL_FATAL, "never");
    EXPECT_TRUE(off->seen.empty());
}

TEST(TaggedLogger, AnAppendersThresholdAppliesToWriteLog) {
    Recording appender(Logger::LEVEL_WARN);
    // The threshold is inclusive: a level equal to the appender's own is written.
    EXPECT_TRUE(appender.ShouldWrite(Logger::LEVEL_WARN));
    EXPECT_FALSE(appender.ShouldWrite(Logger::LEVEL_INFO));
    appender.WriteLog(LogEvent("t", Logger::LEVEL_INFO, "no", {}, nullptr));
    appender.SetLevel(Logger::LEVEL_INFO);
    appender.WriteLog(LogEvent("t", Logger::LEVEL_INFO, "yes", {}, nullptr));
    EXPECT_EQ(appender.seen, (Strings{"t 300 yes"}));
}

TEST(TaggedLogger, ADefaultFormatterLeavesAMessageWithoutArgumentsUnchanged) {
    const DefaultLogFormatter formatter;
    // With no arguments the text is not treated as a pattern, so braces in a plain message
    // survive.
    EXPECT_EQ(formatter.Format(LogEvent("t", 0, "keep {0}", {}, nullptr)), "keep {0}");
    EXPECT_EQ(formatter.Format(LogEvent("t", 0, "fill {0}", {Base::FormatArg(3)}, nullptr)), "fill 3");
}

TEST(TaggedLogger, AnExceptionIsAnErrorWithItsTypeMessageAndTrace) {
    Base::StackFrame frame;
    frame.typeNamespace = "Game";
    frame.typeName = "Loader";
    frame.typeFullName = "Game.Loader";
    frame.methodName = "Load";
    Base::InvalidOperationException e("boom");
    // A fixed trace keeps the expected text independent of where the test really runs.
    e.SetTrace({frame});
    auto appender = std::make_shared<Recording>(Logger::LEVEL_ALL);
    Logger log("io", Logger::LEVEL_ALL, appender);
    log.Exception(e);
    log.Exception(std::runtime_error("plain"));
    // The text is the full type name, the message and a line break, then one line per frame. The
    // std exception brings no frames, so its text ends after the first line break.
    EXPECT_EQ(appender->seen, (Strings{"io 500 System.InvalidOperationException: boom\nGame.Loader:Load()\n",
                                       "io 500 std.runtime_error: plain\n"}));
}

TEST(TaggedLogger, AnAppendersErrorReachesTheCaller) {
    class Broken : public LogAppender {
    public:
        Broken() : LogAppender(Logger::LEVEL_ALL) {}
        void InternalWriteLog(const LogEvent&) override { throw std::runtime_error("broken"); }
    };
    Logger log("x", Logger::LEVEL_ALL, std::make_shared<Broken>());
    // The exception thrown in InternalWriteLog must pass through WriteLog and the logger. A catch
    // added in either would make this test fail.
    EXPECT_THROW(log.Info("i"), std::runtime_error);
}

TEST(ConsoleAppender, WarningsAndErrorsGoToStandardErrorTheRestToStandardOutput) {
    Logger log("c", Logger::LEVEL_ALL, std::make_shared<ConsoleLogAppender>(Logger::LEVEL_ALL));
    // Both captures must start before the first message, or early output would escape to the real
    // streams.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    log.Debug("debug");
    log.Info("info {0}", 1);
    log.Warning("warn");
    log.Error("error");
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    // The default console text has neither tag nor level. Order is checked within each stream
    // only, not between the two.
    EXPECT_EQ(out, "debug\ninfo 1\n");
    EXPECT_EQ(err, "warn\nerror\n");
}

}  // namespace
