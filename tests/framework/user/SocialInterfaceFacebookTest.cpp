// The social network interface over the SDK stand-in: connecting and logging in, the
// profile in the user record, permissions, requests, posts, app events, the main-thread
// hand-off of the SDK's answers, and linking with the SDK's tokens against the stand-in.

#include "framework/user/SocialInterfaceFacebook.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "framework/app/TrackingManager.h"
#include "framework/save/GameLogicProvider.h"
#include "framework/user/QRUserData.h"
#include "framework/user/SocialInterfaceGameCenter.h"
#include "framework/user/SocialInterfaceGooglePlay.h"
#include "platform/base/Thread.h"
#include "platform/social/SocialSdk.h"
#include "tests/framework/user/SocialLinkFixture.h"
#include "tests/framework/user/UserRecordInstall.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Social::LoginOutcome;
using Social::SocialSdk;

// A client holding a token the social network never issued.
class ForgedToken : public SocialInterfaceFacebook {
public:
    // Replaces only the token; the user id still comes from the base class, so requests aim at the
    // same account with a credential the verifier does not know.
    std::string GetUserToken() override { return "forged-token"; }
};

class SocialInterfaceFacebookTest : public UserTests::SocialLinkTest {
protected:
    void SetUp() override {
        SocialLinkTest::SetUp();
        SocialSdk::Reset();
        // The id belongs to the SDK's state, so a test that calls Reset on its own must set it
        // again before logging in.
        sdk.SetUserId("fb-77");
        // The backend accepts a "facebook" authorization only if this verifier knows the token,
        // which ties it to the tokens the SDK has issued.
        verifiers->Set("facebook", Social::IssuedTokens::Verifier(sdk.Tokens()));
        record = UserTests::InstallUserRecord();
        statusHandler = SocialInterfaceFacebook::OnLoginStatusUpdate().Add([this](bool connected) {
            statuses.push_back(connected);
            // Once one report arrives off the main thread the flag stays false. It starts as true,
            // so a test must also check that statuses is not empty for it to prove anything.
            statusOnMainThread = statusOnMainThread && Base::MainThread::IsCurrent();
        });
        TrackingManager::Instance()->Clear();
    }
    void TearDown() override {
        // The event is static and outlives the fixture, while the handler holds a pointer to it.
        // Without the removal a later login would write into a destroyed object.
        SocialInterfaceFacebook::OnLoginStatusUpdate().Remove(statusHandler);
        GameLogicProvider::Reset();
        SocialSdk::Reset();
        SocialLinkTest::TearDown();
    }
    // The SDK's answers are handled in a later frame.
    void Settle() { Frames(4); }
    // Flattens each recorded call to its method and query, such as "GET me?fields=name", so that
    // order and count can be compared in one check.
    std::vector<std::string> GraphQueries() const {
        std::vector<std::string> queries;
        for (const auto& call : sdk.GraphCalls()) queries.push_back(call.method + " " + call.query);
        return queries;
    }

    // Bound while the fixture is constructed, before SetUp runs, and used across Reset calls, so
    // Reset has to clear the one instance rather than replace it.
    SocialSdk& sdk = SocialSdk::Instance();
    std::shared_ptr<QRUserData> record;
    SocialInterfaceFacebook facebook;
    std::vector<bool> statuses;
    bool statusOnMainThread = true;
    Handler<bool> statusHandler;
};

TEST_F(SocialInterfaceFacebookTest, AnInitialisedLoggedInPlayerConnectsWithoutADialog) {
    // The SDK is made ready and logged in behind the interface's back, so ConnectToService finds
    // nothing left to do but report. LogInNow is not counted among the login calls, which is why
    // that list can be expected to stay empty.
    sdk.Init(nullptr);
    sdk.LogInNow();
    facebook.ConnectToService();
    Settle();
    EXPECT_TRUE(sdk.LoginCalls().empty());
    EXPECT_TRUE(sdk.GraphCalls().empty());
    EXPECT_EQ(statuses, (std::vector<bool>{true}));
    EXPECT_EQ(connectionEnds, (std::vector<std::string>{"facebook"}));
    EXPECT_FALSE(facebook.IsConnecting);
    EXPECT_TRUE(facebook.IsConnected());
    EXPECT_EQ(facebook.GetUserId(), "fb-77");
    EXPECT_EQ(facebook.GetUserToken(), sdk.CurrentAccessToken()->tokenString);
}

