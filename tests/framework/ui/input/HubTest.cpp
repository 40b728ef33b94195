// The touch hub: its events from scripted touches, the objects under the fingers, the input
// locks (held twice, suspended, delayed) and the pinch event.

#include <string>
#include <vector>

#include "tests/framework/ui/input/InputFixture.h"

using namespace InputTests;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Handlers on the hub's events turn each event into a short string, so a test can compare the
// exact order of what a series of frames raised. Frames send scripted touches through the
// recogniser to the hub, and Take hands over the strings and empties the list for the next check.
// Locks, the veto and the time steps are set between frames, and missing strings are as much a
// result as present ones.
class HubTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        hub->OnTouchBegan.Add([this](GameObject* o, Vector3, Vector3) { events.push_back("began " + Name(o)); });
        // The moved flag is read inside the event, because it is false again once the gesture is
        // over.
        hub->OnTouchEnded.Add([this](GameObject* o, Vector3, Vector3) {
            events.push_back(std::string("ended ") + Name(o) + (hub->DidMoveFinger ? " moved" : ""));
        });
        hub->OnTouchMoved.Add(
            [this](Vector3 t, Vector3, Vector3, const Engine::RaycastHit&) { events.push_back("moved " + X(t)); });
        hub->OnNoInput.Add([this] { events.push_back("none"); });
        hub->OnPinchChanged.Add([this](Engine::Vector2, float d, Engine::Vector2) { events.push_back("pinch " + X({d, 0, 0})); });
    }
    // A touch over no object passes null, which is written as "-".
    static std::string Name(GameObject* o) { return o != nullptr ? o->name() : "-"; }
    static std::string X(Vector3 v) { return std::to_string(static_cast<int>(v.x)); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    std::vector<std::string> events;
};

using Strings = std::vector<std::string>;

TEST_F(HubTest, ATapReachesTheObjectUnderTheFinger) {
    BoxAt("button", 30, 30);
    Frame({Down(0, 30, 30)});
    Frame({});
    EXPECT_EQ(Take(), (Strings{"began button", "ended button"}));
    // A lingering record still counts as input, so this frame raises neither a touch event nor
    // "none".
    Frame({}, 0.2);  // the released record still lingers
    EXPECT_EQ(Take(), Strings{});
    Frame({});
    Frame({});
    EXPECT_EQ(Take(), (Strings{"none", "none"}));  // every frame without a record
}

TEST_F(HubTest, EachFingerOfAFrameGetsItsOwnObject) {
    BoxAt("left", 20, 50);
    BoxAt("right", 80, 50);
    Frame({Down(0, 20, 50), Down(1, 80, 50)});
    EXPECT_EQ(Take(), (Strings{"began left", "began right"}));
}

TEST_F(HubTest, MovingBeyondTheToleranceMarksTheGesture) {
    // Tolerance: 5 % of the 100-pixel screen.
    struct Case {
        const char* name;
        std::vector<Touch> moves;
        bool moved;
    };
    // Distance is summed along the path: the zig-zag ends where it began, but its 4 + 4 = 8 pixels
    // exceed the tolerance of 5, which neither step does alone.
    const Case cases[] = {
        {"still", {Hold(0, 50, 50)}, false},
        {"small step", {Move(0, 53, 50, 3, 0)}, false},
        {"beyond in y", {Move(0, 50, 56, 0, 6)}, true},
        {"zig-zag", {Move(0, 54, 50, 4, 0), Move(0, 50, 50, -4, 0)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frame({Down(0, 50, 50)});
        for (const Touch& t : c.moves) Frame({t});
        Frame({});
        // The pause keeps the next case's press from following directly on this release.
        Frame({}, 0.3);
        const Strings seen = Take();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), "ended - moved"), c.moved ? 1 : 0);
        EXPECT_FALSE(hub->DidMoveFinger);
    }
}

TEST_F(HubTest, AStationaryFingerRaisesNoMovedEvent) {
    Frame({Down(0, 50, 50)});
    Frame({Hold(0, 50, 50)});
    Frame({Move(0, 52, 50, 2, 0)});
    EXPECT_EQ(Take(), (Strings{"began -", "moved 2"}));
    EXPECT_FLOAT_EQ(hub->absoluteTravelDistance, 2);
}

// Locks of one id are counted, so the first unlock leaves the hub locked and the second frees it.
// A third finds no entry and is logged.
TEST_F(HubTest, ALockHeldTwiceNeedsTwoUnlocks) {
    hub->LockControl("ad");
    hub->LockControl("ad");
    Frame({Down(0, 50, 50)});
    hub->UnlockControl("ad");
    EXPECT_TRUE(hub->IsLocked());
    Frame({Hold(0, 50, 50)});
    hub->UnlockControl("ad");
    EXPECT_FALSE(hub->IsLocked());
    Frame({Move(0, 60, 50, 10, 0)});
    Frame({});
    // The touch began while locked: the hub never saw it, so it raises nothing for it.
    EXPECT_EQ(Take(), Strings{});
    hub->UnlockControl("ad");
    EXPECT_EQ(LoggedWith("Trying to unlock 'ad' but could not find it, symetry may be broken"), 1);
}

