// The backend's whole-save keeping against the stand-in's save functions (on 127.0.0.1,
// started and stopped by the test): a write read back, a profile without a save, reads with
// another identity's credentials, and every result finished exactly once.

#include "framework/save/SaveStorage.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "framework/online/CloudFunctionService.h"
#include "platform/backend/SaveRoutes.h"
#include "platform/engine/WebRequest.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;
using Framework::Save::SaveContent;
using Framework::Save::SaveMetadata;
using Framework::Save::SavePack;
using Framework::Save::SaveStorage;

class SaveStorageTest : public OnlineTests::StandInServiceTest {
protected:
    void AddFirstRoutes() override { Backend::AddSaveRoutes(backend); }
    void SetUp() override {
        // The base set-up comes first because the components are added to its `online` object. The
        // storage needs the CloudFunctionService to send anything, as the last test shows by
        // removing it.
        StandInServiceTest::SetUp();
        online->AddComponent<CloudFunctionService>();
        storage = online->AddComponent<SaveStorage>();
    }
    // A profile the stand-in has issued `token` to.
    AuthInfo Identity(const std::string& profileId, const std::string& token) {
        backend.IssueToken(profileId, token);
        return AuthInfo{profileId, token, {}};
    }
    void LogIn(const AuthInfo& identity) { core->Login(identity.ProfileId, identity.ApiToken); }
    static SavePack Pack(std::int64_t progress, std::int32_t level, std::vector<std::uint8_t> file) {
        SavePack pack;
        pack.Metadata = SaveMetadata{progress, level};
        // The second file is empty on purpose, so a read back also proves that a file without
        // bytes is kept and not dropped.
        pack.Content = SaveContent{{{"QRUser.dat", std::move(file)}, {"Currency.dat", {}}}};
        return pack;
    }
    void Push(SavePack pack) {
        int callbacks = 0;
        SaveStorage::Result<SavePack> pushed([&](SaveStorage::Result<SavePack>&) { ++callbacks; });
        Run(storage->PushSave(std::move(pack), &pushed));
        // A failed ASSERT leaves only this helper, not the test that called it, so the caller
        // carries on after a failed push.
        ASSERT_EQ(pushed.Code, 200);
        ASSERT_EQ(callbacks, 1);
    }
    // The metadata read as the logged-in player, or as `auth`; the callback count beside it.
    std::pair<SaveStorage::MetadataResult, int> Metadata(std::optional<AuthInfo> auth = std::nullopt) {
        int callbacks = 0;
        SaveStorage::MetadataResult result([&](SaveStorage::MetadataResult&) { ++callbacks; });
        Run(storage->FetchMetadata(&result, std::move(auth)));
        // The callback holds a reference to the local `callbacks`, which is gone once this
        // returns. Clearing it keeps the moved-out result from carrying a dangling reference.
        result.Callback = nullptr;
        return {std::move(result), callbacks};
    }

    // Decodes the latest request whatever it was, so call it right after the operation whose body
    // is wanted.
    nlohmann::json LastMessagePackBody() const { return nlohmann::json::from_msgpack(backend.Requests().back().body); }

    SaveStorage* storage = nullptr;
};

TEST(SaveMetadata, ItsTextGivesProgressAndLevel) {
    // This progress doesn't fit in 32 bits, so narrowing it anywhere on the way to the text would
    // show.
    EXPECT_EQ((SaveMetadata{1234567890123, 17}.ToString()), "Progress: 1234567890123, Level: 17");
}