TEST_F(SocialInterfaceFacebookTest, InitialisationLogsInOnlyWithAutoLoginAndFillsTheProfile) {
    sdk.ScriptGraph("me", R"({"name":"Ann Lee","picture":{"data":{"url":"https://pics/ann.png"}}})");
    // Auto-login off: confirmed without a login.
    facebook.ConnectToService();
    // Initialisation and its answer both need frames; checking straight after ConnectToService
    // would find the connection still open.
    Settle();
    EXPECT_EQ(sdk.InitCalls(), 1);
    EXPECT_EQ(sdk.Activations(), 1);
    EXPECT_TRUE(sdk.LoginCalls().empty());
    EXPECT_EQ(connectionEnds, (std::vector<std::string>{"facebook"}));
    // Ending the connection attempt and reporting a login status are separate: without a login the
    // first happens and the second does not.
    EXPECT_TRUE(statuses.empty());

    // Auto-login on: the login, then the profile request, then the confirmation.
    SocialSdk::Reset();
    sdk.SetUserId("fb-77");
    sdk.ScriptGraph("me", R"({"name":"Ann Lee","picture":{"data":{"url":"https://pics/ann.png"}}})");
    // The record's flag alone decides whether ConnectToService goes on to a login once the SDK is
    // initialised; nothing else about the call differs from the first half.
    record->SetFacebookAutoLogin(true);
    // Maps a permission to the extra profile field it allows. Only the user_friends entry reaches
    // the expected query, as friends.limit(0); the email entry adds no field there.
    facebook.permissionsApiTransform = {{"user_friends", "friends.limit(0)"}, {"email", "email"}};
    facebook.ConnectToService();
    Settle();
    ASSERT_EQ(sdk.LoginCalls().size(), 1u);
    EXPECT_EQ(sdk.LoginCalls()[0].permissions, SocialInterfaceFacebook::ReadPermissions);
    EXPECT_EQ(GraphQueries(), (std::vector<std::string>{"GET me?fields=name,gender,picture.type(large),friends.limit(0)"}));
    EXPECT_EQ(record->FacebookName(), "Ann Lee");
    // With no custom name set, one is made from the Facebook name by cutting the last name to its
    // initial: "Ann Lee" becomes "Ann L.".
    EXPECT_EQ(record->CustomName(), "Ann L.");
    EXPECT_EQ(record->PictureUrl(), "https://pics/ann.png");
    EXPECT_TRUE(record->FacebookAutoLogin());
    EXPECT_EQ(facebook.GetUserName(), "Ann Lee");
    // The list runs on from the first half, so the second entry is the one that belongs to the
    // automatic login.
    EXPECT_EQ(connectionEnds, (std::vector<std::string>{"facebook", "facebook"}));
    EXPECT_EQ(statuses, (std::vector<bool>{true}));

    // A custom name is kept beside the Facebook name.
    record->SetCustomName("Boss");
    // Without the custom name this answer would have led to a shortened "Ann S."; a different last
    // name makes it visible that only the Facebook name is replaced.
    sdk.ScriptGraph("me", R"({"name":"Ann Smith"})");
    facebook.LogOut();
    // Logging out clears the flag at once, without a frame in between, so the next start would not
    // log the player in again.
    EXPECT_FALSE(record->FacebookAutoLogin());
    facebook.LogIn();
    Settle();
    EXPECT_EQ(record->FacebookName(), "Ann Smith");
    EXPECT_EQ(record->CustomName(), "Boss");
    EXPECT_EQ(record->GetPlayerName(), "Boss");
    // One entry for each change: the automatic login, the logout, then the explicit login.
    EXPECT_EQ(statuses, (std::vector<bool>{true, false, true}));
}

TEST_F(SocialInterfaceFacebookTest, AFailedLoginConfirmsReportsFalseAndLogsUnlessCancelled) {
    sdk.Init(nullptr);
    struct Case {
        LoginOutcome outcome;
        int errors;
    };
    // connectionEnds is not cleared between the rounds, so the expected size grows by one each
    // time, to 1 and then 2.
    int ends = 0;
    for (const Case& c : {Case{LoginOutcome::Declined, 1}, Case{LoginOutcome::Cancelled, 0}}) {
        statuses.clear();
        // The log also keeps growing, so each round compares with the count before it. Declined
        // adds one error line, Cancelled adds none, because a player closing the dialog is no
        // error.
        const int before = LoggedWith("FBLoginCallback error");
        sdk.ScriptLogin(c.outcome);
        EXPECT_TRUE(facebook.LogIn());
        Settle();
        EXPECT_EQ(statuses, (std::vector<bool>{false}));
        EXPECT_EQ(connectionEnds.size(), static_cast<std::size_t>(++ends));
        EXPECT_EQ(LoggedWith("FBLoginCallback error"), before + c.errors);
        EXPECT_FALSE(record->FacebookAutoLogin());
        // The profile is requested only after a successful login, so a failed one leaves no Graph
        // call behind.
        EXPECT_TRUE(sdk.GraphCalls().empty());
    }
    EXPECT_EQ(LoggedWith("FBLoginCallback error Permission declined:"), 1);
}

TEST_F(SocialInterfaceFacebookTest, TheSdksAnswersAreHandledOnTheMainThreadInALaterFrame) {
    // The answers now come from another thread. The interface must queue them for the main thread,
    // since the status handlers and the user record are used there without locks.
    sdk.SetAnswerOnWorkerThread(true);
    sdk.Init(nullptr);
    facebook.LogIn();
    EXPECT_TRUE(statuses.empty());  // nothing handled on the SDK's thread
    Settle();
    EXPECT_EQ(statuses, (std::vector<bool>{true}));  // logged in, though the profile request failed
    EXPECT_TRUE(statusOnMainThread);
    // No answer for "me" was scripted, so the profile request fails. The failure is logged, yet
    // the login stands and the connection attempt still ends exactly once.
    EXPECT_EQ(LoggedWith("OnRetrieveUserProfileEnd CANCELLED:\nError: No scripted answer for me?fields="), 1);
    EXPECT_EQ(connectionEnds.size(), 1u);
}

TEST_F(SocialInterfaceFacebookTest, APermissionIsAnsweredFromTheListOrByAPublishLogin) {
    sdk.Init(nullptr);
    sdk.LogInNow();
    // One permission granted, one declined, and "email" missing from the list: the three
    // situations the cases below rely on. The one script serves each of the rounds.
    sdk.ScriptGraph("me/permissions", R"({"data":[{"permission":"user_friends","status":"granted"},)"
                                      R"({"permission":"publish_actions","status":"declined"}]})");
    struct Case {
        std::string permission;
        std::optional<LoginOutcome> login;
        bool granted;
        std::size_t logins;
    };
    // A listed permission is answered by its status, even a declined one, with no dialog. "email"
    // is not listed, so a login asks for it and its outcome becomes the answer. The last column
    // counts logins since the start of the test, hence 0, 0, 1, 2.
    for (const Case& c : {Case{"user_friends", std::nullopt, true, 0}, Case{"publish_actions", std::nullopt, false, 0},
                          Case{"email", LoginOutcome::Granted, true, 1}, Case{"email", LoginOutcome::Declined, false, 2}}) {
        if (c.login) sdk.ScriptLogin(*c.login);
        // Starts empty, so a callback that never comes is told apart from the answer false.
        std::optional<bool> answer;
        facebook.RequestPermission(c.permission, [&](bool granted) { answer = granted; });
        Settle();
        EXPECT_EQ(answer, c.granted) << c.permission;
        EXPECT_EQ(sdk.LoginCalls().size(), c.logins) << c.permission;
    }
    EXPECT_EQ(sdk.LoginCalls().back().permissions, (std::vector<std::string>{"email"}));
    EXPECT_TRUE(sdk.LoginCalls().back().publish);

    // An answer without a "data" list must count as not granted rather than throw or leave the
    // caller waiting.
    sdk.ScriptGraph("me/permissions", R"({"error":"none"})");
    std::optional<bool> answer;
    facebook.RequestPermission("user_friends", [&](bool granted) { answer = granted; });
    Settle();
    EXPECT_EQ(answer, false);
}

TEST_F(SocialInterfaceFacebookTest, RequestsAreErasedOneByOneOrInOneBatch) {
    sdk.ScriptGraph("/", R"({})");
    int answers = 0;
    // An empty list still sends one batch, with "[]" as its content, and still calls back, so a
    // caller waiting for the answer is not left hanging.
    facebook.EraseRequests({}, [&](const Social::GraphResult&) { ++answers; });
    // The quote in the second id is percent-encoded to %22 before it goes into the batch, so it
    // can end neither the JSON string nor the URL.
    facebook.EraseRequests({"r1", "r\"2"}, [&](const Social::GraphResult&) { ++answers; });
    // Slashes and the question mark are encoded as %2F and %3F, so the id stays one path segment
    // and cannot point the delete at another object. The null callback must be accepted.
    facebook.EraseRequest("r3/../me?x", nullptr);
    Settle();
    const auto calls = sdk.GraphCalls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].method, "POST");
    EXPECT_EQ(calls[0].query, "/");
    EXPECT_EQ(calls[0].form, (SocialInterfaceFacebook::FormData{{"batch", "[]"}, {"include_headers", "false"}}));
    EXPECT_EQ(calls[1].form.at("batch"),
              R"([{"method":"GET","relative_url":"r1?method=delete"},{"method":"GET","relative_url":"r%222?method=delete"}])");
    EXPECT_EQ(calls[2].query, "/r3%2F..%2Fme%3Fx?method=delete");
    // The third call had no callback, so three requests give two answers.
    EXPECT_EQ(answers, 2);

    // Pending requests only for a connected player.
    facebook.FetchAllPendingRequest([&](const Social::GraphResult&) { ++answers; });
    // The SDK was never initialised here, so fetching is refused with a log line before anything
    // is sent, whereas the erase calls above went out regardless.
    EXPECT_EQ(sdk.GraphCalls().size(), 3u);
    EXPECT_EQ(LoggedWith("Attempting to retrieve App Requests on non-connected user"), 1);
}

