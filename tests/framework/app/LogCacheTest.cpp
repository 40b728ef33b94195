// The in-memory log cache: its two bounded lists, the line form, and whole lines when
// several threads log at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "framework/app/LogCache.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"

using namespace Framework;

namespace {

// Builds the expected line with the cache's own formatter, so the frame number in it fits as long
// as no frame passes in between.
std::string LogCacheLine(LogSeverity level, const std::string& message, const std::string* trace = nullptr) {
    return LogCache::GetFormattedLog(level, message, nullptr, trace);
}

TEST(LogCacheLists, KeepTheLatestLinesAndOnlyErrorsAndExceptionsInTheErrorList) {
    // The first limit is for the history and the second for the errors. The newest cache built
    // becomes the instance, as the second one below shows while the first still exists.
    LogCache cache(20, 10);
    EXPECT_EQ(LogCache::Instance(), &cache);
    // One line more than fits, so m1 is pushed out and m2 is the oldest.
    for (int i = 1; i <= 21; ++i) cache.Log(LogSeverity::Log, "m" + std::to_string(i), nullptr, nullptr);
    std::vector<std::string> history = cache.listAllHistoryLogs();
    ASSERT_EQ(history.size(), 20u);
    EXPECT_EQ(history.front(), LogCacheLine(LogSeverity::Log, "m2"));
    EXPECT_EQ(history.back(), LogCacheLine(LogSeverity::Log, "m21"));

    cache.Log(LogSeverity::Warning, "w", nullptr, nullptr);
    cache.Log(LogSeverity::Assert, "a", nullptr, nullptr);
    // Eleven errors and the exception make 12 entries for 10 places, so e1 and e2 leave and e3
    // comes first. The history takes 14 lines after the first loop, so the warning is still among
    // its 20.
    for (int i = 1; i <= 11; ++i) cache.Log(LogSeverity::Error, "e" + std::to_string(i), nullptr, nullptr);
    cache.LogException(Base::Exception("boom"), nullptr);
    const std::vector<std::string> errors = cache.listErrorLogs();
    ASSERT_EQ(errors.size(), 10u);
    EXPECT_EQ(errors.front(), LogCacheLine(LogSeverity::Error, "e3"));
    // A result of 0 from rfind means that the line starts with the exception prefix. The rest is
    // the exception's own text, so only "boom" is looked for in it.
    EXPECT_EQ(errors.back().rfind(LogCacheLine(LogSeverity::Exception, ""), 0), 0u) << errors.back();
    EXPECT_NE(errors.back().find("boom"), std::string::npos);
    history = cache.listAllHistoryLogs();
    EXPECT_NE(std::find(history.begin(), history.end(), LogCacheLine(LogSeverity::Warning, "w")), history.end());

    // Limits of 0 and below both keep nothing, and logging still works.
    LogCache none(0, -1);
    EXPECT_EQ(LogCache::Instance(), &none);
    none.Log(LogSeverity::Error, "e", nullptr, nullptr);
    EXPECT_TRUE(none.listAllHistoryLogs().empty());
    EXPECT_TRUE(none.listErrorLogs().empty());
}

TEST(LogCacheLines, AreTheFrameTheLevelPrefixTheMessageAndATraceWhenEnabled) {
    // A plain log line has no level prefix, so with no message only the frame number, a colon and
    // a space are left. The lines below are built on that.
    const std::string frame = LogCacheLine(LogSeverity::Log, "");
    ASSERT_TRUE(std::regex_match(frame, std::regex("[0-9]+: "))) << frame;
    struct Case {
        LogSeverity level;
        const char* prefix;
    };
    for (const Case& c : {Case{LogSeverity::Error, "ERROR - "}, Case{LogSeverity::Assert, "ASSERT - "},
                          Case{LogSeverity::Warning, "WARNING - "}, Case{LogSeverity::Log, ""},
                          Case{LogSeverity::Exception, "EXCEPTION - "}})
        EXPECT_EQ(LogCacheLine(c.level, "text"), frame + c.prefix + "text");

    const std::string trace = "at A\nat B";
    LogCache cache(5, 5);
    cache.Log(LogSeverity::Error, "off", nullptr, &trace);
    // The setting counts when a line is logged. "off" was stored before it and stays without its
    // trace, while "on" gets two line breaks and the trace. A null trace adds nothing.
    cache.SetLogEnabled(true);
    cache.Log(LogSeverity::Error, "on", nullptr, &trace);
    cache.Log(LogSeverity::Error, "none", nullptr, nullptr);
    EXPECT_EQ(cache.listErrorLogs(), (std::vector<std::string>{frame + "ERROR - off", frame + "ERROR - on\n\nat A\nat B",
                                                               frame + "ERROR - none"}));
}

class LogCacheThreads : public LogTests::LogTest {};

TEST_F(LogCacheThreads, FourThreadsLoggingThroughTheFrontLeaveEveryLineWhole) {
    constexpr int perThread = 400;
    // Both lists have room for all 1600 lines, so a missing line would mean a lost write and not
    // the limit.
    auto cache = std::make_shared<LogCache>(4 * perThread, 4 * perThread);
    Framework::Log::Initialize(nullptr, {cache});
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) Framework::Log::Error("thread {0} line {1} end", t, i);
        });
    // The lists are read only after all threads have ended, so the counts are final.
    for (std::thread& thread : threads) thread.join();
    const std::vector<std::string> lines = cache->listErrorLogs();
    ASSERT_EQ(lines.size(), 4u * perThread);
    // regex_match needs the whole line to fit, so a line with text of two threads mixed in would
    // fail.
    const std::regex whole("[0-9]+: ERROR - thread [0-3] line [0-9]+ end");
    std::vector<int> counts(4, 0);
    for (const std::string& line : lines) {
        ASSERT_TRUE(std::regex_match(line, whole)) << line;
        // "thread " is 7 characters long, so this is the digit of the thread that wrote the line.
        ++counts[line[line.find("thread ") + 7] - '0'];
    }
    EXPECT_EQ(counts, std::vector<int>(4, perThread));
    EXPECT_EQ(cache->listAllHistoryLogs().size(), 4u * perThread);
}

}  // namespace
