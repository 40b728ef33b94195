/*
 * Checks the log file that FileLogger keeps: its header, record format, filters, byte counter,
 * rotation and flushing. A record has to pass the enabled switch, the level filter and the message
 * filter, then goes into a buffered writer. Its bytes reach the disk when the shared flush thread
 * ticks, the writer is released, the content is asked for or the logger is destroyed, so a test
 * forces one of these before it expects them there. When the counted bytes go past half the size
 * limit, the file becomes the "-old" file and counting restarts at zero.
 */
#include "core/FileLogger.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LogFixture.h"
#include "TempFolder.h"
#include "core/IOException.h"
#include "core/Log.h"
#include "core/SystemUpdater.h"
#include "platform/base/Exception.h"
#include "platform/base/File.h"
#include "platform/engine/Runtime.h"

namespace {

using Framework::FileLogger;
using Framework::LogSeverity;
using Flusher = Framework::FileLogger::FileLoggerFlusher;

constexpr const char* kHeaderStart = "-------- Begin Log Session (";

// Splits text at line feeds. A final line feed adds no empty line, so "a\nb\n" gives two lines,
// while text after the last line feed still counts as one. This lets tests compare line counts
// with record counts.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string ReadFile(const std::string& path) { return Base::File::ReadAllText(path).value_or("<missing>"); }

// A temporary folder holding "FileLoggers/Log.txt", with the log front and runtime reset.
class FileLoggerTest : public LogTests::LogTest {
protected:
    // A logger that writes every level.
    std::unique_ptr<FileLogger> Make(std::int64_t sizeLimit = 20000000, Framework::LogFileFilter filter = nullptr) {
        // The level is lowered because a new logger writes errors only. The limit is halved inside
        // the logger, so a test passing 200 sees rotation past 100 bytes.
        auto logger = std::make_unique<FileLogger>(path, std::move(filter), sizeLimit);
        logger->SetFilterLogType(LogSeverity::Log);
        return logger;
    }

    // Declared before the two paths, whose initialisers call it.
    CoreTests::TempFolder folder;
    std::string path = folder.In("FileLoggers/Log.txt");
    std::string oldPath = folder.In("FileLoggers/Log-old.txt");
};

TEST_F(FileLoggerTest, NewFileStartsWithTheHeaderAndEachRunAppendsOne) {
    // Each logger is destroyed at once, which writes out its buffered header; the second run must
    // add to the file and not truncate it.
    Make().reset();
    Make().reset();
    const std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 2u);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.rfind(kHeaderStart, 0), 0u) << line;
        EXPECT_GT(line.size(), std::string(kHeaderStart).size() + std::string(") --------").size());
        EXPECT_EQ(line.substr(line.size() - 10), ") --------");
    }
}

TEST_F(FileLoggerTest, DefaultsAreErrorsOnlyWithoutStackTraces) {
    FileLogger logger(path, nullptr, 20000000);
    EXPECT_TRUE(logger.logEnabled());
    EXPECT_EQ(logger.filterLogType(), LogSeverity::Error);
    EXPECT_FALSE(logger.showStacktrace());
    EXPECT_EQ(logger.filterStacktraceLogType(), LogSeverity::Log);
    // The getter gives the size past which the file moves aside, half of the constructor's value:
    // 20000000 becomes 10000000.
    EXPECT_EQ(logger.fileSizeLimit(), 10000000);
    EXPECT_EQ(FileLogger(folder.In("b.txt"), nullptr, 2000000).fileSizeLimit(), 1000000);
}

TEST_F(FileLoggerTest, RecordsCarryTheFrameAndTheLevelsPrefix) {
    struct Case {
        LogSeverity level;
        const char* line;
    };
    const Case cases[] = {
        {LogSeverity::Error, "FRAME[1]: ERROR - boom"},   {LogSeverity::Assert, "FRAME[1]: ASSERT - boom"},
        {LogSeverity::Warning, "FRAME[1]: WARNING - boom"}, {LogSeverity::Log, "FRAME[1]: boom"},
        {LogSeverity::Exception, "FRAME[1]: EXCEPTION - boom"},
    };
    auto logger = Make();
    for (const Case& c : cases) logger->Log(c.level, "boom", nullptr, nullptr);
    logger.reset();
    const std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 6u);
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(lines[i + 1], cases[i].line);
}

