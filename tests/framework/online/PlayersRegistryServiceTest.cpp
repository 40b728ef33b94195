// The player registry, the profile service and the club membership test against the
// stand-in backend's registry, profile and file-storage routes, logged in as "p1".

#include "framework/online/PlayersRegistryService.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/online/ACHelperService.h"
#include "framework/online/BlobStorage.h"
#include "framework/online/GroupServiceExtensions.h"
#include "framework/online/ProfileService.h"
#include "platform/backend/PlayersRegistryRoutes.h"
#include "platform/backend/ProfileRoutes.h"
#include "platform/backend/StorageRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using nlohmann::json;
using Hits = std::vector<PlayerRegistryObject>;

// Adds three services to one online object, because ProfileService and the registry are tested
// against the same backend and login. The member pointers come from AddComponent and are only
// valid during a test.
class PlayersRegistryServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddPlayersRegistryRoutes(backend);
        Backend::AddProfileRoutes(backend);
        Backend::AddStorageRoutes(backend);
        registry = online->AddComponent<PlayersRegistryService>();
        profiles = online->AddComponent<ProfileService>();
        storage = online->AddComponent<BlobStorage>();
        // Login comes after the components are added. Its id is the one that the profile login
        // test expects in the X-VK-ProfileId header.
        core->Login("p1", "token1");
    }
    // Runs the call with a counting callback on the result; the code and the number of
    // finishes.
    template <class T, class Start>
    std::pair<std::int64_t, int> Finishes(const Start& start, T& result) {
        // A counter instead of a flag, so that a result finished twice fails as well as one that
        // is never finished.
        int finished = 0;
        result.Callback = [&](auto&) { ++finished; };
        Run(start(&result));
        // The callback refers to the local counter, while the result belongs to the caller and
        // lives on. It has to be removed before this function returns.
        result.Callback = nullptr;
        return {result.Code, finished};
    }
    // A hit's public data as one line.
    static std::string Card(const PlayerRegistryObject& hit) {
        // Absent fields show as their defaults, so a hit without metadata gives "p8  L1   -": an
        // empty nickname, level 1, empty country and avatar, and a dash for no icon.
        const auto icon = hit.ClubIcon();
        return hit.PlayerID + " " + hit.Nickname() + " L" + std::to_string(hit.Level()) + " " + hit.Country() + " " +
               hit.Avatar() + " " + (icon ? icon->clubName + "/" + icon->tag + "/" + std::to_string(icon->animalIndex) : "-");
    }

    PlayersRegistryService* registry = nullptr;
    ProfileService* profiles = nullptr;
    BlobStorage* storage = nullptr;
};

