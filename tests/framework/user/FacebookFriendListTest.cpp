// Friends of the social network: pages through the SDK stand-in, pictures from a local
// server (the stand-in backend, whose certificate the fixture trusts), and the connection
// process.

#include "framework/user/FacebookFriendList.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/internal/FileCacheState.h"
#include "framework/assets/AssetManager.h"
#include "framework/assets/download/AssetManagerExternalUrlExtension.h"
#include "framework/user/FacebookConnectionProcess.h"
#include "framework/user/FacebookFriend.h"
#include "framework/user/SocialInterfaceFacebook.h"
#include "framework/user/SocialUserHooks.h"
#include "platform/engine/Application.h"
#include "platform/social/SocialSdk.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/BackendServiceTest.h"
#include "tests/platform/engine/TestImages.h"

namespace {

using namespace Framework;
using namespace Framework::User;
using Social::SocialSdk;

constexpr const char* FriendsPath = "/me/friends?fields=id,name,picture.type(square)&limit=2";

class FacebookFriendListTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Engine::Application::SetPersistentDataPath(folder.In("persistent"));
        IO::Internal::ResetFileCacheForTests();
        AssetManagement::AssetManager::Instantiate({});
        const std::vector<std::uint8_t> png = EngineTests::MakePng(2, 2);
        // The pictures' host is the social network's, which asks for no identity of ours.
        backend.Route(
            "GET", "/pics/(.*)",
            [png](const Backend::Call&) {
                Backend::Reply reply = Backend::Reply::Text(std::string(png.begin(), png.end()));
                reply.contentType = "image/png";
                return reply;
            },
            Backend::RouteOptions::Unchecked());
        SocialSdk::Reset();
        sdk.Init(nullptr);
        sdk.LogInNow();
        SocialUserHooks::Facebook = [this] { return &facebook; };
        FacebookFriendList::TotalFriendCount = 0;
    }
    void TearDown() override {
        SocialUserHooks::Clear();
        SocialSdk::Reset();
        FacebookFriend::PictureTimeout = 30.0f;
        BackendServiceTest::TearDown();
        IO::Internal::ResetFileCacheForTests();
    }
    std::string Picture(const std::string& name) const { return backend.HttpsUrl("/pics/" + name + ".png"); }
    std::string Entry(const std::string& id, const std::string& name, const std::string& picture) const {
        std::string entry = R"({"id":")" + id + R"(","name":")" + name + R"(")";
        if (!picture.empty()) entry += R"(,"picture":{"data":{"url":")" + Picture(picture) + R"("}})";
        return entry + "}";
    }
    // Runs LoadMore and frames until its callback ran; the added friends' names, or none.
    std::optional<std::vector<std::string>> Load(FacebookFriendList& list) {
        bool done = false;
        std::optional<std::vector<std::string>> names;
        list.LoadMore([&](FacebookFriendList&, const FacebookFriendList::FriendList* added) {
            done = true;
            if (!added) return;
            names.emplace();
            for (const auto& f : *added) names->push_back(f->Name);
        });
        RunFramesWhile([&] { return !done; });
        EXPECT_TRUE(done);
        return names;
    }
    std::vector<std::string> FriendQueries() const {
        std::vector<std::string> queries;
        for (const auto& call : sdk.GraphCalls()) queries.push_back(call.query);
        return queries;
    }

    CoreTests::TempFolder folder;
    SocialSdk& sdk = SocialSdk::Instance();
    SocialInterfaceFacebook facebook;
};

