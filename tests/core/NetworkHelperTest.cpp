/*
 * Steps a simulated runtime frame by frame and checks which connectivity events the polling helper
 * raises, and when. The fixture sets the engine's reachability, runs frames until enough game time
 * has passed, and compares a journal filled by handlers on the three events. A change becomes
 * visible at the next poll, so tests run longer than the pause between polls before reading the
 * journal. The helper is shared through Current, hence the reset after each test. A smaller test
 * checks the two-sample status type alone.
 */
#include "core/NetworkHelper.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "LogFixture.h"
#include "core/Loom.h"
#include "core/internal/NetworkHelperState.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace {

using Engine::NetworkReachability;
using Framework::EventArgs;
using Framework::Net::NetworkDeviceStatus;
using Framework::Net::NetworkHelper;

TEST(NetworkDeviceStatusTest, SwitchesAreReadFromTheLastTwoPolls) {
    bool on = false;
    // The lambda reads the flag by reference, so flipping it has no effect on the status until the
    // next Update samples it.
    NetworkDeviceStatus status([&] { return on; });
    EXPECT_FALSE(status.Status());
    EXPECT_FALSE(status.HasChanged());
    on = true;
    status.Update();
    EXPECT_TRUE(status.HasSwitchOn());
    EXPECT_FALSE(status.HasSwitchOff());
    // A second sample of the same value makes both polls equal, so the switch-on is reported for
    // one poll and then gone.
    status.Update();
    EXPECT_FALSE(status.HasChanged());
    on = false;
    status.Update();
    EXPECT_TRUE(status.HasSwitchOff());
    EXPECT_TRUE(status.PreviousStatus());
}

// A fresh runtime with its Loom, frames of 0.25 s, and a journal of the watcher's events.
class NetworkHelperTest : public LogTests::LogTest {
protected:
    void SetUp() override {
        LogTests::LogTest::SetUp();
        Loom::Reset();
        // This is the state the first poll finds. The transition table relies on it, since its
        // first row has to differ from the local area network.
        Engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalAreaNetwork);
    }
    void TearDown() override {
        // The handlers capture this fixture, so the helper is reset while the journal they write
        // to still exists.
        Framework::Net::Internal::ResetNetworkHelperForTests();
        Loom::Reset();
        LogTests::LogTest::TearDown();
    }

    NetworkHelper* Watch() {
        NetworkHelper* helper = NetworkHelper::Current();
        helper->ConnectivityChanged().Add([this](NetworkHelper* sender, const EventArgs& args) {
            EXPECT_EQ(sender, NetworkHelper::Current());
            EXPECT_EQ(&args, &EventArgs::Empty);
            journal.push_back("changed");
        });
        helper->NetworkReachable().Add([this](NetworkHelper*, const EventArgs&) { journal.push_back("reachable"); });
        helper->NetworkLost().Add([this](NetworkHelper*, const EventArgs&) { journal.push_back("lost"); });
        return helper;
    }
    // Frames until the game clock has moved on by `seconds`.
    void Run(float seconds) {
        // Steps of 0.25 s add up exactly in binary floating point, so 1.25 s is five frames with
        // no extra one from rounding.
        const float end = Engine::Time::time() + seconds;
        while (Engine::Time::time() < end) Step();
    }
    static void Set(NetworkReachability state) { Engine::Application::SetInternetReachability(state); }

    std::vector<std::string> journal;
};

TEST_F(NetworkHelperTest, TransitionsRaiseChangedThenReachableOrLost) {
    struct Case {
        NetworkReachability to;
        const char* second;
        bool local, carrier;
    };
    // Rows run in sequence, each starting from the state the previous row left. Going straight
    // from the local network to carrier data raises "reachable" again, with no "lost" between.
    const Case cases[] = {
        {NetworkReachability::ReachableViaCarrierDataNetwork, "reachable", false, true},  // Wi-Fi off, data on
        {NetworkReachability::NotReachable, "lost", false, false},
        {NetworkReachability::ReachableViaLocalAreaNetwork, "reachable", true, false},
        {NetworkReachability::NotReachable, "lost", false, false},
        {NetworkReachability::ReachableViaCarrierDataNetwork, "reachable", false, true},
    };
    NetworkHelper* helper = Watch();
    Run(2);
    EXPECT_TRUE(journal.empty()) << "the first poll raises nothing";
    for (const Case& c : cases) {
        journal.clear();
        Set(c.to);
        // One second of pause plus one spare frame, so a poll is sure to fall inside. A second
        // poll would find no change and add nothing.
        Run(1.25f);
        EXPECT_EQ(journal, (std::vector<std::string>{"changed", c.second})) << static_cast<int>(c.to);
        EXPECT_EQ(helper->IsLocalAreaReachable().Status(), c.local);
        EXPECT_EQ(helper->IsCarrierReachable().Status(), c.carrier);
        EXPECT_EQ(helper->IsNetworkDeviceOn(), c.local || c.carrier);
    }
}

TEST_F(NetworkHelperTest, PollsOncePerSecondOfGameTimeAndNotWhileTimeStands) {
    Watch();
    Run(1.5f);  // half way through a pause
    Set(NetworkReachability::NotReachable);
    Step();
    EXPECT_TRUE(journal.empty());
    Engine::Time::SetTimeScale(0);
    for (int i = 0; i < 20; ++i) Step();
    EXPECT_TRUE(journal.empty());
    Engine::Time::SetTimeScale(1);
    // Game time goes from 1.75 s to 2.5 s, past the poll due at 2 s. The 20 frames at scale zero
    // did not bring that poll closer.
    Run(0.75f);
    EXPECT_EQ(journal, (std::vector<std::string>{"changed", "lost"}));
}

TEST_F(NetworkHelperTest, ANewTickAppliesFromTheNextPause) {
    NetworkHelper* helper = Watch();
    helper->SetTick(5);
    EXPECT_EQ(helper->Tick(), 5);
    Run(1.5f);  // the pause that had begun still lasted one second
    Set(NetworkReachability::NotReachable);
    Run(4);
    EXPECT_TRUE(journal.empty()) << "the next poll is 5 s after the previous one";
    Run(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"changed", "lost"}));
}

TEST_F(NetworkHelperTest, AThrowingHandlerEndsThePolling) {
    NetworkHelper* helper = Watch();
    // Added after the journal's own handler, so "changed" is recorded before the throw and "lost"
    // is never raised.
    helper->ConnectivityChanged().Add([](NetworkHelper*, const EventArgs&) { throw std::runtime_error("handler"); });
    Set(NetworkReachability::NotReachable);
    Run(1.25f);
    EXPECT_EQ(journal, (std::vector<std::string>{"changed"}));
    Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    Run(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"changed"}));
}

}  // namespace