TEST_F(SaveStorageTest, AWrittenSaveReadsBackWithItsMetadataAndFiles) {
    LogIn(Identity("p-a", "token-a"));
    // A zero byte would end a C string early and 0xFF never occurs in UTF-8, so these bytes come
    // back intact only if the file travels as binary.
    const std::vector<std::uint8_t> file = {0x00, 0xFF, 0x7B, 0x0A};
    Push(Pack(42, 7, file));
    const auto write = backend.Requests().back();
    EXPECT_EQ(write.path, "/prod-save-write");
    EXPECT_EQ(write.Header("Content-Type"), "application/x-msgpack");
    EXPECT_EQ(LastMessagePackBody()["filename"], "save");

    const auto [metadata, metadataCallbacks] = Metadata();
    EXPECT_EQ(metadataCallbacks, 1);
    ASSERT_TRUE(metadata.Successful());
    ASSERT_TRUE(metadata.HasData());
    EXPECT_EQ(metadata.Data->Data.Progress, 42);
    EXPECT_EQ(metadata.Data->Data.ProfileLevel, 7);
    // A read sends a pack with neither metadata nor content, still named "save".
    EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"metadata", nullptr}, {"content", nullptr}, {"filename", "save"}}));
    EXPECT_EQ(backend.Requests().back().path, "/prod-save-metadata");

    SaveStorage::ContentResult content;
    Run(storage->FetchSave(&content));
    ASSERT_TRUE(content.HasData());
    EXPECT_EQ(content.Data->Data.Files, (std::map<std::string, std::vector<std::uint8_t>>{{"Currency.dat", {}}, {"QRUser.dat", file}}));

    // A second write replaces the first.
    Push(Pack(50, 8, {1}));
    // Progress is now 50 where the first write gave 42, so the read can't be satisfied by the
    // earlier save.
    EXPECT_EQ(Metadata().first.Data->Data.Progress, 50);
}

TEST_F(SaveStorageTest, BothReadsOfAProfileWithoutASaveAre404WithoutData) {
    LogIn(Identity("p-new", "token-new"));
    const auto [metadata, callbacks] = Metadata();
    EXPECT_EQ(metadata.Code, 404);
    EXPECT_FALSE(metadata.HasData());
    // A missing save still finishes the result, with one callback, just as a successful read does.
    EXPECT_EQ(callbacks, 1);
    SaveStorage::ContentResult content;
    Run(storage->FetchSave(&content));
    EXPECT_EQ(content.Code, 404);
    EXPECT_FALSE(content.HasData());
}

TEST_F(SaveStorageTest, AReadWithAnIdentityReadsThatIdentitysSaveWhoeverIsLoggedIn) {
    const AuthInfo a = Identity("p-a", "token-a");
    const AuthInfo b = Identity("p-b", "token-b");
    // Only A writes a save. B is logged in afterwards and has none, so any data read below must
    // come from the identity passed in and not from the login.
    LogIn(a);
    Push(Pack(90, 12, {9}));
    LogIn(b);
    struct Case {
        const char* name;
        std::optional<AuthInfo> auth;
        std::int64_t code;
        std::int64_t progress;
    };
    // The last case pairs profile A with a token that is valid, but for B. It must end in 401,
    // which shows that the token is checked against the profile and not merely for existing.
    const Case cases[] = {
        {"the logged-in player, without a save", std::nullopt, 404, 0},
        {"identity A given", a, 200, 90},
        {"identity A with a token not issued to it", AuthInfo{"p-a", "token-b", {}}, 401, 0},
    };
    for (const Case& c : cases) {
        const auto [result, callbacks] = Metadata(c.auth);
        EXPECT_EQ(result.Code, c.code) << c.name;
        EXPECT_EQ(callbacks, 1) << c.name;
        // Data is absent on the 404 and 401 cases, so it is read only after HasData; 0 stands for
        // no data and can't be confused with A's progress of 90.
        EXPECT_EQ(result.HasData() ? result.Data->Data.Progress : 0, c.progress) << c.name;
    }
    SaveStorage::ContentResult content;
    Run(storage->FetchSave(&content, a));
    ASSERT_TRUE(content.HasData());
    EXPECT_EQ(content.Data->Data.Files.at("QRUser.dat"), std::vector<std::uint8_t>{9});
}

