// The identity service against the stand-in backend's auth routes (on 127.0.0.1, started and
// stopped by the test), and the identity records.

#include "framework/online/IdentityService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/online/OnlineCore.h"
#include "framework/online/ServiceComponent.h"
#include "platform/backend/BackendServer.h"
#include "platform/base/Clock.h"
#include "platform/engine/Application.h"
#include "platform/engine/Preferences.h"
#include "tests/core/TempFolder.h"
#include "tests/framework/online/StandInServiceTest.h"

namespace {

using namespace Framework::Online;

class IdentityServiceTest : public OnlineTests::StandInServiceTest {
protected:
    void SetUp() override {
        StandInServiceTest::SetUp();
        service = online->AddComponent<IdentityService>();
        backend.store().Put("auth/account/p7", "account-7");
    }
    void Run(Engine::Routine routine) { StandInServiceTest::Run(std::move(routine), service); }

    IdentityService* service = nullptr;
};

TEST_F(IdentityServiceTest, GenerateIdentityWithApplyRegistersAssignsThenLogsIn) {
    std::vector<std::string> order;
    Framework::Handler<const IdentityBundle&> assigned = [&](const IdentityBundle& bundle) {
        order.push_back("assigned " + bundle.ProfileId + " after " + std::to_string(backend.Requests().size()));
    };
    IdentityService::OnIdentityAssigned().Add(assigned);
    service->OnLogin().Add([&](const AuthInfo& info) { order.push_back("login " + info.ProfileId); });
    int callbacks = 0;
    OperationResult<IdentityBundle> result([&](OperationResult<IdentityBundle>&) { ++callbacks; });

    Run(service->GenerateIdentity(true, &result));
    RunUntil([&] { return OnlineCore::LoggedIn(); });
    IdentityService::OnIdentityAssigned().Remove(assigned);

    ASSERT_TRUE(result.Data);
    EXPECT_EQ(result.Code, 200);
    EXPECT_EQ(callbacks, 1);
    const std::string id = result.Data->ProfileId;
    EXPECT_EQ(order, (std::vector<std::string>{"assigned " + id + " after 1", "login " + id}));
    EXPECT_EQ(service->ActiveIdentity(), result.Data);
    EXPECT_EQ(core->ProfileId, id);
    EXPECT_EQ(core->AuthToken, backend.store().Get("auth/api/" + id));
    const auto requests = backend.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path, "/api/auth/register");
    EXPECT_TRUE(requests[0].body.empty());
    EXPECT_EQ(requests[0].Header("Content-Type"), "application/json");
    EXPECT_EQ(Framework::Json::parse(requests[1].body),
              Framework::Json({{"profileId", id}, {"accountToken", result.Data->AccountToken}}));
}

TEST_F(IdentityServiceTest, ANonFinalLoginFillsOnlyTheCallersResult) {
    int logins = 0;
    service->OnLogin().Add([&](const AuthInfo&) { ++logins; });
    OperationResult<AuthInfo> result;
    Run(service->GenerateApiToken({"p7", "account-7"}, &result, false));
    ASSERT_TRUE(result.Data);
    EXPECT_EQ(result.Data->ApiToken, backend.store().Get("auth/api/p7"));
    EXPECT_TRUE(result.Data->ExpirationTime);
    EXPECT_EQ(core->AuthToken, "");
    EXPECT_EQ(core->ProfileId, "");
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(LoggedWith("Auth Token generated for p7"), 1);

    Run(service->GenerateApiToken({"p7", "account-7"}, &result, true));
    EXPECT_EQ(core->ProfileId, "p7");
    EXPECT_EQ(logins, 1);
}

TEST_F(IdentityServiceTest, ABadPairIsRefusedWith401AndNothingStored) {
    int callbacks = 0;
    OperationResult<AuthInfo> result([&](OperationResult<AuthInfo>&) { ++callbacks; });
    service->SetActiveIdentity("p7", "wrong");
    RunUntil([&] { return LoggedWith("Failed login 401") == 1; });
    Run(service->GenerateApiToken({"p7", "wrong"}, &result));
    EXPECT_EQ(result.Code, 401);
    EXPECT_FALSE(result.Data);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(backend.CountOf("POST", "/api/auth/login"), 2u);  // sent once each: no retries
    // The failed activation leaves its bundle active and the connection without a token.
    EXPECT_EQ(service->ActiveIdentity(), (IdentityBundle{"p7", "wrong"}));
    EXPECT_EQ(service->ActivationsCount(), 1);
    EXPECT_FALSE(OnlineCore::LoggedIn());
}

