// The backend's profanity check against the stand-in's function, and its records.

#include "framework/online/ProfanityService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "framework/online/CloudFunctionService.h"
#include "platform/backend/ProfanityRoutes.h"
#include "platform/base/WebTransfers.h"
#include "platform/engine/Time.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;

// One path both for scripting the answers and for counting the requests, so a scripted failure and
// its count refer to the same function.
constexpr const char* kFunctionPath = "/prod-zrt-blacklisted-words";

class ProfanityServiceTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddProfanityRoutes(backend); }
    void SetUp() override {
        StandInServiceTest::SetUp();
        online->AddComponent<CloudFunctionService>();
        service = online->AddComponent<ProfanityService>();
    }
    void TearDown() override {
        // MaxAttempts is static, so a value lowered by one test would carry over into the next one
        // in the same process. The saved value is taken when the fixture is constructed, before a
        // test body can change it.
        ProfanityService::MaxAttempts = savedMaxAttempts;
        StandInServiceTest::TearDown();
    }
    // One frame whose requests have all been answered before the next: the network takes no
    // game time, so each request's game time is that of the frame that sent it.
    void FrameWithNetworkSettled() {
        Frame();
        // Advance moves the transfers on without running a frame, so game time stands still here.
        // The routine sees the answer in the next Frame call, which is why each gap measured below
        // is one frame longer than the wait itself.
        while (Base::WebTransfers::ActiveCount() > 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            Base::WebTransfers::Advance();
        }
    }

    ProfanityService* service = nullptr;
    int savedMaxAttempts = ProfanityService::MaxAttempts;
};

TEST_F(ProfanityServiceTest, AFirstAnswerOf200FinishesOnceWithTheDecodedData) {
    // The word list holds one entry and the expression list is null, so one answer covers both a
    // filled and an absent list. The index 4 is where "bad" starts in "Big bad", counted from
    // zero.
    Backend::SetBlacklistedWordsAnswer(
        backend.store(), {{"text", "Big bad"}, {"readableText", "big bad"}, {"blacklisted", true},
                          {"wordsFound", {{{"value", "bad"}, {"index", 4}}}}, {"expressionsFound", nullptr}});
    OperationResult<ProfanityData> result;
    int finished = 0;
    result.Callback = [&](OperationResult<ProfanityData>&) { ++finished; };
    Run(service->CheckForProfanity({"Big bad"}, &result, 5), service);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 200);
    ASSERT_TRUE(result.HasData());
    EXPECT_EQ(result.Data->text, "Big bad");
    EXPECT_EQ(result.Data->readableText, "big bad");
    EXPECT_TRUE(result.Data->blacklisted);
    EXPECT_EQ(result.Data->wordsFound, (std::vector<BannedWord>{{"bad", 4}}));
    EXPECT_FALSE(result.Data->expressionsFound.has_value());

    ASSERT_EQ(backend.CountOf("POST", kFunctionPath), 1u);
    // The record is copied out of the backend, so later requests don't change what is checked
    // here.
    const Backend::RecordedRequest request = backend.Requests().back();
    EXPECT_EQ(request.Header("Content-Type"), "application/json");
    EXPECT_EQ(json::parse(request.body), (json{{"text", "Big bad"}}));
    // Forty more frames give a second callback or a late repeat of the request the chance to show
    // up before the counts are checked again.
    Frames(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(backend.CountOf("POST", kFunctionPath), 1u);
}