TEST_F(FileLoggerTest, FrameNumberIsTheUpdateLoopsStoredFrameNumberPlusOne) {
    auto logger = Make();
    Step();
    // Without an update loop the stored number counts as 0, so the record says 1 although a step
    // has passed.
    logger->Log(LogSeverity::Error, "no update loop", nullptr, nullptr);
    // Initialised after one step, the loop stores 1 and the record shows 2; two more steps bring
    // it to 3 and the record to 4.
    Framework::SystemUpdater::Initialize(nullptr);
    logger->Log(LogSeverity::Error, "made in frame 1", nullptr, nullptr);
    Step();
    Step();
    logger->Log(LogSeverity::Error, "third", nullptr, nullptr);
    const std::vector<std::string> lines = Lines(logger->GetCurrentLogFileContent());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1], "FRAME[1]: ERROR - no update loop");
    EXPECT_EQ(lines[2], "FRAME[2]: ERROR - made in frame 1");
    EXPECT_EQ(lines[3], "FRAME[4]: ERROR - third");
}

TEST_F(FileLoggerTest, StackTraceFollowsTheRecordOnlyWhereAllowed) {
    auto logger = Make();
    logger->SetShowStacktrace(true);
    logger->SetFilterStacktraceLogType(LogSeverity::Warning);
    const std::string trace = "Game.Player:Hit()\n`\n\n";
    logger->Log(LogSeverity::Warning, "hurt", nullptr, &trace);
    logger->Log(LogSeverity::Log, "note", nullptr, &trace);
    const std::string text = logger->GetCurrentLogFileContent();
    // The text after the header's line feed is compared whole. The trace comes right after the
    // warning, since Warning passes the trace filter; the plain message is written without the
    // trace it was given.
    EXPECT_EQ(text.substr(text.find('\n') + 1), "FRAME[1]: WARNING - hurt\n" + trace + "FRAME[1]: note\n");
}

TEST_F(FileLoggerTest, RefusedMessagesChangeNothingNotEvenTheCounter) {
    // The filter returns true for messages to keep, so "secret" is refused although its level
    // would pass; "chatter" falls to the level filter instead.
    auto logger = Make(20000000, [](const std::string& message) { return message != "secret"; });
    logger->SetFilterLogType(LogSeverity::Warning);
    const std::int64_t before = logger->writeLength();
    logger->Log(LogSeverity::Error, "secret", nullptr, nullptr);
    logger->Log(LogSeverity::Log, "chatter", nullptr, nullptr);
    EXPECT_EQ(logger->writeLength(), before);
    logger->SetLogEnabled(false);
    logger->Log(LogSeverity::Exception, "off", nullptr, nullptr);
    EXPECT_EQ(logger->writeLength(), before);
    EXPECT_EQ(Lines(logger->GetCurrentLogFileContent()).size(), 1u);
}

TEST_F(FileLoggerTest, CounterCountsBytesWritten) {
    auto logger = Make();
    // In UTF-8 é takes two bytes and € three, so counting characters would come out 3 short of the
    // file's size.
    logger->Log(LogSeverity::Log, "caf\xC3\xA9 \xE2\x82\xAC", nullptr, nullptr);  // "café €": 10 bytes, 6 characters
    logger->ReleaseWriter();
    EXPECT_EQ(logger->writeLength(), Base::File::Size(path).value_or(-1));
}

TEST_F(FileLoggerTest, RecordsAreBufferedUntilTheFlushThreadTicks) {
    auto logger = Make();
    auto second = std::make_unique<FileLogger>(folder.In("Second.txt"), nullptr, 20000000);
    EXPECT_TRUE(Flusher::started());
    logger->Log(LogSeverity::Error, "boom", nullptr, nullptr);
    second->Log(LogSeverity::Error, "bang", nullptr, nullptr);
    EXPECT_EQ(ReadFile(path).find("boom"), std::string::npos);

    // Both loggers are served by the one thread.
    Flusher::TickNow();
    EXPECT_NE(ReadFile(path).find("FRAME[1]: ERROR - boom\n"), std::string::npos);
    EXPECT_NE(ReadFile(folder.In("Second.txt")).find("FRAME[1]: ERROR - bang\n"), std::string::npos);
}