TEST_F(FacebookFriendListTest, PagesFollowTheCursorUntilTheLastAndThenAnswerAtOnceWithNothing) {
    sdk.ScriptGraph(FriendsPath, R"({"data":[)" + Entry("1", "Ann", "ann") + "," + Entry("2", "Bob", "") +
                                     R"(],"paging":{"cursors":{"after":"c1"}},"summary":{"total_count":3}})");
    sdk.ScriptGraph(std::string(FriendsPath) + "&after=c1", R"({"data":[)" + Entry("3", "Cid", "cid") + "]}");
    FacebookFriendList list(FacebookFriendType::Playing, 2);

    EXPECT_EQ(Load(list), (std::vector<std::string>{"Ann", "Bob"}));
    EXPECT_EQ(list.NextPage(), "c1");
    EXPECT_EQ(FacebookFriendList::TotalFriendCount, 3);
    const auto* ann = dynamic_cast<FacebookFriend*>(list.Friends()[0].get());
    ASSERT_TRUE(ann);
    EXPECT_EQ(ann->FacebookId, "1");
    EXPECT_EQ(ann->friendID, "1");
    EXPECT_EQ(ann->SocialSource, FriendOrigin::Facebook);
    ASSERT_TRUE(ann->ProfilePicture);
    EXPECT_EQ(ann->ProfilePicture->width(), 2);
    EXPECT_FALSE(list.Friends()[1]->ProfilePicture);  // no address: counted as downloaded

    EXPECT_EQ(Load(list), (std::vector<std::string>{"Cid"}));
    EXPECT_EQ(list.NextPage(), "");
    EXPECT_EQ(list.Friends().size(), 3u);
    // This page began with the last friend of the one before, who has no picture address:
    // counted at once, that completed the refresh before Cid's picture was asked for.
    EXPECT_FALSE(list.Friends()[2]->ProfilePicture);
    RunFramesWhile([&] { return !list.Friends()[2]->ProfilePicture; });
    EXPECT_TRUE(list.Friends()[2]->ProfilePicture);

    EXPECT_EQ(Load(list), (std::vector<std::string>{}));
    EXPECT_EQ(FriendQueries(), (std::vector<std::string>{FriendsPath, std::string(FriendsPath) + "&after=c1"}));

    FacebookFriendList invitable(FacebookFriendType::NotPlaying, 4);
    invitable.LoadMore(nullptr);
    EXPECT_EQ(FriendQueries().back(), "/me/invitable_friends?fields=id,name,picture.type(square)&limit=4");
}

TEST_F(FacebookFriendListTest, AnEmptyFirstPageCompletesAtOnceAndTheNextPageStillLoadsItsPictures) {
    // The cursor goes out encoded: it cannot add to the request's query.
    const std::string next = std::string(FriendsPath) + "&after=c%3D1%26x";
    sdk.ScriptGraph(FriendsPath, R"({"data":[],"paging":{"cursors":{"after":"c=1&x"}}})");
    sdk.ScriptGraph(next, R"({"data":[)" + Entry("1", "Ann", "ann") + "]}");
    FacebookFriendList list(FacebookFriendType::Playing, 2);
    EXPECT_EQ(Load(list), (std::vector<std::string>{}));
    EXPECT_EQ(list.NextPage(), "c=1&x");
    EXPECT_EQ(Load(list), (std::vector<std::string>{"Ann"}));
    EXPECT_TRUE(list.Friends()[0]->ProfilePicture);
    EXPECT_EQ(FriendQueries(), (std::vector<std::string>{FriendsPath, next}));
}

TEST_F(FacebookFriendListTest, AnAnswersEntriesNeedAnIdAndANameAndItsCursorIsOptional) {
    const nlohmann::json answer = nlohmann::json::parse(
        R"({"data":[{"id":"1","name":"Ann","picture":{"data":{"url":"u1"}}},{"id":"2"},{"name":"Bob"},)"
        R"({"id":"4","name":"Dee","picture":{"data":{}}},7],"paging":{"cursors":{"before":"b"}}})");
    const auto friends = SocialInterfaceFacebook::FBResultToFriendsList(answer);
    ASSERT_EQ(friends.size(), 2u);
    EXPECT_EQ(dynamic_cast<FacebookFriend&>(*friends[0]).FacebookPictureUrl, "u1");
    EXPECT_EQ(friends[1]->Name, "Dee");
    EXPECT_EQ(dynamic_cast<FacebookFriend&>(*friends[1]).FacebookPictureUrl, "");
    EXPECT_FALSE(SocialInterfaceFacebook::FBResultToNextCursor(answer));
    EXPECT_TRUE(SocialInterfaceFacebook::FBResultToFriendsList(nlohmann::json::parse(R"({"error":1})")).empty());
    EXPECT_EQ(SocialInterfaceFacebook::FBResultToNextCursor(nlohmann::json::parse(R"({"paging":{"cursors":{"after":"x"}}})")),
              std::optional<std::string>("x"));
}

