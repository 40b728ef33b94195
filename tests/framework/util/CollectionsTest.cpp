/*
 * Checks four small utilities: a dictionary that keeps its entries in order of use, a converter
 * from weights to shares of a total, an event that fires once and remembers it, and a component
 * that plays callbacks after a delay. The dictionary tests read the key order after each call,
 * since that order is what reads and writes change. The event tests record which callbacks ran and
 * with what argument, through waiting, done, cancelled and reset. The last group needs a running
 * update loop and feeds it frames of chosen length.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UtilTestSupport.h"
#include "framework/util/EventArray.h"
#include "framework/util/MaxSizedDictionary.h"
#include "framework/util/OnceEvent.h"
#include "framework/util/WeightToRatioConverter.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

namespace {

using Framework::MaxSizedDictionary;
using Framework::OnceEvent;
using Dict = MaxSizedDictionary<std::string, int>;

// Starting point of the dictionary tests: keys in the order a, b, c, one entry more than the 2
// passed to the constructor.
Dict Abc(bool refreshOnGet = true) {
    Dict d(2, refreshOnGet);
    d.Put("a", 1);
    d.Put("b", 2);
    d.Put("c", 3);
    return d;
}

using Keys = std::vector<std::string>;

// ---- MaxSizedDictionary ---------------------------------------------------------------

TEST(MaxSizedDictionary, ReadsAndWritesMoveTheEntryToTheEnd) {
    Dict d = Abc();
    EXPECT_EQ(d.Count(), 3);  // the entry count is a capacity, not a limit
    EXPECT_EQ(d.Get("a"), 1);
    EXPECT_EQ(d.Keys(), (Keys{"b", "c", "a"}));
    d.Put("b", 20);
    EXPECT_EQ(d.Keys(), (Keys{"c", "a", "b"}));
    EXPECT_EQ(d.Get("b"), 20);
    // A missing key reads as the default value and is not inserted, as the key list below shows.
    EXPECT_EQ(d.Get("missing"), 0);
    // Looks a key up by its value, and this counts as a read too: "c" moves from the front to the
    // end. A value that nobody holds gives an empty key.
    EXPECT_EQ(d.GetFirstKey(3), "c");
    EXPECT_EQ(d.Keys(), (Keys{"a", "b", "c"}));
    EXPECT_EQ(d.GetFirstKey(99), "");
}

TEST(MaxSizedDictionary, WithoutRefreshOnlyWritesMove) {
    Dict d = Abc(false);
    int value = 0;
    EXPECT_TRUE(d.TryGet("a", value));
    EXPECT_EQ(value, 1);
    EXPECT_EQ(d.Keys(), (Keys{"a", "b", "c"}));
    // Turning the refresh off affects reads only; writing to an existing key still moves it to the
    // end.
    d.Put("a", 5);
    EXPECT_EQ(d.Keys(), (Keys{"b", "c", "a"}));
    EXPECT_FALSE(d.TryGet("z", value));
    // A failed TryGet overwrites the output: the 1 from the earlier read becomes 0.
    EXPECT_EQ(value, 0);
}

TEST(MaxSizedDictionary, BulkReads) {
    Dict d = Abc();
    std::vector<int> values;
    Keys notFound;
    // Values come in the order of the keys asked for, but "z" leaves no gap, so positions in the
    // two lists need not match.
    d.GetAll(Keys{"c", "z", "a"}, values, notFound);
    EXPECT_EQ(values, (std::vector<int>{3, 1}));
    EXPECT_EQ(notFound, (Keys{"z"}));
    EXPECT_EQ(d.Keys(), (Keys{"b", "c", "a"}));

    // Without keys-not-found: in the order of the entries, each entry once per equal key.
    std::vector<int> inOrder;
    // The entries stand as b, c, a, so b's value comes before a's although a was asked for first.
    // Both are then moved to the end in that order, which gives c, b, a.
    d.GetAll(Keys{"a", "b"}, inOrder);
    EXPECT_EQ(inOrder, (std::vector<int>{2, 1}));
    EXPECT_EQ(d.Keys(), (Keys{"c", "b", "a"}));

    std::map<std::string, int> byKey;
    d.GetAll(Keys{"c", "a"}, byKey);
    EXPECT_EQ(byKey, (std::map<std::string, int>{{"a", 1}, {"c", 3}}));
}

// ---- WeightToRatioConverter -----------------------------------------------------------

TEST(WeightToRatioConverter, RatiosAddUpToTheTotal) {
    Framework::Math::WeightToRatioConverter<std::string> w(100);
    w.Add("common", 3);
    w.Add("rare", 1);
    // 3 of a total weight of 4, scaled to 100, is 75. Ratios follow the current weights: once
    // "common" is removed, "rare" holds the whole 100.
    EXPECT_FLOAT_EQ(w["common"], 75);
    EXPECT_FLOAT_EQ(w.GetWeight("rare"), 25);
    EXPECT_THROW(w.GetWeight("none"), Base::KeyNotFoundException);
    // Enumeration gives the weights, not the ratios.
    std::vector<float> weights;
    for (const auto& [key, weight] : w) weights.push_back(weight);
    EXPECT_EQ(weights, (std::vector<float>{3, 1}));
    w.Remove("common");
    EXPECT_FLOAT_EQ(w["rare"], 100);
}

// With a weight sum of zero a plain division would give 0 / 0, which is not a number; the ratio
// has to be 0, and both keys stay in the table.
TEST(WeightToRatioConverter, AllZeroWeightsGiveZeroRatios) {
    Framework::Dictionary<int, float> config;
    config.Set(1, 0);
    config.Set(2, 0);
    const Framework::Math::WeightToRatioConverter<int> w(config);
    EXPECT_EQ(w.GetWeight(1), 0);
    EXPECT_EQ(w.GetWeightTable().Count(), 2u);
}

// ---- OnceEvent ------------------------------------------------------------------------

TEST(OnceEvent, WaitingCallbacksRunOnTriggerAndLateOnesAtOnce) {
    OnceEvent<int> e;
    std::vector<std::string> seen;
    e.WhenReady([&](int n) { seen.push_back("early " + std::to_string(n)); });
    EXPECT_TRUE(seen.empty());
    e.TriggerEvent(7);
    EXPECT_TRUE(e.isDone());
    e.WhenReady([&](int n) { seen.push_back("late " + std::to_string(n)); });
    EXPECT_EQ(seen, (std::vector<std::string>{"early 7", "late 7"}));
    // A second trigger runs nothing that waited, and replaces the argument.
    e.TriggerEvent(8);
    e.WhenReady([&](int n) { seen.push_back("later " + std::to_string(n)); });
    EXPECT_EQ(seen.back(), "later 8");
    EXPECT_EQ(seen.size(), 3u);
}

TEST(OnceEvent, ACallbackAddedDuringTheTriggerGetsThePreviousArgument) {
    OnceEvent<int> e;
    e.TriggerEvent(1);
    // The reset makes the event wait again but keeps the saved argument 1.
    e.ResetEvent();
    int inner = -1;
    // The inner callback is added while the trigger with 2 is running its callbacks. It gets 1,
    // because the new argument is saved only after they have run.
    e.WhenReady([&](int) { e.WhenReady([&](int n) { inner = n; }); });
    e.TriggerEvent(2);
    EXPECT_EQ(inner, 1);
    EXPECT_EQ(e.SavedArg(), 2);
}

TEST(OnceEvent, CancellingDropsTheWaitingCallbacks) {
    OnceEvent<> e;
    std::vector<std::string> seen;
    e.WhenReady([&] { seen.push_back("ready"); }, [&] { seen.push_back("cancelled"); });
    e.CancelEvent();
    EXPECT_TRUE(e.isCanceled());
    EXPECT_EQ(seen, (std::vector<std::string>{"cancelled"}));
    // The event is already cancelled, so the cancel callback runs at once; a null ready callback
    // is accepted.
    e.WhenReady(nullptr, [&] { seen.push_back("late cancel"); });
    e.WhenReady([&] { seen.push_back("after cancel"); });
    e.TriggerEvent();
    EXPECT_EQ(seen, (std::vector<std::string>{"cancelled", "late cancel", "after cancel"}));
    // The two states do not exclude each other: a trigger after a cancel still counts, and the
    // cancelled mark stays.
    EXPECT_TRUE(e.isDone() && e.isCanceled());
}

TEST(OnceEvent, ResetReturnsToWaitingWithoutRunningAnything) {
    OnceEvent<> e;
    int runs = 0;
    e.WhenReady([&] { ++runs; }, [&] { ++runs; });
    e.ResetEvent();
    EXPECT_FALSE(e.isDone() || e.isCanceled());
    // Triggering and cancelling after the reset show that both callbacks of the pair were dropped,
    // not merely put off.
    e.TriggerEvent();
    e.CancelEvent();
    EXPECT_EQ(runs, 0);
}

TEST(OnceEvent, TriggeringLetsGoOfWhatTheCallbacksHold) {
    OnceEvent<> e;
    auto held = std::make_shared<int>(1);
    e.WhenReady([held] {});
    e.TriggerEvent();
    // Only the test's own pointer is left; a callback kept after its run would hold the count at
    // 2.
    EXPECT_EQ(held.use_count(), 1);
}

// ---- EventArray -----------------------------------------------------------------------

class EventArrayTest : public FrameworkUtilTests::FrameTest {};

TEST_F(EventArrayTest, PlaysTheFirstEventTimerSecondsAfterEachEnabling) {
    auto* events = Engine::GameObject::Create("Events")->AddComponent<Framework::EventArray>();
    std::vector<std::string> played;
    events->timer = 2;
    events->events = {{[&] { played.push_back("0a"); }, [&] { played.push_back("0b"); }},
                      {[&] { played.push_back("1"); }}};
    FrameOf(1);  // the enabling is acted on: the wait begins
    FrameOf(1.5);
    EXPECT_TRUE(played.empty());
    // The frame that starts the wait does not count towards it: 1.5 s is short of the 2 s timer,
    // and 1.5 + 0.6 = 2.1 s passes it. Both callbacks of event 0 run, while event 1 is never
    // played by the timer.
    FrameOf(0.6);
    EXPECT_EQ(played, (std::vector<std::string>{"0a", "0b"}));

    events->SetEnabled(false);
    events->SetEnabled(true);
    FrameOf(1);
    events->SetEnabled(false);  // stops the pending play
    FrameOf(3);
    EXPECT_EQ(played.size(), 2u);
    // The wait starts from zero again, so a short frame begins it and 2.1 s more completes it,
    // bringing the count from 2 to 4.
    events->SetEnabled(true);
    FrameOf(0.1);
    FrameOf(2.1);
    EXPECT_EQ(played.size(), 4u);

    events->PlayEvents(1);
    // With two events, indices 2 and -1 are out of range and are ignored.
    events->PlayEvents(2);
    events->PlayEvents(-1);
    EXPECT_EQ(played.back(), "1");
    EXPECT_EQ(played.size(), 5u);
}

TEST_F(EventArrayTest, ATimerOfZeroPlaysNothingByItself) {
    auto* events = Engine::GameObject::Create("Events")->AddComponent<Framework::EventArray>();
    int played = 0;
    // The timer is left at its default, so five seconds of frames must not play the event.
    events->events = {{[&] { ++played; }}};
    for (int i = 0; i < 5; ++i) FrameOf(1);
    EXPECT_EQ(played, 0);
}

}  // namespace