TEST_F(SocialInterfaceFacebookTest, AnAppRequestIsTrackedByItsOutcomeAndPassedOn) {
    Social::AppRequestResult sent;
    sent.to = {"f1", "f2"};
    Social::AppRequestResult failed;
    failed.error = "too many";
    // Scripted results are used up in order: the first send succeeds, the second fails, and the
    // third finds none left and comes back as cancelled.
    sdk.ScriptAppRequest(sent);
    sdk.ScriptAppRequest(failed);
    int passed = 0;
    for (int i = 0; i < 3; ++i)
        facebook.SendAppRequest("Join me", "Cellblock", {"f1", "f2"}, {"f3"}, "gift",
                                [&](const Social::AppRequestResult&) { ++passed; });
    Settle();
    // The caller's callback runs for each outcome, not just for success; tracking comes in
    // addition to it.
    EXPECT_EQ(passed, 3);
    const auto& events = TrackingManager::Instance()->Events();
    ASSERT_EQ(events.size(), 3u);
    using P = TrackingManager::Properties;
    EXPECT_EQ(events[0].Name, "Facebook AppRequest");
    // The count is the number of recipients in the SDK's result, written as text, so two ids in
    // "to" give "2".
    EXPECT_EQ(events[0].Properties, (P{{"Result", "Success"}, {"Count", "2"}}));
    EXPECT_EQ(events[1].Properties, (P{{"Result", "Error"}, {"Error", "too many"}}));
    EXPECT_EQ(events[2].Properties, (P{{"Result", "Cancelled"}}));
    const auto call = sdk.AppRequestCalls()[0];
    EXPECT_EQ(call.message, "Join me");
    EXPECT_EQ(call.title, "Cellblock");
    EXPECT_EQ(call.excludeIds, (std::vector<std::string>{"f3"}));
}