TEST_F(FacebookFriendListTest, ARefreshAskedWhileOneRunsIsIgnored) {
    sdk.ScriptGraph(FriendsPath, R"({"data":[)" + Entry("1", "Ann", "ann") + "]}");
    FacebookFriendList list(FacebookFriendType::All, 2);
    int first = 0;
    int second = 0;
    list.LoadMore([&](FacebookFriendList&, const FacebookFriendList::FriendList*) { ++first; });
    list.LoadMore([&](FacebookFriendList&, const FacebookFriendList::FriendList*) { ++second; });
    RunFramesWhile([&] { return first == 0; });
    Frames(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(sdk.GraphCalls().size(), 1u);
}

TEST_F(FacebookFriendListTest, EveryRefreshCompletesWhenDisconnectedAfterAFailedPageAndWithASilentPicture) {
    FacebookFriendList list(FacebookFriendType::Playing, 2);
    sdk.LogOut();
    EXPECT_EQ(Load(list), (std::vector<std::string>{}));
    EXPECT_EQ(LoggedWith("Attempting to retrieve friends on non-connected user"), 1);
    EXPECT_TRUE(sdk.GraphCalls().empty());

    sdk.LogInNow();
    sdk.ScriptGraphError(FriendsPath, "rate limited");
    EXPECT_EQ(Load(list), std::nullopt);
    EXPECT_EQ(LoggedWith("FacebookFriendList.AddResult CANCELLED:\nError: rate limited"), 1);

    // The same page is asked again; its picture never answers, the time-out ends the wait.
    FacebookFriend::PictureTimeout = 1.0f;
    const std::vector<std::uint8_t> png = EngineTests::MakePng(3, 3);
    backend.Script("GET", "/pics/slow.png",
                   {Backend::ScriptedAnswer::Late(std::chrono::milliseconds(1500), 200, std::string(png.begin(), png.end()))});
    sdk.ScriptGraph(FriendsPath, R"({"data":[)" + Entry("5", "Eve", "slow") + "]}");
    EXPECT_EQ(Load(list), (std::vector<std::string>{"Eve"}));
    EXPECT_FALSE(list.Friends()[0]->ProfilePicture);
    EXPECT_EQ(FriendQueries(), (std::vector<std::string>{FriendsPath, FriendsPath}));
    // The late picture still arrives (and frees the shared download queue).
    RunFramesWhile([&] { return AssetManagement::AssetManagerExternalUrlExtension::Downloader().CurrentDownload(); });
    EXPECT_TRUE(list.Friends()[0]->ProfilePicture);
}

TEST_F(FacebookFriendListTest, AFriendKeepsOnlyThePictureOfItsCurrentAddress) {
    FacebookFriend friendOf;
    friendOf.FacebookPictureUrl = Picture("old");
    int reports = 0;
    friendOf.DownloadProfilePicture([&](FacebookFriend&) { ++reports; });
    friendOf.FacebookPictureUrl = Picture("new");
    Frames(40);
    EXPECT_EQ(reports, 0);
    EXPECT_FALSE(friendOf.ProfilePicture);
    friendOf.DownloadProfilePicture([&](FacebookFriend&) { ++reports; });
    RunFramesWhile([&] { return reports == 0; });
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(friendOf.ProfilePicture);
}

TEST_F(FacebookFriendListTest, TheConnectionProcessReportsOnceWhenTheInterfaceIsReady) {
    struct Case {
        std::string name;
        bool initialised, loggedIn, hasInterface;
        float timeout;
        bool expected;
    };
    for (const Case& c : {Case{"logged in", true, true, true, 0, true}, Case{"logs in", true, false, true, 0, true},
                          Case{"no interface", false, false, false, 1, false},
                          Case{"never initialised", false, false, true, 1, false}}) {
        SCOPED_TRACE(c.name);
        SocialSdk::Reset();
        if (c.initialised) sdk.Init(nullptr);
        if (c.loggedIn) sdk.LogInNow();
        SocialUserHooks::Facebook = [this, c]() -> SocialInterfaceFacebook* { return c.hasInterface ? &facebook : nullptr; };
        std::vector<bool> reports;
        FacebookConnectionProcess process;
        process.Start([&](bool connected) { reports.push_back(connected); }, c.timeout);
        Frames(12);
        EXPECT_EQ(reports, (std::vector<bool>{c.expected}));
    }

    // With no time-out it waits however long the initialisation takes.
    SocialSdk::Reset();
    SocialUserHooks::Facebook = [this] { return &facebook; };
    std::vector<bool> reports;
    FacebookConnectionProcess process;
    process.Start([&](bool connected) { reports.push_back(connected); }, 0);
    process.Start(nullptr, 0);
    Frames(40);
    EXPECT_TRUE(reports.empty());
    sdk.Init(nullptr);
    Frames(4);
    EXPECT_EQ(reports, (std::vector<bool>{true}));
    EXPECT_EQ(sdk.LoginCalls().size(), 1u);
}

}  // namespace
