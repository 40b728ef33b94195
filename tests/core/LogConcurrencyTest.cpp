// Logging from several threads at once: every message reaches every logger whole, while
// loggers, callbacks, categories and context properties change.

#include <algorithm>
#include <atomic>
#include <thread>

#include "core/Log.h"
#include "platform/base/Exception.h"
#include "tests/core/LogFixture.h"

using Framework::Log;
using Framework::LogSeverity;

namespace LogTests {
namespace {

// Puts the static log front under load from six threads while the main thread keeps adding and
// removing a second logger. The workers mix plain, category and exception messages with changes to
// context properties and categories, and a callback counts calls alongside. Totals are compared
// only after all workers have been joined, so each expected number is exact.
class LogConcurrency : public LogTest {};

TEST_F(LogConcurrency, ThreadsLogAtOnceWithoutLosingOrTearingMessages) {
    constexpr int kThreads = 6;
    constexpr int kMessages = 150;
    auto logger = InitializeWithRecorder(LogSeverity::Log, true);  // traces built for every message
    // Atomic because the callback can run on several logging threads at the same time.
    std::atomic<int> callbackCalls{0};
    Log::RegisterLogCallback([&](const std::string&, const std::string*, LogSeverity) { ++callbackCalls; });

    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is captured by value, since the loop changes its variable while
        // earlier threads are running.
        threads.emplace_back([t] {
            const std::string key = "thread" + std::to_string(t);
            for (int i = 0; i < kMessages; ++i) {
                // Each branch logs exactly one message, so the 150 rounds give 30 of each kind per
                // thread.
                switch (i % 5) {
                    case 0: Log::Trace("t{0} m{1}", t, i); break;
                    case 1: Log::TraceCategory("Net", "t{0} m{1}", t, i); break;
                    case 2: Log::Exception(Base::InvalidOperationException("t" + std::to_string(t) + " m" + std::to_string(i))); break;
                    // Each thread writes under its own key, so its history cannot mix with another
                    // thread's values.
                    case 3: Log::AddContextProp(key, std::to_string(i), 3); Log::Warning("t{0} m{1}", t, i); break;
                    default: Log::SetCategory("Net", Framework::Log::Category("white", "Net", true)); Log::Error("t{0} m{1}", t, i); break;
                }
            }
        });
    }
    // Meanwhile the main thread changes the logger list and logs with profiling.
    auto extra = std::make_shared<RecordingLogger>();
    // The extra logger may also catch worker messages while it is registered, so only the "main"
    // ones are counted below.
    for (int i = 0; i < 50; ++i) {
        Log::AddLogger(extra);
        Log::Trace("main {0}", i);
        Log::RemoveLogger(extra);
    }
    // Must come before the checks: the entries are read further down without taking the recorder's
    // lock.
    for (std::thread& thread : threads) thread.join();

    const std::vector<std::string> messages = logger->Messages();
    // 6 * 150 + 50 = 950 messages.
    EXPECT_EQ(messages.size(), static_cast<std::size_t>(kThreads * kMessages + 50));
    // A fifth of each thread's messages are exceptions, which leaves 6 * 120 + 50 = 770 calls.
    EXPECT_EQ(callbackCalls.load(), kThreads * (kMessages - kMessages / 5) + 50);  // not for exceptions
    for (const RecordingLogger::Entry& e : logger->entries) {
        ASSERT_TRUE(e.stacktrace.has_value());
        EXPECT_TRUE(e.stacktrace->ends_with("`\n\n"));
        EXPECT_TRUE(e.message.find('m') != std::string::npos || e.message.starts_with("main")) << e.message;
    }
    const std::vector<std::string> extraMessages = extra->Messages();
    EXPECT_EQ(std::count_if(extraMessages.begin(), extraMessages.end(), [](const std::string& m) { return m.starts_with("main"); }), 50);
    for (int t = 0; t < kThreads; ++t) {
        Base::FormatArg history;
        ASSERT_TRUE(Log::GetCurrentProperties().TryGetValue("thread" + std::to_string(t) + "-history", history));
        // The property is set at i = 3, 8, ... 148. With a limit of 3 the history keeps the last
        // three values, newest first.
        EXPECT_EQ(history.ToString(), "148 < 143 < 138 < ");
    }
    EXPECT_EQ(Engine::Profiler::Depth(), 0);
}

}  // namespace
}  // namespace LogTests
