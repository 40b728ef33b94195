// The connection state: availability, login, the function hosts and which addresses get the
// identity headers.

#include "framework/online/OnlineCore.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/localization/SystemLanguage.h"
#include "framework/online/ServiceComponent.h"
#include "framework/online/internal/IdentityTarget.h"
#include "platform/engine/GameObject.h"
#include "tests/core/UpdateLoopFixture.h"

namespace {

using namespace Framework::Online;
using Framework::Localization::DeviceLanguage;
using Framework::Localization::SystemLanguage;

// Runs the connection state without a backend. Much of that state is static, so what a test
// changes has to be put back before the next one.
class OnlineCoreTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The language, the proxy flag and the online switch outlive a test; without the reset a
    // Chinese device or a disabled switch would carry over.
    void TearDown() override {
        DeviceLanguage::systemLanguage = SystemLanguage::English;
        OnlineCore::SetUseFunctionHostProxy(false);
        OnlineSettings::OnlineEnabled = true;
        UpdateLoopTest::TearDown();
    }
    // Makes a new object and core on each call. The core is available as soon as this returns,
    // with no frame run in between.
    OnlineCore* Wake() { return Engine::GameObject::Create("Online")->AddComponent<OnlineCore>(); }
};

TEST_F(OnlineCoreTest, NothingIsAvailableBeforeTheCoreWakesAndLoginNeedsAToken) {
    int provided = 0;
    EXPECT_FALSE(OnlineCore::Available());
    // Without a core the function is not called and the result is the default value, 0 for an int.
    EXPECT_EQ(OnlineCore::IfAvailable([&] { return ++provided; }), 0);
    EXPECT_EQ(provided, 0);

    OnlineCore* core = Wake();
    EXPECT_TRUE(OnlineCore::Available());
    EXPECT_EQ(OnlineCore::IfAvailable([&] { return ++provided; }), 1);
    // A profile id alone does not make a login; the token is needed as well.
    core->ProfileId = "p1";
    EXPECT_FALSE(OnlineCore::LoggedIn());
    core->Login("p1", "token");
    EXPECT_TRUE(OnlineCore::LoggedIn());
    // The switch outranks the token: the core still holds it, but no longer counts as logged in.
    OnlineSettings::OnlineEnabled = false;
    EXPECT_FALSE(OnlineCore::LoggedIn());
    EXPECT_EQ(OnlineCore::FormatAuthTokenHeader("abc"), "kez abc");
}

TEST_F(OnlineCoreTest, WhenLoggedInRunsNowOrOnceAtTheFirstLogin) {
    OnlineCore* core = Wake();
    int early = 0;
    // Before the login the callback is kept. The first login runs it and drops it, so the second
    // leaves the counter at one.
    OnlineCore::WhenLoggedIn([&] { ++early; });
    EXPECT_EQ(early, 0);
    core->Login("p1", "t1");
    core->Login("p1", "t2");
    EXPECT_EQ(early, 1);
    int late = 0;
    // Already logged in, the callback runs inside this call, before it returns.
    OnlineCore::WhenLoggedIn([&] { ++late; });
    EXPECT_EQ(late, 1);
}

TEST_F(OnlineCoreTest, ChineseDevicesReachFunctionsThroughTheRelayHost) {
    struct Case {
        SystemLanguage device;
        const std::string* host;
    };
    const Case cases[] = {
        {SystemLanguage::ChineseTraditional, &OnlineSettings::FunctionsHostProxy},
        {SystemLanguage::Chinese, &OnlineSettings::FunctionsHostProxy},
        {SystemLanguage::French, &OnlineSettings::FunctionsHost},
    };
    for (const Case& c : cases) {
        // Without this the French row would start with the flag as the Chinese rows left it. The
        // language is set before the core wakes, so that it wakes on the device of the row.
        OnlineCore::SetUseFunctionHostProxy(false);
        DeviceLanguage::systemLanguage = c.device;
        Wake();
        EXPECT_EQ(ServiceComponentBase::MakeFunctionUrl("save-write"), "https://" + *c.host + "/prod-save-write")
            << static_cast<int>(c.device);
    }
}

TEST_F(OnlineCoreTest, IdentityHeadersGoOnlyToHttpsAddressesOfTheBackendsHosts) {
    const std::string api = OnlineSettings::MetaApiHost;
    // The host carries a port so that the rows can tell the port apart: 8443 matches and 9999 does
    // not.
    OnlineSettings::MetaApiHost = "127.0.0.1:8443";
    struct Case {
        const char* url;
        bool identity;
    };
    // Scheme and host are compared without regard to case. A host matches a marker when it equals
    // it or ends with it after a dot, so eu.api.cellblock-api.net passes and evilcellblock-api.net
    // does not. Text in the path, query, fragment or user information does not count.
    const Case cases[] = {
        {"https://127.0.0.1:8443/api/auth/login", true},
        {"HTTPS://127.0.0.1:8443/api/auth", true},
        {"https://127.0.0.1:9999/api/auth", false},            // another port
        {"http://127.0.0.1:8443/api/auth", false},             // plain http
        {"https://cellblock-api.net/x", true},                 // a marker itself
        {"https://eu.api.Cellblock-Api.NET:443/x", true},      // under a marker
        {"https://evilcellblock-api.net/x", false},            // inside a longer label
        {"https://cellblock-api.net.evil.com/x", false},       // a marker as a prefix
        {"https://evil.com/cellblock-api.net", false},         // in the path
        {"https://evil.com/?h=cellblock-api.net", false},      // in the query
        {"https://evil.com#.cellblock-api.net", false},        // in the fragment
        {"https://cellblock-api.net@evil.com/", false},        // user information
        {"https://evil.com\\@cellblock-api.net/", false},      // a backslash trick
        {"https://functions.cellblock-functions.net/prod-x", true},
        {"ftp://cellblock-api.net/x", false},
        {"cellblock-api.net/x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Internal::IsIdentityTarget(c.url), c.identity) << c.url;
    // The teardown does not restore this host, so it is done here. EXPECT_EQ lets the test go on
    // after a failed row, so the line is still reached; an ASSERT in the loop would skip it.
    OnlineSettings::MetaApiHost = api;
}

}  // namespace
