// The remote channel's network queries: being online needs reachability, and the failing
// forms of the look-ups.

#include <gtest/gtest.h>

#include "framework/diagnostics/remote/NetworkHelper.h"
#include "platform/base/Exception.h"
#include "platform/engine/Application.h"

namespace {

using Engine::Application;
using Engine::NetworkReachability;
using Framework::Diagnostics::Remote::NetworkHelper;

// Sets the two inputs of the online check by hand and calls the look-ups with literals, an
// unresolvable name and malformed addresses. Each row of the case table gives reachability, the
// outcome of the latest request and the answer expected from both. The inputs are process-wide
// state, so the first test leaves them in a known condition for whatever runs next. The second
// test tells an ordinary miss, which returns an empty result, from a malformed address, which
// throws.
struct OnlineCase {
    NetworkReachability reachability;
    bool latestSucceeded;
    bool online;
};

TEST(RemoteNetworkHelperTest, IsOnlineNeedsReachabilityAndASucceededRequest) {
    const OnlineCase cases[] = {
        {NetworkReachability::NotReachable, true, false},
        {NetworkReachability::NotReachable, false, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, true, true},
        {NetworkReachability::ReachableViaCarrierDataNetwork, true, true},
        {NetworkReachability::ReachableViaLocalAreaNetwork, false, false},
    };
    const NetworkReachability before = Application::internetReachability();
    for (const OnlineCase& c : cases) {
        Application::SetInternetReachability(c.reachability);
        NetworkHelper::LatestRequestSucceeded = c.latestSucceeded;
        EXPECT_EQ(NetworkHelper::IsOnline(), c.online);
    }
    // The reachability goes back to the value read before the loop; the request flag is set to
    // false whatever it held.
    Application::SetInternetReachability(before);
    NetworkHelper::LatestRequestSucceeded = false;
}

TEST(RemoteNetworkHelperTest, LookUpsAndTheirFailingForms) {
    EXPECT_EQ(NetworkHelper::FindLocalIP("127.0.0.1")->ToString(), "127.0.0.1");
    EXPECT_EQ(NetworkHelper::FindLocalIP("::1")->ToString(), "::1");
    EXPECT_FALSE(NetworkHelper::FindLocalIP("no-such-host.invalid").has_value());
    EXPECT_EQ(NetworkHelper::FindHostname("192.0.2.1"), "");  // an address kept for documentation
    // 300 does not fit an address byte, so this is a format error, unlike the well-formed address
    // above that merely has no name.
    EXPECT_THROW(NetworkHelper::FindHostname("300.1.2.3"), Base::FormatException);
    EXPECT_THROW(NetworkHelper::FindHostname("not an address"), Base::FormatException);
    const auto own = NetworkHelper::FindLocalIP();  // the machine's own name resolves here
    // A machine whose name does not resolve gives an empty result, so the family is checked only
    // when there is an address.
    if (own) {
        EXPECT_EQ(own->Family(), Base::AddressFamily::InterNetwork);
    }
}

}  // namespace