TEST_F(FileLoggerTest, GetCurrentLogFileContentIncludesBufferedRecordsAndTheNextRecordReopens) {
    auto logger = Make();
    logger->Log(LogSeverity::Error, "one", nullptr, nullptr);
    EXPECT_NE(logger->GetCurrentLogFileContent().find("ERROR - one\n"), std::string::npos);
    // Reading the content released the writer, so this record has to open the file again and
    // append: header, "one" and "two" make three lines, with no second header.
    logger->Log(LogSeverity::Error, "two", nullptr, nullptr);
    logger->ReleaseWriter();
    const std::vector<std::string> lines = Lines(ReadFile(path));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[2], "FRAME[1]: ERROR - two");
}

TEST_F(FileLoggerTest, PastHalfTheLimitTheFileMovesToOldAndAFreshOneBegins) {
    auto logger = Make(200);  // moved aside past 100 bytes
    const std::int64_t header = logger->writeLength();
    // "FRAME[1]: " is 10 bytes and the line feed 1, hence the 11. The header must stay under 90
    // bytes, or the length would go below zero.
    const std::string message(100 - header - 11, 'x');  // "FRAME[1]: " + message + "\n" reaches exactly 100
    logger->Log(LogSeverity::Log, message, nullptr, nullptr);
    // Reaching the threshold is not passing it: at exactly 100 the file stays.
    EXPECT_EQ(logger->writeLength(), 100);
    EXPECT_FALSE(Base::File::Exists(oldPath));

    logger->Log(LogSeverity::Log, "over", nullptr, nullptr);
    // The record is written first and the file moved afterwards, so "over" ends the old file,
    // after the header and the first record, and the counter restarts at 0.
    EXPECT_EQ(logger->writeLength(), 0);
    const std::vector<std::string> old = Lines(ReadFile(oldPath));
    ASSERT_EQ(old.size(), 3u);
    EXPECT_EQ(old[0].rfind(kHeaderStart, 0), 0u);
    EXPECT_EQ(old[2], "FRAME[1]: over");

    logger->Log(LogSeverity::Log, "fresh", nullptr, nullptr);
    EXPECT_EQ(logger->GetCurrentLogFileContent(), "FRAME[1]: fresh\n");  // no header

    // The next rotation replaces the earlier "-old" file.
    logger->Log(LogSeverity::Log, std::string(120, 'y'), nullptr, nullptr);
    // The fresh file holds 16 bytes and the new record adds 131, making 147, past 100. Both
    // records go to the old file, and its previous content is gone.
    EXPECT_EQ(Lines(ReadFile(oldPath)), (std::vector<std::string>{"FRAME[1]: fresh", "FRAME[1]: " + std::string(120, 'y')}));
}

TEST_F(FileLoggerTest, ARecordLargerThanTheWritersBoundIsWrittenCountedAndRotatedByTheRule) {
    // As long as the writer's pending limit, so with its prefix and line feed the record is 11
    // bytes over it.
    const std::string message(Base::AppendTextWriter::kMaxPendingBytes, 'm');
    const std::string record = "FRAME[1]: " + message + "\n";
    {
        auto logger = Make();  // moved aside past 10000000 bytes: the record fits
        const std::int64_t header = logger->writeLength();
        logger->Log(LogSeverity::Log, message, nullptr, nullptr);
        EXPECT_EQ(logger->writeLength(), header + static_cast<std::int64_t>(record.size()));
        logger->ReleaseWriter();
        const std::string text = ReadFile(path);
        EXPECT_EQ(text.size(), static_cast<std::size_t>(header) + record.size());
        EXPECT_TRUE(text.ends_with(record));
    }
    // The first logger is gone by the end of its block, so the file is closed; deleting it lets
    // the second case start from a fresh header.
    ASSERT_TRUE(Base::File::Delete(path));
    auto logger = Make(8 * 1024 * 1024);  // moved aside past 4 MiB: the record alone is over
    logger->Log(LogSeverity::Log, message, nullptr, nullptr);
    EXPECT_EQ(logger->writeLength(), 0);
    EXPECT_TRUE(ReadFile(oldPath).ends_with(record));
    EXPECT_EQ(logger->GetCurrentLogFileContent(), "");
}