TEST_F(SocialInterfaceFacebookTest, WallPostsNeedTheConnectionAndThePublishPermission) {
    SocialInterfaceFacebook::WallPost post;
    post.message = "Escaped!";
    post.link = "https://cellblock";
    post.linkName = "Cellblock";
    std::vector<bool> results;
    auto keep = [&](bool posted) { results.push_back(posted); };
    // Without a connection the post is only logged and the callback is not called: the first entry
    // in results comes from the next attempt.
    facebook.PostOnWall(false, post, keep);
    EXPECT_EQ(LoggedWith("Attempting to post on facebook on non-connected user"), 1);

    sdk.Init(nullptr);
    sdk.LogInNow();
    sdk.ScriptGraph("me/permissions", R"({"data":[{"permission":"publish_actions","status":"declined"}]})");
    facebook.PostOnWall(false, post, keep);
    Settle();
    EXPECT_EQ(results, (std::vector<bool>{false}));
    EXPECT_EQ(LoggedWith("Couldn't post on wall, publish_actions wasn't granted"), 1);

    // Replaces the declined list scripted above, so the same call now gets past the permission
    // check and reaches the feed.
    sdk.ScriptGraph("me/permissions", R"({"data":[{"permission":"publish_actions","status":"granted"}]})");
    sdk.ScriptGraph("me/feed", R"({"id":"post-1"})");
    facebook.PostOnWall(false, post, keep);
    Settle();
    // An answer can arrive without an error and still say the post was cancelled, which has to be
    // reported as false.
    sdk.ScriptGraph("me/feed", R"({"cancelled":true})");
    facebook.SendPostToFacebook(false, post, keep);
    Settle();
    Social::ShareResult shared;
    shared.postId = "post-2";
    sdk.ScriptShare(shared);
    // The first argument picks the way: true opens the SDK's share dialog, false posts to the feed
    // through a Graph call.
    facebook.SendPostToFacebook(true, post, keep);
    facebook.SendPostToFacebook(true, post, keep);  // nothing scripted: cancelled
    Settle();
    // In order: permission declined, feed post made, feed post cancelled, share made with an id,
    // share cancelled for want of a scripted result.
    EXPECT_EQ(results, (std::vector<bool>{false, true, false, true, false}));
    // Sharing makes no Graph call, so the last one recorded is still the second feed post.
    const auto feed = sdk.GraphCalls().back();
    EXPECT_EQ(feed.query, "/me/feed");
    EXPECT_EQ(feed.form.at("message"), "Escaped!");
    EXPECT_EQ(feed.form.at("name"), "Cellblock");
    EXPECT_EQ(sdk.ShareCalls()[0].link, "https://cellblock");

    // A story is marked as explicitly shared.
    SocialInterfaceFacebook::OpenGraphNamespace = "cellblock";
    // A story's path is built from the namespace and the action, so "cellblock" and "escape" give
    // me/cellblock:escape.
    sdk.ScriptGraph("me/cellblock:escape", R"({"id":"story-1"})");
    std::string story;
    facebook.PostStory("escape", {{"prison", "https://cellblock/p/1"}},
                       [&](const Social::GraphResult& r) { story = r.rawResult; });
    Settle();
    EXPECT_EQ(story, R"({"id":"story-1"})");
    EXPECT_EQ(sdk.GraphCalls().back().form.at("fb:explicitly_shared"), "true");
    // The namespace is static, so it is emptied again to keep it from leaking into other tests.
    SocialInterfaceFacebook::OpenGraphNamespace.clear();
}

