// The social network SDK stand-in: scripted logins and tokens, Graph answers by path,
// dialogs, app events and the thread of the answers.

#include "platform/social/SocialSdk.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using namespace Social;

class SocialSdkTest : public ::testing::Test {
protected:
    void SetUp() override { SocialSdk::Reset(); }
    void TearDown() override { SocialSdk::Reset(); }
    // Bound before SetUp calls Reset, so Reset has to clear the one instance in place; replacing
    // it would leave this reference dangling.
    SocialSdk& sdk = SocialSdk::Instance();
};

TEST_F(SocialSdkTest, LoginsAnswerAsScriptedAndEachGrantedOneIssuesAFreshToken) {
    bool initialised = false;
    // By default answers arrive before the call returns, which lets these tests read results on
    // the next line.
    sdk.Init([&] { initialised = true; });
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.SetUserId("u7");
    // Scripted outcomes are used up in order, one per login. Once none are left logins are
    // granted, so the four below end cancelled, declined, granted and granted.
    sdk.ScriptLogin(LoginOutcome::Cancelled);
    sdk.ScriptLogin(LoginOutcome::Declined);
    std::vector<LoginResult> results;
    auto keep = [&](const LoginResult& r) { results.push_back(r); };
    for (int i = 0; i < 4; ++i) sdk.LogInWithReadPermissions({"user_friends"}, keep);
    ASSERT_EQ(results.size(), 4u);
    EXPECT_TRUE(results[0].cancelled);
    EXPECT_FALSE(results[0].accessToken);
    EXPECT_EQ(results[1].error, "Permission declined");
    ASSERT_TRUE(results[2].accessToken && results[3].accessToken);
    // Copied out so that the older token can still be checked after the newer one has become the
    // current one.
    const AccessToken first = *results[2].accessToken;
    const AccessToken second = *results[3].accessToken;
    EXPECT_EQ(first.userId, "u7");
    EXPECT_EQ(first.tokenString.size(), 32u);
    EXPECT_NE(first.tokenString, second.tokenString);
    EXPECT_EQ(second.permissions, (std::vector<std::string>{"user_friends"}));
    EXPECT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.CurrentAccessToken()->tokenString, second.tokenString);
    // An earlier token stays valid after a new login. The check is on the pair: the right token
    // with another user fails, as does an unknown token with the right user.
    EXPECT_TRUE(sdk.Tokens()->Issued("u7", first.tokenString));
    EXPECT_FALSE(sdk.Tokens()->Issued("u8", first.tokenString));
    EXPECT_FALSE(sdk.Tokens()->Issued("u7", "forged"));

    // A declined publish login keeps the user logged in.
    sdk.ScriptLogin(LoginOutcome::Declined);
    sdk.LogInWithPublishPermissions({"publish_actions"}, keep);
    EXPECT_TRUE(sdk.IsLoggedIn());
    EXPECT_EQ(sdk.LoginCalls().back().publish, true);
    sdk.LogOut();
    EXPECT_FALSE(sdk.IsLoggedIn());
    EXPECT_FALSE(sdk.CurrentAccessToken());
}

TEST_F(SocialSdkTest, GraphRequestsAreAnsweredByPathWithItsQueryFirstAndDecoded) {
    // The leading slash does not matter when matching: this entry also answers
    // "/me/friends?limit=5", whose query has no entry of its own.
    sdk.ScriptGraph("me/friends", R"({"data":[{"id":"1","name":"Ann"}],"paging":{"cursors":{"after":"c1"}}})");
    // An entry that includes the query wins over the one for the bare path, so "after=c1" gets the
    // empty second page and not the first page again.
    sdk.ScriptGraph("/me/friends?after=c1", R"({"data":[]})");
    // Text that cannot be decoded is not reported as an error: the error stays empty and the
    // decoded value is null.
    sdk.ScriptGraph("broken", "not json");
    // Matches "me?fields=name" by its path but not "me/friends", since the whole path has to agree
    // and not just its beginning.
    sdk.ScriptGraphError("me", "session expired");
    struct Case {
        std::string query, error;
        nlohmann::json decoded;
    };
    for (const Case& c : {Case{"/me/friends?limit=5", "", nlohmann::json::parse(R"({"data":[{"id":"1","name":"Ann"}],"paging":{"cursors":{"after":"c1"}}})")},
                          Case{"me/friends?after=c1", "", nlohmann::json::parse(R"({"data":[]})")},
                          Case{"broken", "", nullptr}, Case{"me?fields=name", "session expired", nullptr},
                          Case{"/me/apprequests", "No scripted answer for /me/apprequests", nullptr}}) {
        GraphResult result;
        sdk.API(c.query, "GET", [&](const GraphResult& r) { result = r; });
        EXPECT_EQ(result.error, c.error) << c.query;
        EXPECT_EQ(result.resultDictionary, c.decoded) << c.query;
    }
    // A null callback is allowed, and the request is still recorded: five cases above and this one
    // make six.
    sdk.API("/", "POST", nullptr, {{"batch", "[]"}});
    const auto calls = sdk.GraphCalls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls.back().method, "POST");
    EXPECT_EQ(calls.back().form.at("batch"), "[]");
}

TEST_F(SocialSdkTest, DialogsAnswerWhatWasScriptedElseCancelledAndAppEventsAreRecorded) {
    AppRequestResult sent;
    sent.to = {"1", "2"};
    // One answer for two requests: the first call uses it up, and the second falls back to
    // cancelled.
    sdk.ScriptAppRequest(sent);
    std::vector<AppRequestResult> requests;
    for (int i = 0; i < 2; ++i)
        sdk.AppRequest("Join", {"1", "2"}, {}, "d", "t", [&](const AppRequestResult& r) { requests.push_back(r); });
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].to, (std::vector<std::string>{"1", "2"}));
    EXPECT_TRUE(requests[1].cancelled);
    EXPECT_EQ(sdk.AppRequestCalls()[0].message, "Join");

    ShareResult posted;
    posted.postId = "post-1";
    sdk.ScriptShare(posted);
    ShareResult shared;
    sdk.FeedShare({"", "https://x", "X", "", "", "", ""}, [&](const ShareResult& r) { shared = r; });
    EXPECT_EQ(shared.postId, "post-1");

    sdk.LogAppEvent("fb_mobile_level_achieved", 1.0f, {{"fb_level", "3"}});
    ASSERT_EQ(sdk.AppEvents().size(), 1u);
    // Parameters are kept as JSON with their types, so the level stays the string "3".
    EXPECT_EQ(sdk.AppEvents()[0].parameters, (nlohmann::json{{"fb_level", "3"}}));
}

TEST_F(SocialSdkTest, AnswersMayComeFromAWorkerThread) {
    sdk.SetAnswerOnWorkerThread(true);
    std::thread::id answeredOn;
    sdk.Init([&] { answeredOn = std::this_thread::get_id(); });
    // A default-made id stands for no thread. The first check shows that the callback had run by
    // the time Init returned, the second that it ran on a thread other than the caller's.
    EXPECT_NE(answeredOn, std::thread::id());
    EXPECT_NE(answeredOn, std::this_thread::get_id());
}

}  // namespace
