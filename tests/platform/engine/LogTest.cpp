// The engine's log-handler slot, the console handler and the profiler recorder.

#include <stdexcept>

#include "platform/base/Exception.h"
#include "platform/engine/ConsoleOutput.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Profiler.h"
#include "tests/platform/engine/EngineFixture.h"

using namespace Engine;

namespace EngineTests {
namespace {

// Keeps what reaches it.
class RecordingHandler : public ILogHandler {
public:
    // Keeps the raw format beside the finished text, so a test can tell whether a message was
    // passed as the format or as an argument. The context is a plain pointer, good only while that
    // object lives.
    struct Entry {
        LogType level;
        const Object* context;
        std::string format;
        std::string text;
    };
    // The format and arguments are only views, so the text is built and stored before returning.
    void LogFormat(LogType level, const Object* context, std::string_view format,
                   std::span<const Base::FormatArg> args) override {
        entries.push_back({level, context, std::string(format), Base::Format(format, args)});
    }
    // Stores what() alone, without the type name that the console handler puts in front.
    void LogException(const std::exception& e, const Object* context) override {
        entries.push_back({LogType::Exception, context, "", e.what()});
    }
    std::vector<Entry> entries;
};

class EngineLog : public EngineTest {
protected:
    // Test bodies put the address of a local handler in the slot, and that handler is gone by the
    // time this runs. Passing null brings the console back before the base teardown, even when a
    // failed ASSERT ended the test early.
    void TearDown() override {
        Debug::SetLogHandler(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(EngineLog, ConveniencesGoThroughTheHandlerInTheSlot) {
    // With no handler set, the slot answers with the console, not null.
    EXPECT_EQ(Debug::logHandler(), &Debug::console());
    RecordingHandler handler;
    Debug::SetLogHandler(&handler);
    EXPECT_EQ(Debug::logHandler(), &handler);
    Probe* context = Make("ctx");
    Debug::Log("hello {0}", context);
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException(std::runtime_error("thrown"));
    ASSERT_EQ(handler.entries.size(), 4u);
    EXPECT_EQ(handler.entries[0].level, LogType::Log);
    // The message travels as the argument of a fixed "{0}" format, so braces inside it stay as
    // text. Used as the format itself, "hello {0}" would look for an argument.
    EXPECT_EQ(handler.entries[0].format, "{0}");
    EXPECT_EQ(handler.entries[0].text, "hello {0}");  // the message is never a format
    EXPECT_EQ(handler.entries[0].context, context);
    EXPECT_EQ(handler.entries[1].level, LogType::Warning);
    EXPECT_EQ(handler.entries[2].level, LogType::Error);
    EXPECT_EQ(handler.entries[3].level, LogType::Exception);
    EXPECT_EQ(handler.entries[3].text, "thrown");
    Debug::SetLogHandler(nullptr);
    EXPECT_EQ(Debug::logHandler(), &Debug::console());
}

// Pins the numbers, so reordering the enumerators fails here. They do not follow severity: Error
// is 0 and Log is 3.
TEST_F(EngineLog, LogTypesKeepTheEngineNumbers) {
    EXPECT_EQ(static_cast<int>(LogType::Error), 0);
    EXPECT_EQ(static_cast<int>(LogType::Assert), 1);
    EXPECT_EQ(static_cast<int>(LogType::Warning), 2);
    EXPECT_EQ(static_cast<int>(LogType::Log), 3);
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
}

// One level and the stream it belongs on. The name becomes part of the test's name, so it must be
// unique and made of letters and digits.
struct StreamCase {
    const char* name;
    LogType level;
    bool toStdout;
};

class ConsoleStreams : public EngineLog, public ::testing::WithParamInterface<StreamCase> {};

// Both streams are captured at once, so a line on the wrong one, or on both, is caught.
TEST_P(ConsoleStreams, LogGoesToStdoutAndTheRestToStderr) {
    const Base::FormatArg args[] = {Base::FormatArg("x"), Base::FormatArg(2)};
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    Debug::console().LogFormat(GetParam().level, nullptr, "{0} = {1}", args);
    const std::string out = ::testing::internal::GetCapturedStdout();
    const std::string err = ::testing::internal::GetCapturedStderr();
    // The first check picks the stream that should hold the line and the next one the stream that
    // should stay empty. The line break is added for the stream only; the record's text has none.
    EXPECT_EQ(GetParam().toStdout ? out : err, "x = 2\n");
    EXPECT_EQ(GetParam().toStdout ? err : out, "");
    EXPECT_EQ(Debug::console().LastRecord().level, GetParam().level);
    EXPECT_EQ(Debug::console().LastRecord().text, "x = 2");
}

// The last argument names each case after its level, as in
// Levels/ConsoleStreams.LogGoesToStdoutAndTheRestToStderr/Warning. A new log level is tested only
// once it is added to this list.
INSTANTIATE_TEST_SUITE_P(Levels, ConsoleStreams,
                         ::testing::Values(StreamCase{"Log", LogType::Log, true},
                                           StreamCase{"Warning", LogType::Warning, false},
                                           StreamCase{"Error", LogType::Error, false},
                                           StreamCase{"Assert", LogType::Assert, false},
                                           StreamCase{"Exception", LogType::Exception, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineLog, ConsoleWritesExceptionsWithTheirTypeName) {
    ::testing::internal::CaptureStderr();
    Debug::console().LogException(Base::KeyNotFoundException(), nullptr);
    Debug::console().LogException(std::out_of_range("past the end"), nullptr);
    ::testing::internal::GetCapturedStderr();
    const auto records = Debug::console().Records();
    // Expects just the two records written above, so none may be left over from an earlier test.
    ASSERT_EQ(records.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // what follows the message is left open.
    EXPECT_EQ(records[0].text.rfind("KeyNotFoundException: The given key was not present in the dictionary.", 0), 0u);
    EXPECT_EQ(records[1].text, "std::out_of_range: past the end");
    EXPECT_EQ(records[1].level, LogType::Exception);
}

TEST_F(EngineLog, ConsoleKeepsTheNewestRecordsWithTheirContext) {
    Probe* context = Make("speaker");
    ::testing::internal::CaptureStdout();
    // Writes three more than are kept, so "0", "1" and "2" drop out and the oldest one left is
    // "3".
    for (std::size_t i = 0; i < ConsoleLogHandler::kKeptRecords + 3; ++i)
        Debug::console().Write(LogType::Log, context, std::to_string(i));
    ::testing::internal::GetCapturedStdout();
    const auto records = Debug::console().Records();
    ASSERT_EQ(records.size(), ConsoleLogHandler::kKeptRecords);
    EXPECT_EQ(records.front().text, "3");
    EXPECT_EQ(records.back().contextName, "speaker");
    EXPECT_EQ(records.back().contextInstanceId, context->GetInstanceID());
    Debug::console().ClearRecords();
    EXPECT_TRUE(Debug::console().Records().empty());
}

TEST_F(EngineLog, MalformedFormatIsAFormatError) {
    // With one argument only "{0}" is valid; "{1}" asks for one past the end.
    const Base::FormatArg args[] = {Base::FormatArg(1)};
    EXPECT_THROW(Debug::console().LogFormat(LogType::Log, nullptr, "{1}", args), Base::FormatException);
}

TEST_F(EngineLog, InternalLogWritesLiterallyToTheConsoleWithTheStack) {
    RecordingHandler handler;
    // Put in the slot only to show that InternalLog goes past it.
    Debug::SetLogHandler(&handler);
    ::testing::internal::CaptureStdout();
    Debug::InternalLog("state {not a format}");
    const std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(handler.entries.empty());  // straight to the console
    // The console shows the one line; the record holds the stack too, and so does the
    // console in verbose mode.
    EXPECT_EQ(out, "state {not a format}\n");
    const LogRecord record = Debug::console().LastRecord();
    EXPECT_EQ(record.level, LogType::Log);
    // The record is the message, a blank line and then the stack; the size check that follows
    // makes sure the stack is not empty.
    EXPECT_EQ(record.text.rfind("state {not a format}\n\n", 0), 0u);
    EXPECT_GT(record.text.size(), std::string("state {not a format}\n\n").size());
    ConsoleOutput::SetVerbose(true);
    ::testing::internal::CaptureStdout();
    Debug::InternalLog("state {verbose}");
    const std::string verbose = ::testing::internal::GetCapturedStdout();
    // The switch is shared by the whole program, so it goes back off before the checks.
    ConsoleOutput::SetVerbose(false);
    EXPECT_EQ(verbose.rfind("state {verbose}\n\n", 0), 0u) << verbose;
    // The extra line break is the one that ends the console output. Counting it means that only
    // real stack text can make the output longer than this.
    EXPECT_GT(verbose.size(), std::string("state {verbose}\n\n\n").size()) << verbose;
}

TEST_F(EngineLog, ProfilerCountsSamplesAndTracksNesting) {
    Profiler::BeginSample("frame");
    Profiler::BeginSample("update");
    // Open samples are listed from the outermost in.
    EXPECT_EQ(Profiler::OpenSamples(), (std::vector<std::string>{"frame", "update"}));
    Profiler::EndSample();
    Profiler::BeginSample("update");
    EXPECT_EQ(Profiler::Depth(), 2);
    Profiler::EndSample();
    Profiler::EndSample();
    // Counted as an unmatched end; the depth stays at 0 and does not go negative.
    Profiler::EndSample();  // one too many
    EXPECT_EQ(Profiler::SampleCount("frame"), 1);
    EXPECT_EQ(Profiler::SampleCount("update"), 2);
    EXPECT_EQ(Profiler::SampleCount("other"), 0);
    // One "frame" and two "update" samples: each begin counts, even when the name repeats.
    EXPECT_EQ(Profiler::TotalSamples(), 3);
    EXPECT_EQ(Profiler::Depth(), 0);
    // The deepest nesting reached is kept after all samples have closed.
    EXPECT_EQ(Profiler::MaxDepth(), 2);
    EXPECT_EQ(Profiler::UnmatchedEnds(), 1);
    Runtime::Reset();
    EXPECT_EQ(Profiler::TotalSamples(), 0);
}

}  // namespace
}  // namespace EngineTests
