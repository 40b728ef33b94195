/*
 * Checks how launch urls are taken apart and put together, and how launch data is read from the
 * Android activity. The query tests need no state and run as plain cases. The link tests depend on
 * the application identifier and the configured universal link, which are process-wide, so a
 * fixture sets and restores them. The launch tests put a fake activity behind the Java bridge and
 * read its extras and data uri through the same helper.
 */
#include <gtest/gtest.h>

#include "framework/app/LaunchArgumentHelper.h"
#include "framework/app/SystemCore.h"
#include "platform/engine/Application.h"
#include "platform/engine/android/AndroidJava.h"

using Framework::LaunchArgumentHelper;
using Params = std::map<std::string, std::string>;

namespace {
// Saves the identifier and the universal link before each test and puts them back after it, since
// other tests in the process read the same values. The fake activity is unregistered even after
// tests that never registered one.
struct LaunchArgumentHelperLinks : ::testing::Test {
    void SetUp() override {
        savedId = Engine::Application::identifier();
        Engine::Application::SetIdentifier("com.test.game");
        savedLink = Framework::SystemCore::config().adjustUniversalLink;
    }
    void TearDown() override {
        Engine::Application::SetIdentifier(savedId);
        Framework::SystemCore::config().adjustUniversalLink = savedLink;
        Engine::Android::FakeActivity::Unregister();
    }
    std::string savedId, savedLink;
};
}  // namespace

TEST(LaunchArgumentHelperQuery, SplitsAndJoinsWithoutDecoding) {
    struct Case {
        std::optional<std::string> url;
        bool hasParameters;
        std::optional<Params> parameters;
    };
    // No url gives no map, while a url without a query gives an empty one. With two question
    // marks, a=1 between them is lost and only b and c are read. A pair splits at its first equals
    // sign, so a=b=c gives "b=c". A piece without an equals sign is skipped, a repeated key keeps
    // its last value, and %20 stays as it is.
    const Case cases[] = {
        {std::nullopt, false, std::nullopt},
        {"", false, std::nullopt},
        {"app://x", false, Params{}},
        {"app://x?", false, Params{}},
        {"app://x?a=1?b=2&c=3", true, Params{{"b", "2"}, {"c", "3"}}},
        {"app://x?a=b=c&flag&&d=", true, Params{{"a", "b=c"}, {"d", ""}}},
        {"app://x?a=1&a=2&b=%20", true, Params{{"a", "2"}, {"b", "%20"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url.value_or("<none>"));
        EXPECT_EQ(LaunchArgumentHelper::HasUrlParameters(c.url), c.hasParameters);
        EXPECT_EQ(LaunchArgumentHelper::GetParametersFromUrl(c.url), c.parameters);
    }

    // The pairs keep the order of the dictionary, b before a, and the integer 3 is written as
    // text.
    LaunchArgumentHelper::UntypedDictionary dict{{std::string("b"), std::string("x")}, {std::string("a"), 3}};
    EXPECT_EQ(LaunchArgumentHelper::GetQueryFromParameters(&dict), "?b=x&a=3");
    // The cast picks the overload, because a bare nullptr would fit both pointer types.
    EXPECT_EQ(LaunchArgumentHelper::GetQueryFromParameters(static_cast<const LaunchArgumentHelper::UntypedDictionary*>(nullptr)), "");
    // The list is read as key, value, key, value. A last key without a value is dropped, and when
    // no pair is left there is no question mark either.
    std::vector<std::string> odd{"a", "1", "b"}, one{"a"};
    EXPECT_EQ(LaunchArgumentHelper::GetQueryFromParameters(&odd), "?a=1");
    EXPECT_EQ(LaunchArgumentHelper::GetQueryFromParameters(&one), "");
    EXPECT_EQ(LaunchArgumentHelper::GetQueryFromParameters(static_cast<const std::vector<std::string>*>(nullptr)), "");
}

TEST_F(LaunchArgumentHelperLinks, AppAndAttributionLinks) {
    EXPECT_EQ(LaunchArgumentHelper::DefaultAppLinkUrl(), "com.test.game://");
    EXPECT_EQ(LaunchArgumentHelper::CreateAppDeepLink("a", "1"), "com.test.game://?a=1");
    EXPECT_EQ(LaunchArgumentHelper::CreateAppDeepLink("a", "1", "b", "2"), "com.test.game://?a=1&b=2");
    // An escape already in the link is kept: %3A stays %3A and does not become %253A.
    EXPECT_EQ(LaunchArgumentHelper::EncodeDeepLinkForWeb("x://y?a=%3A&b"), "x%3A%2F%2Fy%3Fa%3D%3A%26b");

    const std::string tracker = LaunchArgumentHelper::DefaultTrackerAddress();
    Framework::SystemCore::config().adjustUniversalLink = "";
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustUrl("c1"), tracker + "c1");
    // The deep link is inserted as given here, whereas CreateAdjustToAppDeepLink encodes the one
    // it builds. That one also carries the parameters twice, once in the outer query and once
    // inside the encoded app link.
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustDeepLink("c1", "x://y"), tracker + "c1?adjust_deeplink=x://y");
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustToAppDeepLink("c1", "a", "1"),
              tracker + "c1?a=1&adjust_deeplink=com.test.game%3A%2F%2F%3Fa%3D1");

    Framework::SystemCore::config().adjustUniversalLink = "go.test";
    // With a universal link the token becomes the first query parameter, so whatever follows is
    // joined with & instead of opening the query.
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustUrl("c1"), "https://go.test?adjust_t=c1");
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustDeepLink("c1", "x://y"), "https://go.test?adjust_t=c1&adjust_deeplink=x://y");
    EXPECT_EQ(LaunchArgumentHelper::CreateAdjustToAppDeepLink("c1", "a", "1", "b", "2"),
              "https://go.test?adjust_t=c1&a=1&b=2&adjust_deeplink=com.test.game%3A%2F%2F%3Fa%3D1%26b%3D2");
}

TEST_F(LaunchArgumentHelperLinks, LaunchExtraAndDataUriThroughTheBridge) {
    EXPECT_FALSE(LaunchArgumentHelper::GetLaunchArgument("startqabot"));
    EXPECT_EQ(LaunchArgumentHelper::GetAppLinkUrl(), std::nullopt);

    struct Case {
        std::optional<Params> extras;
        bool expected;
    };
    // The presence of the extra decides, not its value. No extras at all and extras without the
    // key both read as false, and none of them produces an app link.
    const Case cases[] = {{std::nullopt, false}, {Params{{"other", "1"}}, false}, {Params{{"startqabot", ""}}, true}};
    for (const auto& c : cases) {
        Engine::Android::FakeActivity fake;
        fake.extras = c.extras;
        fake.Register();
        EXPECT_EQ(LaunchArgumentHelper::GetLaunchArgument("startqabot"), c.expected);
        EXPECT_EQ(LaunchArgumentHelper::GetAppLinkUrl(), std::nullopt);
    }
    Engine::Android::FakeActivity fake;
    // An activity without an intent must read as not having the argument, rather than fail.
    fake.hasIntent = false;
    fake.Register();
    EXPECT_FALSE(LaunchArgumentHelper::GetLaunchArgument("startqabot"));
    fake.hasIntent = true;
    fake.dataUri = "com.test.game://?a=1";
    fake.Register();
    EXPECT_EQ(LaunchArgumentHelper::GetAppLinkUrl(), "com.test.game://?a=1");
}
