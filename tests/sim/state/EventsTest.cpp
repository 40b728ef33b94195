/*
 * Checks the path of a frame's events from raising to delivery and back to their pools. Raising
 * links an event into the frame's list, DeliverEvents calls the subscribers from the oldest event
 * on, and Reset releases the events for reuse. A delivery record for each tick keeps an unsynced
 * event from arriving again when the tick is simulated again, while synced events wait for the
 * verified tick. The subscriber lists are static and outlive a test, so the fixture clears them.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/sim/GameBase.h"
#include "sim/state/Frame.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::LogCapture;
using Testing::MakeFrame;

// Records every delivered event of the classes the tests use, as "Name value @tick".
class EventDeliveryFixture : public ::testing::Test {
protected:
    // The position in `handles` follows the order of these calls; the removal test takes entry 1
    // as the timer's subscription.
    void SetUp() override {
        handles.push_back({EventOnChopperTimerChanged::OnRaised.Add([this](EventOnChopperTimerChanged& e) {
                               seen.push_back("chopper " + std::to_string(e.timer()) + " @" + std::to_string(e.Tick));
                           }),
                           0});
        handles.push_back({EventOnTimerChanged::OnRaised.Add([this](EventOnTimerChanged& e) {
                               seen.push_back("timer " + std::to_string(e.timerLeft()) + " @" + std::to_string(e.Tick));
                           }),
                           1});
        handles.push_back({EventOnActorDied::OnRaised.Add([this](EventOnActorDied&) { seen.push_back("died"); }), 2});
        handles.push_back({EventOnActorFragged::OnRaised.Add([this](EventOnActorFragged&) { seen.push_back("fragged"); }), 3});
    }
    // The callbacks capture this fixture. Left in the static lists, they would run in later tests
    // with a destroyed object.
    void TearDown() override {
        EventOnChopperTimerChanged::OnRaised.Clear();
        EventOnTimerChanged::OnRaised.Clear();
        EventOnActorDied::OnRaised.Clear();
        EventOnActorFragged::OnRaised.Clear();
    }

    // Simulates tick `number` as predicted or verified with the given raises, delivers and
    // resets the frame, as a runner does.
    template <class Raise>
    void Simulate(int32_t number, bool verified, Raise raise) {
        // Number and state come first: events carry the number as their Tick, and delivery depends
        // on whether the frame is verified. Reset comes last, since delivery still needs the list.
        frame->SetNumber(number);
        frame->SetVerified(verified);
        raise(frame->Events());
        frame->DeliverEvents(game);
        frame->Reset();
    }

    Lockstep::GameBase game;
    std::unique_ptr<Frame> frame = MakeFrame();
    std::vector<std::string> seen;
    // The handle that Add returned, and the subscription's position.
    std::vector<std::pair<int64_t, int>> handles;
};

TEST_F(EventDeliveryFixture, RaisingLinksNewestFirstAndDeliveryGoesOldestFirst) {
    frame->Events().OnActorDied(HitEffectParams{});
    frame->Events().OnActorFragged(HitEffectParams{});
    ASSERT_NE(frame->EventsHead(), nullptr);
    // The head is the newest event, and Tail leads to the one raised before it.
    EXPECT_EQ(frame->EventsHead()->Id(), EventOnActorFragged::ID);
    EXPECT_EQ(frame->EventsHead()->Tail()->Id(), EventOnActorDied::ID);
    frame->SetVerified(true);
    frame->DeliverEvents(game);
    EXPECT_EQ(seen, (std::vector<std::string>{"died", "fragged"}));
}

TEST_F(EventDeliveryFixture, ARepeatedUnsyncedEventIsDeliveredOnceButRepeatedSyncedOnesEachTime) {
    Simulate(5, true, [](FrameEvents& events) {
        events.OnChopperTimerChanged(9);
        events.OnChopperTimerChanged(9);
        events.OnChopperTimerChanged(8);
        events.OnTimerChanged(100);
        events.OnTimerChanged(100);
    });
    // The repeated chopper 9 is dropped because tick and payload match, while 8 differs and
    // passes. The timer event is synced, so both copies arrive.
    EXPECT_EQ(seen, (std::vector<std::string>{"chopper 9 @5", "chopper 8 @5", "timer 100 @5", "timer 100 @5"}));
}

TEST_F(EventDeliveryFixture, APredictedThenVerifiedTickDeliversEachEventOnce) {
    auto raise = [](FrameEvents& events) {
        events.OnChopperTimerChanged(3);
        events.OnTimerChanged(50);
    };
    Simulate(8, false, raise);
    // The unsynced event arrives with the prediction; the synced one is held back.
    EXPECT_EQ(seen, std::vector<std::string>{"chopper 3 @8"});
    EXPECT_TRUE(frame->Delivery()->HasRecord(8));
    // The record of tick 8 already lists the chopper event, so this run delivers nothing.
    Simulate(8, false, raise);  // re-predicted after a rollback
    Simulate(8, true, raise);
    EXPECT_EQ(seen, (std::vector<std::string>{"chopper 3 @8", "timer 50 @8"}));
    // A verified tick is not simulated again, so its record is dropped.
    EXPECT_FALSE(frame->Delivery()->HasRecord(8));
}

TEST_F(EventDeliveryFixture, AnEventWithAnotherPayloadInTheVerifiedTickIsDeliveredToo) {
    Simulate(2, false, [](FrameEvents& events) { events.OnChopperTimerChanged(4); });
    Simulate(2, true, [](FrameEvents& events) { events.OnChopperTimerChanged(5); });
    // Payload 5 does not match the recorded 4 and counts as a new event. The mispredicted 4 has
    // already been delivered and is not taken back.
    EXPECT_EQ(seen, (std::vector<std::string>{"chopper 4 @2", "chopper 5 @2"}));
}

TEST_F(EventDeliveryFixture, AFrameThatRaisesNothingStillKeepsARecordUntilVerified) {
    Simulate(11, false, [](FrameEvents&) {});
    // A predicted tick gets its record even when it raised nothing.
    EXPECT_TRUE(frame->Delivery()->HasRecord(11));
    Simulate(11, true, [](FrameEvents&) {});
    EXPECT_EQ(frame->Delivery()->PendingTicks(), 0u);
}

TEST_F(EventDeliveryFixture, AThrowingSubscriberIsLoggedAndTheOthersAndLaterEventsStillArrive) {
    // Drops the fixture's own timer recorder, so only the two subscribers below answer.
    EventOnTimerChanged::OnRaised.Clear();
    EventOnTimerChanged::OnRaised.Add([](EventOnTimerChanged&) { throw std::runtime_error("view broke"); });
    EventOnTimerChanged::OnRaised.Add([this](EventOnTimerChanged& e) { seen.push_back("second " + std::to_string(e.timerLeft())); });
    // Must exist before the events are delivered, to catch the logged error.
    LogCapture log;
    Simulate(1, true, [](FrameEvents& events) {
        events.OnTimerChanged(7);
        events.OnChopperTimerChanged(2);
    });
    // The exception ends neither the round of subscribers for its event nor the delivery of the
    // next event.
    EXPECT_EQ(seen, (std::vector<std::string>{"second 7", "chopper 2 @1"}));
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_NE(log.Errors[0].find("view broke"), std::string::npos);
}

TEST_F(EventDeliveryFixture, RemovedSubscribersAreNotCalled) {
    const int64_t handle = handles[1].first;
    EXPECT_TRUE(EventOnTimerChanged::OnRaised.Remove(handle));
    // A handle works once; removing it again reports false.
    EXPECT_FALSE(EventOnTimerChanged::OnRaised.Remove(handle));
    Simulate(1, true, [](FrameEvents& events) { events.OnTimerChanged(7); });
    EXPECT_TRUE(seen.empty());
}

// A subscriber that removes itself and adds another while the event is raised: the raise
// under way calls the callbacks as they were, the next one the changed list.
TEST_F(EventDeliveryFixture, SubscribersAddedOrRemovedDuringARaiseCountFromTheNextOne) {
    EventOnTimerChanged::OnRaised.Clear();
    int64_t self = 0;
    // `self` is captured by reference because the handle is known only after Add returns.
    self = EventOnTimerChanged::OnRaised.Add([this, &self](EventOnTimerChanged& e) {
        seen.push_back("first " + std::to_string(e.timerLeft()));
        EXPECT_TRUE(EventOnTimerChanged::OnRaised.Remove(self));
        // Still uses the captured fixture after the callback has removed itself, so the raise has
        // to keep the running callback alive.
        EventOnTimerChanged::OnRaised.Add([this](EventOnTimerChanged& later) { seen.push_back("added " + std::to_string(later.timerLeft())); });
    });
    EventOnTimerChanged::OnRaised.Add([this](EventOnTimerChanged& e) { seen.push_back("second " + std::to_string(e.timerLeft())); });
    Simulate(1, true, [](FrameEvents& events) { events.OnTimerChanged(7); });
    Simulate(2, true, [](FrameEvents& events) { events.OnTimerChanged(8); });
    // Tick 1 calls the list as it stood, first and second. By tick 2 it holds second and added, in
    // that order.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 7", "second 7", "second 8", "added 8"}));
    EXPECT_EQ(EventOnTimerChanged::OnRaised.Count(), 2u);
}

TEST_F(EventDeliveryFixture, ARecycledEventCarriesTheNumberOfTheFrameThatRaisedIt) {
    Simulate(3, true, [](FrameEvents& events) { events.OnTimerChanged(1); });
    Simulate(4, true, [](FrameEvents& events) { events.OnTimerChanged(2); });
    // The first event went back to its pool after tick 3, so an old Tick or payload would show up
    // in the second entry.
    EXPECT_EQ(seen, (std::vector<std::string>{"timer 1 @3", "timer 2 @4"}));
}

TEST(EventPooling, ResetReleasesEveryEventToItsPool) {
    auto frame = MakeFrame();
    frame->Events().OnActorRoll(EntityRef::None);
    // The pointer stays usable after Reset, because release returns the event to its pool instead
    // of deleting it.
    auto* event = static_cast<EventOnActorRoll*>(frame->EventsHead());
    frame->Reset();
    EXPECT_EQ(frame->EventsHead(), nullptr);
    EXPECT_TRUE(event->Pooled());
    // The pool is shared by the whole process, so the test compares counts instead of expecting a
    // fixed number.
    const size_t pooled = Lockstep::EventPool<EventOnActorRoll>::FreeCount();
    event->Release();  // twice: stays in the pool once
    EXPECT_EQ(Lockstep::EventPool<EventOnActorRoll>::FreeCount(), pooled);
    frame->Events().OnActorRoll({1, 2, EntityTypes::Actor});
    EXPECT_EQ(frame->EventsHead(), event);  // taken again from the pool
    // The reused event carries the new payload, not the None it was first raised with.
    EXPECT_EQ(static_cast<EventOnActorRoll*>(frame->EventsHead())->actor(), (EntityRef{1, 2, EntityTypes::Actor}));
}

// Stands in for an event whose release fails.
class BrokenEvent : public Lockstep::EventBase {
public:
    void Release() override { throw std::runtime_error("pool gone"); }
};

TEST(EventPooling, AFailingReleaseIsLoggedAndTheRestAreStillReleased) {
    auto frame = MakeFrame();
    frame->Events().OnActorWin(EntityRef::None);
    auto* older = frame->EventsHead();
    BrokenEvent broken;
    // Placed between two ordinary events, so one still waits behind it from whichever end the
    // release starts.
    frame->AddEvent(&broken);
    frame->Events().OnActorWin(EntityRef::None);
    auto* newer = frame->EventsHead();
    LogCapture log;
    // Also takes the local `broken` out of the frame's list before it goes out of scope, which
    // happens before the frame is destroyed.
    frame->Reset();
    EXPECT_EQ(frame->EventsHead(), nullptr);
    EXPECT_TRUE(newer->Pooled());
    EXPECT_TRUE(older->Pooled());
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_NE(log.Errors[0].find("pool gone"), std::string::npos);
}

}  // namespace
}  // namespace Match
