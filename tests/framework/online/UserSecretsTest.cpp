// User secrets against the stand-in backend's user-secret routes, whose "fb" verifier accepts
// the token "t-<user id>".

#include "framework/online/UserSecrets.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/app/AppVersion.h"
#include "framework/online/TrackingService.h"
#include "platform/backend/UserSecretRoutes.h"
#include "tests/framework/online/BackendServiceTest.h"

namespace {

using namespace Framework::Online;
using Bytes = std::vector<std::uint8_t>;

// Stays logged out after SetUp, so a test can send a secret before any player is known and log in
// when it needs to.
class UserSecretsTest : public OnlineTests::BackendServiceTest {
protected:
    // Only the network "fb" gets a verifier; a request for another network has nobody to vouch for
    // it. The version name set here is the one expected in the X-VK-Version header. The tracking
    // service is added before the secrets, whose events the first test reads from its buffer.
    void SetUp() override {
        BackendServiceTest::SetUp();
        Backend::AddUserSecretRoutes(backend)->Set(
            "fb", [](const std::string& userId, const std::string& token) { return token == "t-" + userId; });
        Framework::AppVersion::SetVersionName("1.2.3");
        tracking = online->AddComponent<TrackingService>();
        secrets = online->AddComponent<UserSecrets>();
    }

    TrackingService* tracking = nullptr;
    UserSecrets* secrets = nullptr;
};

TEST_F(UserSecretsTest, ASecretIsWrittenAndReadWithTheSocialHeadersInOrderAndNoLoginToken) {
    OperationResult<Blob> put;
    // Sent before the login: the social identity alone is enough to write, and there is no profile
    // id to send.
    Run(secrets->PutPlayerSecret("cp", Bytes{1, 2, 3}, &put, "fb", "t-42", "42"));
    EXPECT_EQ(put.Code, 200);
    const Backend::RecordedRequest written = backend.Requests().back();
    EXPECT_EQ(written.path, "/api/file-storage/raw/user-secrets/fb/42/cp");
    EXPECT_EQ(written.Header("Content-Type"), "application/octet-stream");
    EXPECT_FALSE(written.HasHeader("X-VK-ProfileId"));

    core->Login("p1", "login-token");
    OperationResult<Blob> got;
    // After the login the profile id is added, but Authorization still carries the "fb" token and
    // not "login-token".
    Run(secrets->GetSecret("cp", &got, "fb", "t-42", "42"));
    EXPECT_EQ(got.Code, 200);
    ASSERT_TRUE(got.HasData());
    // The name is built from network, user id and path: "fb", "42" and "cp" give
    // "user-secrets/fb/42/cp".
    EXPECT_EQ(got.Data->Name, "user-secrets/fb/42/cp");
    EXPECT_EQ(got.Data->Content, (Bytes{1, 2, 3}));
    // Collects the identity headers in the order they were sent. Comparing the whole list checks
    // that order and also that no further X-VK- header went out.
    std::vector<std::string> names;
    const Backend::RecordedRequest read = backend.Requests().back();
    for (const auto& [name, value] : read.headers)
        if (name == "Authorization" || name.starts_with("X-VK-")) names.push_back(name + ": " + value);
    EXPECT_EQ(names, (std::vector<std::string>{"Authorization: fb t-42", "X-VK-fb-id: 42", "X-VK-Version: 1.2.3",
                                               "X-VK-ProfileId: p1"}));
    EXPECT_EQ(secrets->uploadsCount, 1);
    EXPECT_EQ(secrets->downloadsCount, 1);
    // The put comes first and the get second; the size is asserted because the lines below index
    // into the buffer.
    ASSERT_EQ(tracking->Events().size(), 2u);
    EXPECT_EQ(tracking->Events()[0].Kind, "UserSecretsPut");
    EXPECT_EQ(tracking->Events()[1].Properties, R"({"filename":"user-secrets/fb/42/cp"})");
}

TEST_F(UserSecretsTest, AWrongTokenOrUnknownNetworkIs401OnReadAndWriteAndAMissingSecretIs404) {
    struct Case {
        std::string network, token, userId, path;
        bool write;
        std::int64_t code;
    };
    // "t-41" does not fit user 42, for which only "t-42" passes. "gc" fails even with that token,
    // as it has no verifier. The last case passes the check and then finds no secret, hence 404
    // and not 401.
    for (const Case& c : {Case{"fb", "t-41", "42", "cp", true, 401}, Case{"fb", "t-41", "42", "cp", false, 401},
                          Case{"gc", "t-42", "42", "cp", true, 401}, Case{"fb", "t-42", "42", "none", false, 404}}) {
        SCOPED_TRACE(c.network + " " + c.token + " " + c.path);
        OperationResult<Blob> result;
        if (c.write)
            Run(secrets->PutPlayerSecret(c.path, Bytes{9}, &result, c.network, c.token, c.userId));
        else
            Run(secrets->GetSecret(c.path, &result, c.network, c.token, c.userId));
        EXPECT_EQ(result.Code, c.code);
        EXPECT_FALSE(result.HasData());
    }
    // The refused writes must have left nothing behind, not even an empty blob.
    EXPECT_TRUE(backend.store().Keys("user-secrets/").empty());
    OperationResult<Blob> dots;
    // A path with dot segments is turned down before anything is sent: the code stays 0 and the
    // count stays at 4, one request for each case above.
    Run(secrets->GetSecret("../../p1/obj", &dots, "fb", "t-42", "42"));
    EXPECT_EQ(dots.Code, 0);
    EXPECT_EQ(backend.Requests().size(), 4u);
}

}  // namespace