TEST_F(SaveStorageTest, ALaterLoginOfTheSameProfileLeavesTheEarlierTokenValid) {
    // What the stand-in answers a JSON post, as JSON.
    const auto post = [&](const std::string& path, const nlohmann::json& body) {
        const std::string text = body.dump();
        Engine::WebRequest request(backend.HttpsUrl(path), "POST", {text.begin(), text.end()}, "application/json");
        request.SendWebRequest();
        // The request completes over later frames, so the loop is driven until it is done before
        // its text is read.
        RunUntil([&] { return request.isDone(); });
        // With exceptions turned off, an answer that isn't JSON gives a discarded value here
        // instead of a parse error.
        return nlohmann::json::parse(request.text(), nullptr, false);
    };
    const nlohmann::json account = post("/api/auth/register", nlohmann::json::object())["data"];
    // The data returned by the registration is posted back unchanged as the login body, so both
    // logins are for the same profile.
    const auto login = [&] { return post("/api/auth/login", account)["data"]["apiToken"].get<std::string>(); };
    const std::string first = login();
    const std::string second = login();  // another session of the profile: a second device, a read aside
    // If both logins gave the same token, the loop below would test one session twice and prove
    // nothing about the earlier one.
    ASSERT_NE(first, second);
    const std::string profileId = account["profileId"];
    // Both tokens are used only after the second login, so the push with `first` fails if that
    // login revoked it.
    for (const std::string& token : {first, second}) {
        SCOPED_TRACE(token);
        LogIn(AuthInfo{profileId, token, {}});
        Push(Pack(5, 1, {1}));
    }
    // The counter-check: a token that was never issued gets 401, so the successful pushes above
    // don't come from a backend that accepts any token.
    LogIn(AuthInfo{profileId, "never-issued", {}});
    EXPECT_EQ(Metadata().first.Code, 401);
}

TEST_F(SaveStorageTest, EveryResultIsFinishedOnceAlsoWhenNoRequestWasSent) {
    Engine::Object::Destroy(CloudFunctionService::Instance());
    // The frame lets the destruction take effect; the assertion below makes sure that the service
    // is really gone before the cases rely on it.
    Frame();
    ASSERT_EQ(CloudFunctionService::Instance(), nullptr);
    // The identity is properly issued and logged in, so the failures below come from the missing
    // service and not from bad credentials.
    const AuthInfo a = Identity("p-a", "token-a");
    LogIn(a);
    int callbacks = 0;
    // A generic lambda, because one counter serves results of three different types.
    const auto count = [&](auto&) { ++callbacks; };
    SaveStorage::Result<SavePack> push(count);
    SaveStorage::MetadataResult own(count), other(count);
    SaveStorage::ContentResult content(count);
    struct Case {
        const char* name;
        std::function<Engine::Routine()> start;
        // The code is fetched through a function because it has to be read after the routine has
        // run; a plain value would be copied while the table is built.
        std::function<std::int64_t()> code;
        std::int64_t expected;
    };
    // The code depends on whose save is asked for: work for the logged-in player ends in 421, a
    // read with a given identity in 400. The lambdas refer to the results above, which therefore
    // have to outlive the table.
    const Case cases[] = {
        {"push", [&] { return storage->PushSave(Pack(1, 1, {}), &push); }, [&] { return push.Code; }, 421},
        {"own metadata", [&] { return storage->FetchMetadata(&own); }, [&] { return own.Code; }, 421},
        {"metadata of an identity", [&] { return storage->FetchMetadata(&other, a); }, [&] { return other.Code; }, 400},
        {"content of an identity", [&] { return storage->FetchSave(&content, a); }, [&] { return content.Code; }, 400},
    };
    for (const Case& c : cases) {
        callbacks = 0;
        Run(c.start());
        EXPECT_EQ(callbacks, 1) << c.name;
        EXPECT_EQ(c.code(), c.expected) << c.name;
    }
    // The codes were set locally: nothing reached the backend in any of the four cases.
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