TEST_F(SocialInterfaceFacebookTest, AppEventsCarryTheirNamesValuesAndGivenParameters) {
    facebook.LogUnlockedAchievementEvent("Tunnel");
    facebook.LogAchievedLevelEvent("7");
    // The empty content id is left out of the parameters, and the success flag is sent as the
    // number 1 rather than as a boolean.
    facebook.LogSearchedEvent("weapon", "", "spoon", true);
    // An empty search string is kept as "", unlike an empty content id, which is dropped.
    facebook.LogViewedEvent("cell", "c9", "", false);
    // An empty content type is dropped as well, leaving an empty parameter object, while the 30
    // credits travel as the event's value.
    facebook.LogSpentCreditEvent("", 30);
    facebook.LogAddedToCartEvent("pack", 1.99, "EUR", "p1");
    const auto events = sdk.AppEvents();
    ASSERT_EQ(events.size(), 6u);
    struct Expected {
        std::string name;
        float value;
        nlohmann::json parameters;
    };
    const std::vector<Expected> expected = {
        {"fb_mobile_achievement_unlocked", 1, {{"fb_description", "Tunnel"}}},
        {"fb_mobile_level_achieved", 1, {{"fb_level", "7"}}},
        {"fb_mobile_search", 1, {{"fb_content_type", "weapon"}, {"fb_search_string", "spoon"}, {"fb_success", 1}}},
        {"fb_mobile_content_view", 1,
         {{"fb_content_type", "cell"}, {"fb_search_string", ""}, {"fb_success", 0}, {"fb_content_id", "c9"}}},
        {"fb_mobile_spent_credits", 30, nlohmann::json::object()},
        {"fb_mobile_add_to_cart", 1.99f, {{"fb_content_type", "pack"}, {"fb_currency", "EUR"}, {"fb_content_id", "p1"}}},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(events[i].name, expected[i].name);
        // An event logged without a value becomes -1, which no expected entry uses, so a missing
        // value fails instead of passing as zero.
        EXPECT_FLOAT_EQ(events[i].valueToSum.value_or(-1), expected[i].value) << expected[i].name;
        EXPECT_EQ(events[i].parameters, expected[i].parameters) << expected[i].name;
    }
}

