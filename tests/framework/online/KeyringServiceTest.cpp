// The keyring against the stand-in backend's keyring routes.

#include "framework/online/KeyringService.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/KeyringRoutes.h"
#include "platform/backend/UserSecretRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;

class KeyringServiceTest : public OnlineTests::BackendServiceTest {
protected:
    void SetUp() override {
        BackendServiceTest::SetUp();
        // The network "fb" knows its user 42 by the token "token".
        auto verifiers = std::make_shared<Backend::SecretVerifiers>();
        verifiers->Set("fb", [](const std::string& userId, const std::string& token) { return userId == "42" && token == "token"; });
        Backend::AddKeyringRoutes(backend, verifiers);
        keyring = online->AddComponent<KeyringService>();
        core->Login("p1", "token1");
    }

    KeyringService* keyring = nullptr;
};

TEST_F(KeyringServiceTest, AnEntryIsPutToTheBareAddressAndQueriedWithTheNetworkUnderMode) {
    const KeyringEntry entry{"fb", "42", "account", "v1"};
    OperationResult<KeyringEntry> put;
    Run(keyring->PutKey(entry, &put));
    EXPECT_EQ(put.Code, 200);
    EXPECT_EQ(backend.Requests().back().method, "PUT");
    EXPECT_EQ(backend.Requests().back().path, "/api/keyring");
    ASSERT_TRUE(put.HasData());
    EXPECT_EQ(put.Data->Value, "v1");

    struct Case {
        std::string key;
        bool found;
    };
    for (const Case& c : {Case{"account", true}, Case{"other", false}}) {
        SCOPED_TRACE(c.key);
        OperationResult<KeyringEntry> got;
        bool finished = false;
        got.Callback = [&](OperationResult<KeyringEntry>&) { finished = true; };
        Run(keyring->GetKey({"fb", "token"}, {"fb", "42", c.key, ""}, &got));
        EXPECT_EQ(LastMessagePackBody(), (nlohmann::json{{"entry", {{"network", "fb"}, {"owner", "42"}, {"key", c.key}, {"value", ""}}},
                                              {"auth", {{"mode", "fb"}, {"token", "token"}}}}));
        EXPECT_TRUE(finished);
        EXPECT_TRUE(got.Successful());
        ASSERT_EQ(got.HasData(), c.found);
        if (c.found) {
            EXPECT_EQ(got.Data->Value, "v1");
        }
    }
}

TEST_F(KeyringServiceTest, AThirdPartyKeyIsTheAccountKeyOfTheOwnerAndOnlyItsCodeIsKept) {
    backend.Script("POST", "/api/keyring/query", {{503, "busy"}});
    OperationResult<IdentityBundle> result;
    bool finished = false;
    result.Callback = [&](OperationResult<IdentityBundle>&) { finished = true; };
    Run(keyring->LoadThirdPartyKey("fb", "42", "token", &result));
    EXPECT_EQ(LastMessagePackBody()["entry"], (nlohmann::json{{"network", "fb"}, {"owner", "42"}, {"key", "account"}, {"value", ""}}));
    EXPECT_EQ(result.Code, 503);
    EXPECT_FALSE(result.HasData());
    EXPECT_FALSE(finished);
    Run(keyring->LoadThirdPartyKey("fb", "", "token", &result));
    EXPECT_EQ(backend.Requests().size(), 1u);
}

TEST_F(KeyringServiceTest, AnEmptyOwnerKeyOrNetworkSendsNothingAndLeavesTheResultUnfinished) {
    for (const KeyringEntry& entry : {KeyringEntry{"fb", "", "k", ""}, KeyringEntry{"fb", "42", "", ""},
                                      KeyringEntry{"", "42", "k", ""}}) {
        OperationResult<KeyringEntry> got;
        OperationResult<KeyringEntry> put;
        Run(keyring->GetKey({entry.Network, "t"}, entry, &got));
        Run(keyring->PutKey(entry, &put));
        EXPECT_EQ(got.Code, 0);
        EXPECT_EQ(put.Code, 0);
    }
    EXPECT_TRUE(backend.Requests().empty());
}

}  // namespace