TEST_F(ProfanityServiceTest, AFailingFunctionIsRetriedWithGrowingGameTimeWaitsThenFinishedWithItsLastCode) {
    ProfanityService::MaxAttempts = 3;
    // Three attempts of two sends each use up these six answers. The last one has a code of its
    // own, so a result of 503 shows that the code comes from the final answer and not from an
    // earlier one.
    backend.Script("POST", kFunctionPath, {{500}, {500}, {500}, {500}, {500}, {503, "busy"}});
    OperationResult<ProfanityData> result;
    int finished = 0;
    result.Callback = [&](OperationResult<ProfanityData>&) { ++finished; };
    service->StartCoroutine(service->CheckForProfanity({"text"}, &result, 5));

    // The game time at which each request went out.
    std::vector<float> sent;
    // The expected gaps add up to 46.25 s, or 185 frames of 0.25 s, so 400 frames leave ample room
    // while still ending the loop if the callback isn't called.
    for (int i = 0; i < 400 && finished == 0; ++i) {
        FrameWithNetworkSettled();
        while (sent.size() < backend.CountOf("POST", kFunctionPath)) sent.push_back(Engine::Time::time());
    }
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 503);
    EXPECT_FALSE(result.HasData());
    EXPECT_EQ(LoggedWith("Profanity check failed after 3 attempts with code 503"), 1);

    // Two sends per attempt 10 s apart; between attempts 5 s, then 10 s (plus the frame in
    // which each answer is read).
    ASSERT_EQ(sent.size(), 6u);
    // The gaps alternate between a resend inside an attempt and the wait before the next attempt:
    // 10, 5, 10, 10, 10 s, each with one frame of 0.25 s added. The second and fourth are the
    // waits between attempts, growing from the 5 passed in.
    const float expectedGaps[] = {10.25f, 5.25f, 10.25f, 10.25f, 10.25f};
    for (std::size_t i = 0; i + 1 < sent.size(); ++i) {
        SCOPED_TRACE(i);
        // The tolerance is a little over one frame, yet far below the 5 s that separates the two
        // kinds of gap.
        EXPECT_NEAR(sent[i + 1] - sent[i], expectedGaps[i], 0.3f);
    }
    // These 200 frames are 50 s of game time, longer than the whole sequence above, so a seventh
    // request would have gone out by then.
    Frames(200);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(backend.CountOf("POST", kFunctionPath), 6u);
}

TEST_F(ProfanityServiceTest, WithoutAGivenResultTheAttemptsShareOneOfTheirOwn) {
    ProfanityService::MaxAttempts = 2;
    backend.Script("POST", kFunctionPath, {{500}, {500}, {500}, {502}});
    // With no result to inspect and no callback, the log line is the sign that the routine has
    // ended, and the loop below waits for it. Two attempts of two sends take the four answers, and
    // the logged 502 is the last of them.
    service->StartCoroutine(service->CheckForProfanity({"text"}, nullptr, 0));
    for (int i = 0; i < 400 && LoggedWith("Profanity check failed") == 0; ++i) FrameWithNetworkSettled();
    EXPECT_EQ(backend.CountOf("POST", kFunctionPath), 4u);
    EXPECT_EQ(LoggedWith("Profanity check failed after 2 attempts with code 502"), 1);
}

TEST(ProfanityDataTest, JsonIsReadWithDefaultsAndTheTextFormShowsAbsentListsAsNull) {
    // A null text reads as an empty string, and the missing flag as false. A list is absent both
    // when it is null, as wordsFound is here, and when its key is missing, as with
    // expressionsFound.
    const ProfanityData empty = json::parse(R"({"text": null, "wordsFound": null})").get<ProfanityData>();
    EXPECT_EQ(empty.text, "");
    EXPECT_FALSE(empty.blacklisted);
    EXPECT_FALSE(empty.wordsFound.has_value());
    EXPECT_EQ(empty.ToString(), "text: \nreadableText: \nblacklisted: False\nwordsFound: null\nexpressionsFound: null");

    // An empty array is a list that is present, unlike null, so its text form below ends after the
    // label instead of showing "null". The entry without a value keeps its index 5 and gets an
    // empty value.
    const ProfanityData found =
        json::parse(R"({"text": "a", "readableText": "a", "blacklisted": true, "wordsFound": [],
                        "expressionsFound": [{"value": "x y", "index": 2}, {"index": 5}]})")
            .get<ProfanityData>();
    EXPECT_TRUE(found.blacklisted);
    EXPECT_EQ(found.wordsFound, std::vector<BannedWord>{});
    EXPECT_EQ(found.expressionsFound, (std::vector<BannedWord>{{"x y", 2}, {"", 5}}));
    // Just the beginning is compared, which leaves the written form of the single expressions
    // open.
    EXPECT_TRUE(found.ToString().starts_with("text: a\nreadableText: a\nblacklisted: True\nwordsFound: \nexpressionsFound: "));
}

}  // namespace