TEST_F(FileLoggerTest, AnOversizedFileIsMovedAsideBeforeTheHeader) {
    ASSERT_TRUE(Base::Directory::Create(folder.In("FileLoggers")));
    ASSERT_TRUE(Base::File::WriteAllText(path, std::string(150, 'z')));
    // 150 bytes already exceed the threshold of 100, so the constructor moves the file before it
    // writes anything.
    auto logger = Make(200);
    EXPECT_EQ(ReadFile(oldPath), std::string(150, 'z'));
    EXPECT_EQ(logger->GetCurrentLogFileContent().rfind(kHeaderStart, 0), 0u);
}

TEST_F(FileLoggerTest, AFileThatCannotBeOpenedIsRaisedAndNothingIsRegistered) {
    const int registered = Flusher::LoggerCount();
    // A folder cannot be opened as the log file.
    EXPECT_THROW(FileLogger(folder.Path(), nullptr, 20000000), Framework::IOException);
    // The flush thread works through the registered loggers; an entry left by a constructor that
    // threw would refer to an object that never came to be.
    EXPECT_EQ(Flusher::LoggerCount(), registered);
}

TEST_F(FileLoggerTest, FlushFailureIsReportedOnceAndTheThreadGoesOn) {
    auto recorder = InitializeWithRecorder();
    FileLogger full("/dev/full", nullptr, 20000000);  // every write fails: no space left
    auto logger = Make();

    full.Log(LogSeverity::Error, "lost", nullptr, nullptr);
    Flusher::TickNow();
    // The second tick meets the same failing logger and must not report it again.
    Flusher::TickNow();
    const std::vector<std::string> reports = recorder->Messages();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("/dev/full"), std::string::npos) << reports[0];
    EXPECT_EQ(recorder->entries[0].level, LogSeverity::Error);

    // The thread still flushes the other loggers.
    logger->Log(LogSeverity::Error, "kept", nullptr, nullptr);
    Flusher::TickNow();
    EXPECT_NE(ReadFile(path).find("FRAME[1]: ERROR - kept\n"), std::string::npos);
    EXPECT_EQ(recorder->Messages().size(), 1u);
}

TEST_F(FileLoggerTest, AnExceptionThroughTheFrontIsAnErrorRecordWithItsTrace) {
    auto logger = std::shared_ptr<FileLogger>(Make());
    logger->SetShowStacktrace(true);
    Framework::Log::Initialize(nullptr, {logger});
    // The frames of the exception's making: its constructor, then the code that made it.
    InjectFrames({LogTests::Frame("Base", "Exception", "Exception"), LogTests::Frame("Game", "Player", "Hit")});
    const Base::ArgumentException error("bad value");
    (void)error.Trace();
    Framework::Log::Exception(error);
    const std::string text = logger->GetCurrentLogFileContent();
    const std::string record = text.substr(text.find('\n') + 1);
    // The front passes exceptions on at level Error, so the prefix is ERROR and not EXCEPTION. One
    // of the two spaces after the dash belongs to that prefix, the other to the front's text.
    EXPECT_EQ(record.rfind("FRAME[1]: ERROR -  ArgumentException: bad value\n", 0), 0u) << record;
    EXPECT_NE(record.find("Game.Player:Hit"), std::string::npos) << record;
    EXPECT_EQ(record.substr(record.size() - 3), "`\n\n");
}

TEST_F(FileLoggerTest, AMissingFolderIsCreated) {
    const std::string deep = folder.In("a/b/c/Log.txt");
    FileLogger logger(deep, nullptr, 20000000);
    EXPECT_TRUE(Base::File::Exists(deep));
}

}  // namespace
