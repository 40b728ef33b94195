// The public plain-text profanity filter against the stand-in's route.

#include "framework/online/OnlineHelper.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/backend/ProfanityRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;

// What the callback got, and on which thread.
struct HelperAnswer {
    // It starts as false, so an answer that was never filled in cannot pass a check for clean
    // text.
    bool clean = false;
    std::string filtered;
    std::thread::id thread;
};

// The helper keeps its address and timeout in statics that outlive a test. SetUp points the
// address at this test's backend, and TearDown puts both back before the backend goes away, so the
// next test does not inherit them.
class OnlineHelperTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddProfanityRoutes(backend);
        Backend::SetProfanityWords(backend.store(), {"bad", "ugly"});
        OnlineHelper::ProfanityServiceAddress = backend.HttpsUrl();
    }
    void TearDown() override {
        OnlineHelper::ProfanityServiceAddress.clear();
        OnlineHelper::FilterTextTimeoutSeconds = savedTimeout;
        BackendServiceTest::TearDown();
    }
    // Filters the text and runs frames until the callback has run.
    std::optional<HelperAnswer> Filter(const std::string& text) {
        // The callback writes to this local by reference, so the frames have to run before the
        // function returns. An empty optional tells the caller that the callback did not run.
        std::optional<HelperAnswer> answer;
        EXPECT_TRUE(OnlineHelper::FilterText(text, [&](bool clean, const std::string& filtered) {
            answer = HelperAnswer{clean, filtered, std::this_thread::get_id()};
        }));
        RunFramesWhile([&] { return !answer.has_value(); });
        return answer;
    }

    int savedTimeout = OnlineHelper::FilterTextTimeoutSeconds;
};

TEST_F(OnlineHelperTest, AnEmptyTextIsCleanAtOnceAndSendsNothing) {
    std::optional<HelperAnswer> answer;
    EXPECT_TRUE(OnlineHelper::FilterText("", [&](bool clean, const std::string& filtered) {
        answer = HelperAnswer{clean, filtered, std::this_thread::get_id()};
    }));
    // No frame has run since the call, so the callback must have run inside FilterText itself.
    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(answer->clean);
    EXPECT_EQ(answer->filtered, "");
    // The frames give a request started by mistake the time to reach the backend before the list
    // is checked.
    Frames(20);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(OnlineHelperTest, TheServicesAnswerIsTheFilteredTextOnTheMainThread) {
    struct Case {
        std::string text;
        bool clean;
        std::string filtered;
    };
    // The mask has one star per letter, three for "bad" and four for "ugly". The & and ? are there
    // to show that the text survives its trip through a query string.
    const Case cases[] = {
        {"hello world", true, "hello world"},
        {"a bad & ugly day?", false, "a *** & **** day?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Without this the second case would find two requests, and index 0 would be the first
        // case's.
        backend.ClearRequests();
        const std::optional<HelperAnswer> answer = Filter(c.text);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(answer->clean, c.clean);
        EXPECT_EQ(answer->filtered, c.filtered);
        EXPECT_EQ(answer->thread, std::this_thread::get_id());
        ASSERT_EQ(backend.Requests().size(), 1u);
        EXPECT_EQ(backend.Requests()[0].method, "GET");
        EXPECT_EQ(backend.Requests()[0].path, "/service/plain");
    }
    // This is the last case's request. Space becomes %20, & becomes %26 and ? becomes %3F. A bare
    // & would end the text parameter after "a bad ".
    EXPECT_EQ(backend.Requests()[0].query, "text=a%20bad%20%26%20ugly%20day%3F");
}

TEST_F(OnlineHelperTest, AFailedSlowOrRefusedCheckIsNeverTakenForClean) {
    // One second is shorter than the 2.5 second answer scripted below, so that answer counts as a
    // timeout although its status is 200.
    OnlineHelper::FilterTextTimeoutSeconds = 1;
    const std::string text = "some bad text";
    // The three passes of the loop take these answers in order: an error status, a dropped
    // connection, a late success.
    backend.Script("GET", "/service/plain",
                   {{500, "oops"}, Backend::ScriptedAnswer::Dropped(),
                    Backend::ScriptedAnswer::Late(std::chrono::milliseconds(2500), 200, "some bad text")});
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const std::optional<HelperAnswer> answer = Filter(text);
        ASSERT_TRUE(answer.has_value());
        EXPECT_FALSE(answer->clean);
        // On a failure the caller gets its own text back unmasked, so only the flag tells it that
        // the text was not checked.
        EXPECT_EQ(answer->filtered, text);
        EXPECT_EQ(answer->thread, std::this_thread::get_id());
    }
    EXPECT_EQ(LoggedWith("FilterText: the profanity service gave no filtered text"), 3);
    EXPECT_EQ(LoggedWith("status 500"), 1);

    // No service at the address.
    OnlineHelper::ProfanityServiceAddress = "https://127.0.0.1:1";
    // Here the connection itself fails, yet the callback still runs with the same outcome as for a
    // bad answer.
    const std::optional<HelperAnswer> unreachable = Filter(text);
    ASSERT_TRUE(unreachable.has_value());
    EXPECT_FALSE(unreachable->clean);
    EXPECT_EQ(unreachable->filtered, text);
}

}  // namespace