TEST_F(PlayersRegistryServiceTest, ANicknameWithCapitalsGoesOutLowerCasedAndEachHitReadsItsPublicData) {
    // Only this player has full metadata. The others cover a registration without it, partial,
    // broken and empty metadata, and with "rexy" a longer name that must not match.
    Backend::SetRegisteredPlayer(
        backend.store(), "p7", "Rex",
        R"({"u":"Rex","l":12,"o":3,"c":"FR","a":"wolf","b":true,"v":"1.2","d":0.5,)"
        R"("ico":{"animalIndex":4,"bg1Index":1,"bg2Index":2,"bg1Color":"#fff","bg2Color":"#000","clubName":"Pack","tag":"PK"}})");
    Backend::SetRegisteredPlayer(backend.store(), "p8", "rex");
    Backend::SetRegisteredPlayer(backend.store(), "p9", "REX", R"({"u":"REX","l":5})");
    Backend::SetRegisteredPlayer(backend.store(), "p10", "rex", "{not json");
    Backend::SetRegisteredPlayer(backend.store(), "p11", "rex", "");
    Backend::SetRegisteredPlayer(backend.store(), "p12", "rexy", R"({"u":"rexy"})");

    OperationResult<Hits> found;
    EXPECT_EQ(Finishes([&](auto* r) { return registry->FindPlayerByNickname("ReX", r); }, found),
              (std::pair<std::int64_t, int>{200, 1}));
    // Taken from the back of the list, as the latest request is the search.
    const Backend::RecordedRequest sent = backend.Requests().back();
    EXPECT_EQ(sent.path, "/api/playersreg/find");
    EXPECT_EQ(sent.Header("Content-Type"), "application/json");
    // The body is MessagePack, so it is decoded before the comparison. "ReX" was asked and "rex"
    // was sent, yet players registered as "Rex" and "REX" are found too.
    EXPECT_EQ(json::from_msgpack(sent.body), (json{{"nickname", "rex"}}));

    ASSERT_TRUE(found.HasData());
    // Hits come in text order of their ids, so "p10" and "p11" stand before "p7". A hit whose
    // metadata cannot be read stays in the list with default values.
    std::vector<std::string> cards;
    for (const PlayerRegistryObject& hit : *found.Data) cards.push_back(Card(hit));
    EXPECT_EQ(cards, (std::vector<std::string>{
                         "p10  L1   -",  // metadata that does not parse: no metadata
                         "p11  L1   -",  // empty metadata
                         "p7 Rex L12 FR wolf Pack/PK/4",
                         "p8  L1   -",  // no metadata
                         "p9 REX L5   -",  // only a nickname and a level
                     }));
    // Index 3 is p8, which was registered without metadata. It must read as absent, not as an
    // empty text.
    EXPECT_FALSE((*found.Data)[3].Metadata.has_value());

    // The registry's list type, as the record that carries it for the codec.
    const ACHelperService::DummyOForMsgPack carrier{{(*found.Data)[3]}};
    // The absent metadata is written as an explicit null, so the key "meta" does not vanish.
    EXPECT_EQ(registry->MessagePack().SerializeJson(carrier), R"({"dummy":[{"id":"p8","meta":null}]})");
}

TEST_F(PlayersRegistryServiceTest, AnEmptyNicknameSendsNothingAndOtherAnswersFinishWithTheirCode) {
    OperationResult<Hits> empty;
    // The callback runs although nothing is sent, so a caller waiting for it is not left hanging.
    // The code stays 0, as no server answered.
    EXPECT_EQ(Finishes([&](auto* r) { return registry->FindPlayerByNickname("", r); }, empty),
              (std::pair<std::int64_t, int>{0, 1}));
    // The same early way out must also work when the caller passes no result.
    Run(registry->FindPlayerByNickname("", nullptr));
    EXPECT_TRUE(backend.Requests().empty());

    struct Case {
        std::string what;
        Backend::ScriptedAnswer answer;
        std::int64_t code;
        int errors;
    };
    // The byte 0xc1 is never used by MessagePack, so the second answer cannot decode. Its code
    // stays 200 and no failure is logged, which leaves the missing data as the only sign.
    const Case cases[] = {
        {"a failure", {503, "busy"}, 503, 1},
        {"an answer that does not decode", {200, "\xc1", "application/x-msgpack"}, 200, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        backend.Script("POST", "/api/playersreg/find", {c.answer});
        // Taken before the call because the log keeps the messages of earlier cases.
        const int errorsBefore = LoggedWith("FindPlayerByNickname failed with code : ");
        OperationResult<Hits> result;
        EXPECT_EQ(Finishes([&](auto* r) { return registry->FindPlayerByNickname("rex", r); }, result),
                  (std::pair<std::int64_t, int>{c.code, 1}));
        EXPECT_FALSE(result.HasData());
        // The full count is enough here, since each code occurs in just one case. The next check
        // uses the difference and would also catch a failure logged with another code.
        EXPECT_EQ(LoggedWith("FindPlayerByNickname failed with code : " + std::to_string(c.code)), c.errors);
        EXPECT_EQ(LoggedWith("FindPlayerByNickname failed with code : ") - errorsBefore, c.errors);
    }
}

TEST_F(PlayersRegistryServiceTest, TheLoginPostsWithoutABodyAndFinishesWhateverTheCode) {
    for (const int code : {200, 500}) {
        SCOPED_TRACE(code);
        // For 200 the real route answers and records the login. The scripted 500 takes its place
        // in the second pass.
        if (code != 200) backend.Script("POST", "/api/profile/login", {{code}});
        OperationResult<DummyObject> result;
        EXPECT_EQ(Finishes([&](auto* r) { return profiles->Login(r); }, result), (std::pair<std::int64_t, int>{code, 1}));
        EXPECT_EQ(backend.Requests().back().path, "/api/profile/login");
        EXPECT_TRUE(backend.Requests().back().body.empty());
        EXPECT_EQ(backend.Requests().back().Header("X-VK-ProfileId"), "p1");
        EXPECT_FALSE(result.HasData());
    }
    // Two logins were posted, but the scripted answer did not pass through the route, so only one
    // is recorded.
    EXPECT_EQ(Backend::ProfileLogins(backend.store(), "p1"), 1);
}

TEST_F(PlayersRegistryServiceTest, ProfilesOfTwoIdsAreAskedAsTheirProfileBlobsInOrder) {
    Backend::SetProfile(backend.store(), "p2", R"({"name":"Two"})");
    Backend::SetProfile(backend.store(), "p3", R"({"name":"Three"})");
    BatchOperationResult<Blob> blobs;
    EXPECT_EQ(Finishes([&](auto* r) { return profiles->GetProfiles({"p3", "p2"}, r); }, blobs),
              (std::pair<std::int64_t, int>{200, 1}));
    EXPECT_EQ(backend.Requests().back().path, "/api/file-storage/batch");
    // Each id becomes the file name "id/profile", and the names keep the order of the call: p3
    // before p2.
    EXPECT_EQ(json::parse(backend.Requests().back().body), (json{{"names", {"p3/profile", "p2/profile"}}}));
    ASSERT_TRUE(blobs.HasData());
    std::vector<std::string> read;
    for (const Blob& blob : *blobs.Data)
        read.push_back(blob.Name + " " + std::string(blob.Content->begin(), blob.Content->end()));
    // Unlike the player search, whose hits are sorted by id, the blobs come back in the order
    // asked.
    EXPECT_EQ(read, (std::vector<std::string>{R"(p3/profile {"name":"Three"})", R"(p2/profile {"name":"Two"})"}));
}

TEST(GroupServiceExtensionsTest, AClubContainsOnlyAMemberWithExactlyTheProfileId) {
    // Builds a club from ids. No list at all leaves Members unset, which is a different state from
    // an empty list, and the lookup has to cope with both.
    const auto club = [](std::optional<std::vector<std::string>> ids) {
        Group group;
        if (ids) {
            group.Members.emplace();
            for (const std::string& id : *ids) group.Members->push_back(GroupMember{id, "c1", 0, std::nullopt});
        }
        return group;
    };
    struct Case {
        std::string what;
        Group group;
        std::string id;
        bool contained;
    };
    // "P1" is not "p1": ids are compared with their case.
    const Case cases[] = {
        {"no member list", club(std::nullopt), "p1", false},
        {"an empty member list", club(std::vector<std::string>{}), "p1", false},
        {"a member", club(std::vector<std::string>{"p2", "p1"}), "p1", true},
        {"another case", club(std::vector<std::string>{"P1"}), "p1", false},
        {"no such member", club(std::vector<std::string>{"p2"}), "p1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(GroupServiceExtensions::ContainMember(c.group, c.id), c.contained);
    }
}

}  // namespace
