// The object storage and player records against the stand-in backend's storage routes (on
// 127.0.0.1, started and stopped by the test), logged in as "p1".

#include "framework/online/ObjectStorage.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/online/PlayerData.h"
#include "platform/backend/StorageRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

struct Card {
    std::string Nick;
    std::int64_t Level = 0;

    static auto MessagePackKeys() { return MessagePackObject(Key("nick", &Card::Nick), Key("level", &Card::Level)); }
};

struct Profile : PublicProfileProvider<Card> {
    std::string Nick;
    std::int64_t Level = 0;
    std::string Email;

    static auto MessagePackKeys() {
        return MessagePackObject(Key("nick", &Profile::Nick), Key("level", &Profile::Level),
                                 Key("email", &Profile::Email));
    }
    Card GeneratePublicData() const override { return Card{Nick, Level}; }
};

class ObjectStorageTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddStorageRoutes(backend);
        // The object storage wakes before the blob storage it uses.
        objects = online->AddComponent<ObjectStorage>();
        online->AddComponent<BlobStorage>();
        core->Login("p1", "token1");
    }
    // The stored blob of the name, as JSON.
    nlohmann::json StoredJson(const std::string& name) {
        const std::optional<std::string> bytes = backend.store().Get(Backend::BlobKey("file-storage", name));
        if (!bytes) return nullptr;
        return nlohmann::json::from_msgpack(*bytes);
    }
    void Put(const std::string& name, const Card& card) {
        const Bytes bytes = objects->MessagePack().Serialize(card);
        backend.store().Put(Backend::BlobKey("file-storage", name), std::string(bytes.begin(), bytes.end()));
    }

    ObjectStorage* objects = nullptr;
};

TEST_F(ObjectStorageTest, AnObjectIsWrittenUnderThePlayersObjectPathAsMessagePack) {
    EXPECT_EQ(ObjectStorage::MakePath("p1", "player"), "p1/obj/player");
    OperationResult<Card> result;
    int finished = 0;
    result.Callback = [&](OperationResult<Card>&) { ++finished; };
    Run(objects->PutPlayerObject<Card>("player", Card{"ace", 7}, &result));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(result.Code, 200);
    EXPECT_EQ(backend.Requests().back().method, "PUT");
    EXPECT_EQ(backend.Requests().back().path, "/api/file-storage/raw/p1/obj/player");
    EXPECT_EQ(backend.Requests().back().Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(StoredJson("p1/obj/player"), (nlohmann::json{{"nick", "ace"}, {"level", 7}}));

    // No record: logged, nothing sent, the result never finished.
    OperationResult<Card> none;
    none.Callback = [&](OperationResult<Card>&) { ++finished; };
    Run(objects->PutPlayerObject<Card>("player", std::nullopt, &none));
    EXPECT_EQ(LoggedWith("[Online] Can't save null object"), 1);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(backend.Requests().size(), 1u);

    // Logged out, the blob storage sends nothing and the result finishes with 0.
    core->ProfileId.clear();
    OperationResult<Card> loggedOut;
    loggedOut.Callback = [&](OperationResult<Card>&) { ++finished; };
    Run(objects->PutPlayerObject<Card>("player", Card{"x", 1}, &loggedOut));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(loggedOut.Code, 0);
    EXPECT_EQ(backend.Requests().size(), 1u);
}

TEST_F(ObjectStorageTest, ObjectsAreReadByPathAndABatchGivesOnlyTheFoundOnesInTheAnswersOrder) {
    Put("p2/obj/player", Card{"two", 2});
    Put("p3/obj/player", Card{"three", 3});

    struct Case {
        std::string profile;
        std::int64_t code;
        std::optional<std::string> nick;
    };
    for (const Case& c : {Case{"p2", 200, "two"}, Case{"p9", 404, std::nullopt}}) {
        SCOPED_TRACE(c.profile);
        OperationResult<Card> result;
        int finished = 0;
        result.Callback = [&](OperationResult<Card>&) { ++finished; };
        Run(objects->GetPlayerObject(c.profile, "player", &result));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(result.Code, c.code);
        EXPECT_EQ(result.HasData(), c.nick.has_value());
        if (c.nick && result.HasData()) {
            EXPECT_EQ(result.Data->Nick, *c.nick);
        }
    }

    BatchOperationResult<Card> batch;
    Run(objects->GetBatch<Card>({{"p3", "player"}, {"p9", "player"}, {"p2", "player"}}, &batch));
    EXPECT_EQ(nlohmann::json::parse(backend.Requests().back().body),
              (nlohmann::json{{"names", {"p3/obj/player", "p9/obj/player", "p2/obj/player"}}}));
    EXPECT_EQ(batch.Code, 200);
    ASSERT_TRUE(batch.HasData());
    ASSERT_EQ(batch.Data->size(), 2u);
    EXPECT_EQ((*batch.Data)[0].Nick, "three");
    EXPECT_EQ((*batch.Data)[1].Nick, "two");

    // A stored object that is no such record: logged, the result never finished.
    backend.store().Put(Backend::BlobKey("file-storage", "p4/obj/player"), std::string("\xc1"));
    OperationResult<Card> broken;
    bool finished = false;
    broken.Callback = [&](OperationResult<Card>&) { finished = true; };
    Run(objects->GetPlayerObject("p4", "player", &broken));
    EXPECT_FALSE(finished);
    EXPECT_FALSE(broken.HasData());
    EXPECT_EQ(LoggedWith("From type"), 1);
}

TEST_F(ObjectStorageTest, PlayerDataUploadsItsPublicHalfMadeFromThePrivateOneAsThePlayerObject) {
    using Data = PlayerData<Profile, Card>;
    Data data;
    Profile profile;
    profile.Nick = "ace";
    profile.Level = 9;
    profile.Email = "ace@example.com";
    data.PrivateData = profile;

    OnlineSettings::OnlineEnabled = false;
    data.Upload();
    Frames(2);
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_FALSE(data.PublicData.has_value());
    OnlineSettings::OnlineEnabled = true;

    data.Upload();
    RunFramesWhile([&] { return backend.Requests().empty() || !StoredJson("p1/obj/player").is_object(); });
    EXPECT_EQ(data.PublicData->Nick, "ace");
    EXPECT_EQ(StoredJson("p1/obj/player"),
              (nlohmann::json{{"private", {{"nick", "ace"}, {"level", 9}, {"email", "ace@example.com"}}},
                              {"public", {{"nick", "ace"}, {"level", 9}}}}));
}

}  // namespace