TEST_F(SocialInterfaceFacebookTest, LinkingUsesTheSdksTokenWhichTheBackendChecks) {
    sdk.Init(nullptr);
    sdk.LogInNow();
    const Online::IdentityBundle p1{"p1", "token-1"};
    // Linking is refused until a fetch has settled whether a link exists, so the fetch has to come
    // first.
    Run(facebook.FetchLinkedIdentity());
    EXPECT_TRUE(facebook.linkPresenceVerified);  // 404: no link yet
    Run(facebook.LinkIdentity(p1, false));
    // The id mapping is sent without waiting for it, so it can still be on its way when
    // LinkIdentity has finished.
    RunFramesWhile([&] { return !backend.store().Get("idmapper/facebook-fb-77"); });
    EXPECT_EQ(backend.store().Get("idmapper/facebook-fb-77"), std::optional<std::string>("p1"));
    EXPECT_TRUE(backend.store().Get("user-secrets/facebook/fb-77/varnok-account"));
    EXPECT_EQ(record->FacebookLinkedIdentity(), "p1");
    const auto put = backend.Requests();
    bool authorised = false;
    // The flag starts as false and takes the result of the last PUT, so it also fails when no PUT
    // was sent at all.
    for (const auto& r : put)
        if (r.method == "PUT") authorised = r.Header("Authorization") == "facebook " + sdk.CurrentAccessToken()->tokenString;
    EXPECT_TRUE(authorised);

    // A token the network did not issue reads and writes nothing.
    backend.store().Clear();
    ForgedToken forged;
    // Removes the "p1" that the successful link above left in the record, which both interfaces
    // share.
    record->SetFacebookLinkedIdentity("");
    Run(forged.FetchLinkedIdentity());
    EXPECT_FALSE(forged.linkPresenceVerified);
    EXPECT_EQ(LoggedWith("UserSecrets.GetSecret Failed"), 1);
    // Skips the client's own check, so that it is the backend's refusal of the token that keeps
    // the store empty.
    forged.linkPresenceVerified = true;  // even when told it was verified
    Run(forged.LinkIdentity(p1, true));
    // Gives a mapping sent without waiting the time to arrive before its absence is checked.
    Frames(3);
    EXPECT_FALSE(backend.store().Get("user-secrets/facebook/fb-77/varnok-account"));
    EXPECT_FALSE(forged.HasLinkedIdentity());
    EXPECT_FALSE(backend.store().Get("idmapper/facebook-fb-77"));
}

TEST_F(SocialInterfaceFacebookTest, TheOtherNetworksKeepOnlyTheirLinkedProfileInTheRecordAndNeverConnect) {
    SocialInterfaceGameCenter gameCenter;
    SocialInterfaceGooglePlay googlePlay;
    gameCenter.SetLinkedIdentityProfileId("g1");
    // The record keeps just the profile id of the bundle; the account token has no place among
    // what is read back here.
    googlePlay.SaveLinkedIdentity(Online::IdentityBundle{"g2", "t"});
    EXPECT_EQ(record->GameCenterLinkedIdentity(), "g1");
    EXPECT_EQ(record->GooglePlayLinkedIdentity(), "g2");
    EXPECT_EQ(googlePlay.name, "google");
    EXPECT_FALSE(googlePlay.IsGoogleFriend("x"));
    // Both fetches must finish by themselves, although the providers are not connected, and leave
    // the account unverified without sending a request.
    Run(googlePlay.FetchLinkedIdentity());
    Run(gameCenter.FetchLinkedIdentity());
    EXPECT_FALSE(googlePlay.linkPresenceVerified);
    EXPECT_FALSE(gameCenter.linkPresenceVerified);
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