TEST_F(IdentityServiceTest, ATokenPastItsLifetimeIs401UntilTheNextLoginGetsOneThatServes) {
    backend.Route("GET", "/api/whoami", [](const Backend::Call& call) { return Backend::Reply::Text(call.caller); });
    backendNowMs = Base::Clock::UtcNowMs();
    const auto whoami = [&] {
        RequestParams request;
        request.Url = ServiceComponentBase::MakeGameApiUrl("whoami", "");
        OperationResult<std::string> result;
        Run(ServiceComponentBase::RunRequest(request, &result));
        return result.Code;
    };
    Run(service->GenerateApiToken({"p7", "account-7"}, nullptr));
    ASSERT_TRUE(OnlineCore::LoggedIn());
    const std::string first = core->AuthToken;
    EXPECT_EQ(whoami(), 200);

    // A day on, the session has ended: a request fails with 401 as any refused one does, and
    // the connection keeps its token until a login replaces it.
    backendNowMs += std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::hours(24)).count();
    EXPECT_EQ(whoami(), 401);
    EXPECT_EQ(LoggedWith("[Online] Request Error: 401"), 1);
    EXPECT_EQ(core->AuthToken, first);
    // The next login (the next start's) gets a new token, which serves.
    Run(service->GenerateApiToken({"p7", "account-7"}, nullptr));
    EXPECT_NE(core->AuthToken, first);
    EXPECT_EQ(whoami(), 200);
}

// A 200 that carries no identity is no success: the code stays, nothing is stored.
TEST_F(IdentityServiceTest, AnAnswerWithoutAnIdentityStoresNothing) {
    for (const std::string body : {R"({"status":200})", R"({"status":200,"data":null})",
                                   R"({"status":200,"data":"x"})", R"({"status":200,"data":{"profileId":"p1"}})",
                                   "not json"}) {
        SCOPED_TRACE(body);
        backend.Script("POST", "/api/auth/register", {{200, body}});
        backend.Script("POST", "/api/auth/login", {{200, body}});
        OperationResult<IdentityBundle> registered;
        Run(service->GenerateIdentity(true, &registered));
        OperationResult<AuthInfo> login;
        Run(service->GenerateApiToken({"p7", "account-7"}, &login));
        EXPECT_EQ(registered.Code, 200);
        EXPECT_FALSE(registered.Data);
        EXPECT_EQ(login.Code, 200);
        EXPECT_FALSE(login.Data);
        EXPECT_FALSE(service->HasActiveIdentity());
        EXPECT_FALSE(OnlineCore::LoggedIn());
    }
    EXPECT_EQ(backend.CountOf("POST", "/api/auth/login"), 5u);  // no activation followed a register
}

TEST_F(IdentityServiceTest, WithOnlineOffNothingIsSentAndTheLoginEndsWithCode0) {
    OnlineSettings::OnlineEnabled = false;
    int callbacks = 0;
    OperationResult<AuthInfo> result([&](OperationResult<AuthInfo>&) { ++callbacks; });
    Run(service->GenerateApiToken({"p7", "account-7"}, &result));
    EXPECT_EQ(result.Code, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(LoggedWith("Failed login 0"), 1);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(IdentityServiceTest, GenerateUuidEndsAtOnceWithoutCallingBack) {
    int callbacks = 0;
    OperationResult<UuidGenerationResponse> result([&](OperationResult<UuidGenerationResponse>&) { ++callbacks; });
    const Engine::RoutineHandle handle = service->StartCoroutine(service->GenerateUuid(&result));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(result.Code, 0);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST(IdentityRecordsTest, BundlesCompareByBothTextsAndShowNoToken) {
    const IdentityBundle a{"p1", "secret"};
    EXPECT_EQ(a, (IdentityBundle{"p1", "secret"}));
    EXPECT_NE(a, (IdentityBundle{"p1", "other"}));
    EXPECT_NE(a, (IdentityBundle{"p2", "secret"}));
    EXPECT_EQ(a.ToString(), "IdentityBundle - p1");
    const std::unordered_set<IdentityBundle> set{a, {"p1", "secret"}, {"p1", "other"}};
    EXPECT_EQ(set.size(), 2u);
}

TEST(IdentityRecordsTest, AuthInfoReadsItsExpiryAsIsoText) {
    const auto info = Framework::Json::parse(
        R"({"profileId":"p1","apiToken":"t","expirationTime":"2026-01-02T03:04:05+01:00"})").get<AuthInfo>();
    ASSERT_TRUE(info.ExpirationTime);
    EXPECT_EQ(*info.ExpirationTime, Base::DateTime(2026, 1, 2, 2, 4, 5, 0, Base::DateTimeKind::Utc));
    EXPECT_EQ(Framework::Json(info).get<AuthInfo>().ExpirationTime, info.ExpirationTime);
    EXPECT_FALSE(Framework::Json::parse(R"({"expirationTime":"soon"})").get<AuthInfo>().ExpirationTime);
}

TEST_F(IdentityServiceTest, TheStoredBundleIsReadFromThePreferences) {
    CoreTests::TempFolder folder;
    Engine::Application::SetPersistentDataPath(folder.Path());
    EXPECT_EQ(IdentityService::GetPlayerPrefIdentityBundle(), std::nullopt);
    Engine::Preferences::SetString(IdentityService::ActiveProfileKey, R"({"profileId":"p3","accountToken":"a3"})");
    EXPECT_EQ(IdentityService::GetPlayerPrefIdentityBundle(), (IdentityBundle{"p3", "a3"}));
}

}  // namespace
