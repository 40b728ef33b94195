// Results, retry policies and their arithmetic.

#include "framework/online/OperationResult.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/online/BatchOperationResult.h"
#include "framework/online/DummyResult.h"
#include "framework/online/ProcessResult.h"
#include "tests/core/LogFixture.h"

namespace {

using namespace Framework::Online;

// Plays the retry loop without a network and checks both the number of attempts and the waits
// between them. There is one wait fewer than attempts, since the last failure ends the loop.
TEST(OperationResultTest, PoliciesGiveTheirAttemptsAndWaits) {
    struct Case {
        const char* name;
        RetryOptions options;
        int attempts;
        std::vector<float> waits;
    };
    // The delay is stepped before it is used, so a policy starting at 5 seconds with the slow
    // incrementer waits 6 first. The defaults double from 4. A negative count still allows the one
    // attempt that has been made.
    const Case cases[] = {
        {"none", RetryOptions::NoRetry(), 1, {}},
        {"defaults", RetryOptions::RetryWithDefaults(), 5, {4, 8, 16, 32}},
        {"server time", RetryOptions{5, 5.0f, RetryOptions::SlowIncrementer}, 5, {6, 7, 8, 9}},
        {"negative", RetryOptions{-3, 2.0f, RetryOptions::NoopIncrementer}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OperationResult<int> result;
        result.ApplyRetryOptions(c.options);
        // The pipeline's loop: every answer counts, then the end or a wait.
        int attempts = 0;
        std::vector<float> waits;
        for (;;) {
            ++attempts;
            // Stores the code and uses up an attempt in one call, so the check for the end must
            // come after it.
            result.IncrementWithCode(503);
            // 503 is never a success, so here only the policy can end the loop.
            if (result.Successful() || result.Retry.Finished()) break;
            waits.push_back(result.Retry.NextRetryDelay);
        }
        EXPECT_EQ(attempts, c.attempts);
        EXPECT_EQ(waits, c.waits);
        EXPECT_EQ(result.Code, 503);
    }
    // Forever: 100000 attempts, waits growing by one second from 31.
    RetryStatus forever(RetryOptions::RetryForever());
    forever.Increment();
    // MaxRetries counts down the attempts that are left: one Increment takes it from 100000 to
    // 99999.
    EXPECT_EQ(forever.MaxRetries, 99999);
    EXPECT_FLOAT_EQ(forever.NextRetryDelay, 31.0f);
    forever.Increment();
    EXPECT_FLOAT_EQ(forever.NextRetryDelay, 32.0f);
}

class FinishTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTest::SetUp();
        logger = InitializeWithRecorder();
    }
    // Counts over the whole life of the logger, so a caller that wants the warnings of one step
    // has to subtract the count from before it.
    int Warnings() const {
        int n = 0;
        for (const std::string& m : logger->Messages())
            n += m.find("[Online] A retry policy was provided but the operation does not support retries") !=
                         std::string::npos
                     ? 1
                     : 0;
        return n;
    }
    std::shared_ptr<LogTests::RecordingLogger> logger;
};

// The warning needs three things together: a policy, a failing code and no attempt used. Each of
// the last three cases takes one of them away.
TEST_F(FinishTest, AnUnusedPolicyWarnsOnAFailureAndTheCallbackStillRuns) {
    struct Case {
        const char* name;
        RetryOptions options;
        int failedAnswers;
        std::int64_t finishCode;
        int warnings;
    };
    const Case cases[] = {
        {"refused before sending", RetryOptions::RetryWithDefaults(), 0, 400, 1},
        {"attempts used up", RetryOptions::RetryWithDefaults(), 5, 503, 0},
        {"success", RetryOptions::RetryWithDefaults(), 0, 200, 0},
        {"no policy", RetryOptions::NoRetry(), 0, 400, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Warnings();
        int called = 0;
        // The callback receives the result itself, and its code is already the final one when it
        // runs.
        OperationResult<std::string> result([&](OperationResult<std::string>& r) {
            ++called;
            EXPECT_EQ(r.Code, c.finishCode);
        });
        result.ApplyRetryOptions(c.options);
        // Five failed answers use up the five default attempts, so the policy did its work and
        // Finish has nothing to warn about.
        for (int i = 0; i < c.failedAnswers; ++i) result.IncrementWithCode(503);
        result.Finish(c.finishCode, "data");
        EXPECT_EQ(called, 1);
        EXPECT_EQ(Warnings() - before, c.warnings);
    }
}

TEST(OperationResultTest, FiveFailedAnswersLeaveNoAttemptsAndSixtyFourSeconds) {
    OperationResult<int> result;
    result.ApplyRetryOptions(RetryOptions::RetryWithDefaults());
    // The delay goes 4, 8, 16, 32, 64. The fifth step still doubles it, although no wait follows
    // the last attempt.
    for (int i = 0; i < 5; ++i) result.IncrementWithCode(500);
    EXPECT_EQ(result.Retry.MaxRetries, 0);
    EXPECT_FLOAT_EQ(result.Retry.NextRetryDelay, 64.0f);
    // Reset keeps the retry status.
    result.ResponseData = {1, 2};
    // Data and a callback are set so that Reset has something to clear.
    result.Data = 3;
    result.Callback = [](OperationResult<int>&) {};
    result.Reset();
    EXPECT_EQ(result.Code, 0);
    EXPECT_TRUE(result.ResponseData.empty());
    EXPECT_FALSE(result.HasData());
    EXPECT_FALSE(result.Callback);
    // The attempts stay used up after Reset, so a result that is to be retried again needs its
    // policy applied anew.
    EXPECT_TRUE(result.Retry.Finished());
}

TEST(OperationResultTest, ConstructorsStartWithoutRetriesAndBatchesYieldOnlyWithACallback) {
    // The two-argument constructor sets code and data but applies no policy, so such a result has
    // no retries left from the start.
    const OperationResult<int> withData(201, 7);
    EXPECT_EQ(withData.Code, 201);
    EXPECT_EQ(withData.Data, 7);
    EXPECT_EQ(withData.Retry.MaxRetries, 0);
    ProcessResult<DummyResult> process;
    EXPECT_TRUE(process.Retry.Finished());

    BatchOperationResult<std::string> batch;
    batch.YieldSingle("ignored");  // no item callback: nothing
    std::vector<std::string> items;
    batch.ItemCallback = [&](const std::string& item) { items.push_back(item); };
    batch.YieldSingle("a");
    BatchProcessResult<int> processBatch;
    // No item callback is set here either, and the call must simply return.
    processBatch.YieldSingle(1);
    // The item yielded before the callback was set is dropped, not kept for later delivery.
    EXPECT_EQ(items, std::vector<std::string>{"a"});
}

}  // namespace