// Suspending hides the locks without removing them: the hub reads as unlocked while the entry for
// "debug" is still held.
TEST_F(HubTest, SuspendedLocksLetEventsThrough) {
    hub->LockControl("debug");
    hub->SuspendLock = true;
    EXPECT_FALSE(hub->IsLocked());
    EXPECT_TRUE(hub->IsLockedById("debug"));
    EXPECT_TRUE(Finger::IsInputEnabled());
    Frame({Down(0, 50, 50)});
    EXPECT_EQ(Take(), (Strings{"began -"}));
}

// The value is the change since the previous frame, not since the start: the fingers are 100, 110,
// then 130 pixels apart, giving 10 and 20. The lock still holds back the began events.
TEST_F(HubTest, PinchEventsStillComeWhileLocked) {
    hub->LockControl("ad");
    Frame({Down(0, 0, 50), Down(1, 100, 50)});
    Frame({Hold(0, 0, 50), Move(1, 110, 50, 10, 0)});
    Frame({Hold(0, 0, 50), Move(1, 130, 50, 20, 0)});
    EXPECT_EQ(Take(), (Strings{"pinch 10", "pinch 20"}));
}

// Unlike a lock, a veto does not drop the gesture: its move and its end are still reported.
TEST_F(HubTest, AVetoSuppressesOnlyTheBeganEvents) {
    hub->OnPreTouchBegan = [](GameObject*, Vector3, Vector3) { return false; };
    Frame({Down(0, 50, 50)});
    Frame({Move(0, 51, 50, 1, 0)});
    Frame({});
    EXPECT_EQ(Take(), (Strings{"moved 1", "ended -"}));
}

TEST_F(HubTest, AHandlerAddedDuringADispatchIsCalledFromTheNextOne) {
    int late = 0;
    // Kept in a variable so that Remove can be given the same handler that Add received.
    Framework::Handler<GameObject*, Vector3, Vector3> adder = [&](GameObject*, Vector3, Vector3) {
        hub->OnTouchBegan.Add([&late](GameObject*, Vector3, Vector3) { ++late; });
    };
    hub->OnTouchBegan.Add(adder);
    Frame({Down(0, 50, 50)});
    EXPECT_EQ(late, 0);
    hub->OnTouchBegan.Remove(adder);
    Frame({}, 0.3);
    Frame({Down(0, 50, 50)});
    EXPECT_EQ(late, 1);
}

// The delayed unlock belongs to the first entry, not to the id. That entry is gone when the second
// runs out, so the newer lock survives and nothing is logged; matching by id would have released
// it.
TEST_F(HubTest, ADelayedUnlockReleasesOnlyTheEntryItWasMadeFor) {
    hub->LockControl("clickScale");
    hub->UnlockControl(1, "clickScale");
    hub->UnlockControl("clickScale");  // by hand, before the delay is over
    hub->LockControl("clickScale");    // a newer lock of the same id
    Frames(6);                         // 1.5 s
    EXPECT_TRUE(hub->IsLockedById("clickScale"));
    EXPECT_EQ(LoggedWith("Trying to unlock"), 0);
    hub->UnlockControl("clickScale");
    EXPECT_FALSE(hub->IsLocked());
}

TEST_F(HubTest, LockForDurationHoldsItsIdForTheDuration) {
    // A duration of 0 takes no lock at all.
    hub->LockForDuration(0, "x");
    EXPECT_FALSE(hub->IsLocked());
    hub->LockForDuration(2);
    // Without an id of its own the lock goes under "LockForDuration".
    EXPECT_TRUE(hub->IsLockedById("LockForDuration"));
    Frames(7);  // 1.75 s
    EXPECT_TRUE(hub->IsLocked());
    // These bring the total to 2.25 s, past the 2 s asked for.
    Frames(2);
    EXPECT_FALSE(hub->IsLocked());
    EXPECT_EQ(LoggedWith("Trying to unlock"), 0);
}

// The hub was built on a 100-pixel screen, so the tolerance stays at 5 where 5 % of the new width
// would be 50.
TEST_F(HubTest, TheToleranceIsTakenWhenTheHubIsBuilt) {
    Engine::Screen::SetSize(1000, 100);
    EXPECT_FLOAT_EQ(hub->touchTolerance(), 5);
}

}  // namespace
