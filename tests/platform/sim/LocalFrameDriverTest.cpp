/*
 * Drives a simulator over a frame with traced systems and checks the order of init, updates,
 * cleanup and event delivery. Systems and frame append to one global trace, and raised events wait
 * in a list on the frame until the driver delivers them, which adds their own trace lines through
 * a static callback. Further tests cover which list a system belongs to, the recycling of pooled
 * events and the copying of frames.
 */
#include "platform/sim/LocalFrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/sim/BitSet256.h"
#include "platform/sim/EventBase.h"
#include "platform/sim/Log.h"
#include "platform/sim/Simulator.h"

namespace Lockstep {
namespace {

// Points to the running fixture's trace and is null outside it. The frame and the systems write
// through it unchecked, so a plain TEST may create them but must not run a tick with them.
std::vector<std::string>* gTrace = nullptr;

class NoteEvent : public PooledEvent<NoteEvent> {
public:
    int32_t Id() const override { return 7; }
    void Raise(GameBase& game) override {
        EventBase::Raise(game);
        if (OnRaised) {
            OnRaised(*this);
        }
    }
    std::string Text;
    // Shared by all NoteEvents, because pooled objects are reused and cannot carry a subscriber of
    // their own. While it is empty, Raise does nothing beyond the base class.
    static inline std::function<void(NoteEvent&)> OnRaised;
};

// A frame with a call trace, an enabled-systems set and an event list, as the game's frame
// has them.
class TraceFrame : public FrameBase {
public:
    // Switches on systems 0 to 7, which covers the lists of at most three systems used here.
    TraceFrame() : FrameBase(std::make_shared<FrameContext>()) {
        for (int i = 0; i < 8; ++i) {
            Enabled.Set(i);
        }
    }
    // Returns events that were never delivered to their pool, so a frame may be destroyed at any
    // time.
    ~TraceFrame() override { Reset(); }

    void PreSimulatePrepare() override { gTrace->push_back("prepare " + std::to_string(Number())); }
    void PostSimulateCleanup() override { gTrace->push_back("cleanup"); }
    bool IsSystemEnabled(int32_t index) const override { return Enabled.IsSet(index); }
    EventBase* EventsHead() const override { return _events; }
    void Reset() override {
        EventBase* event = _events;
        while (event != nullptr) {
            // The link must be read before Release, because from then on the event belongs to the
            // pool and its tail can no longer be relied on.
            EventBase* next = event->Tail();
            event->Release();
            event = next;
        }
        _events = nullptr;
    }
    uint64_t CalculateChecksum() const override { return 0; }
    std::vector<uint8_t> Serialize() const override { return {}; }
    bool Deserialize(std::span<const uint8_t>) override { return false; }
    std::string DumpFrame() const override { return {}; }

    void Raise(std::string text) {
        NoteEvent* event = NoteEvent::Take();
        event->Text = std::move(text);
        // New events go in at the head, so the list runs newest first: after a and then b it reads
        // b, a. The driver has to turn it round to deliver oldest first.
        event->SetTail(_events);
        _events = event;
    }

    BitSet256 Enabled;

private:
    // Head of a chain linked by the events themselves. The frame owns the chain until Reset
    // releases it.
    EventBase* _events = nullptr;
};

// Traces its calls and raises one event in each. The frame is cast without a check, so it must be
// a TraceFrame.
class TraceSystem : public SystemBase {
public:
    explicit TraceSystem(std::string name) : _name(std::move(name)) {}
    void OnInit(FrameBase& frame) override {
        gTrace->push_back("init " + _name);
        static_cast<TraceFrame&>(frame).Raise("init by " + _name);
    }
    void Update(FrameBase& frame) override {
        gTrace->push_back("update " + _name);
        // The bit is cleared in the middle of a tick, so a system later in the list is already
        // skipped in that same tick.
        if (DisableNext >= 0) {
            static_cast<TraceFrame&>(frame).Enabled.Clear(DisableNext);
        }
        static_cast<TraceFrame&>(frame).Raise(_name + " at " + std::to_string(frame.Number()));
    }
    // Runtime index of the system to switch off during Update; a negative value switches off none.
    int32_t DisableNext = -1;

private:
    std::string _name;
};

class LocalFrameDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        gTrace = &trace;
        // e.Tick is traced as well, which shows that the driver stamps an event with the number of
        // the frame it was raised in.
        NoteEvent::OnRaised = [this](NoteEvent& e) { trace.push_back("event " + e.Text + " tick " + std::to_string(e.Tick)); };
    }
    void TearDown() override {
        // The callback captures this fixture and would outlive it, as it is static.
        NoteEvent::OnRaised = nullptr;
        gTrace = nullptr;
    }
    std::vector<std::string> trace;
};

TEST_F(LocalFrameDriverTest, InitsOnceThenRunsEachTickInOrderAndDeliversEventsOldestFirst) {
    auto a = std::make_shared<TraceSystem>("a");
    auto b = std::make_shared<TraceSystem>("b");
    // The place in the list becomes the runtime index, and the same index selects the bit in the
    // frame's enabled set.
    Simulator simulator({a, b});
    EXPECT_EQ(a->RuntimeIndex(), 0);
    EXPECT_EQ(b->RuntimeIndex(), 1);
    TraceFrame frame;
    LocalFrameDriver driver(simulator, frame);
    driver.Start();
    driver.Step();
    EXPECT_TRUE(frame.IsVerified());
    EXPECT_EQ(frame.Number(), 1);
    // Init happens at frame 0 and its events go out before tick 1 begins. Within a tick, events
    // wait until cleanup is over, so a subscriber sees a finished frame.
    const std::vector<std::string> expected{
        "init a", "init b", "event init by a tick 0", "event init by b tick 0",
        "prepare 1", "update a", "update b", "cleanup", "event a at 1 tick 1", "event b at 1 tick 1",
    };
    EXPECT_EQ(trace, expected);
    EXPECT_EQ(frame.EventsHead(), nullptr);  // delivered events were released with the reset
    EXPECT_THROW(driver.Start(), AssertionFailed);
}

TEST_F(LocalFrameDriverTest, ADisabledSystemIsSkippedFromTheNextSystemOn) {
    auto a = std::make_shared<TraceSystem>("a");
    auto b = std::make_shared<TraceSystem>("b");
    auto c = std::make_shared<TraceSystem>("c");
    a->DisableNext = 2;  // a disables c during the tick
    Simulator simulator({a, b, c});
    TraceFrame frame;
    frame.Enabled.Clear(1);  // b starts disabled
    LocalFrameDriver driver(simulator, frame);
    // Run works without a call to Start before it. Both ticks are needed: c must be skipped in
    // tick 1, where a switches it off, and stay off in tick 2.
    driver.Run(2);
    int updatesOfB = 0, updatesOfC = 0, updatesOfA = 0;
    for (const auto& line : trace) {
        updatesOfA += line == "update a";
        updatesOfB += line == "update b";
        updatesOfC += line == "update c";
    }
    EXPECT_EQ(updatesOfA, 2);
    EXPECT_EQ(updatesOfB, 0);
    EXPECT_EQ(updatesOfC, 0);
    EXPECT_EQ(frame.Number(), 2);
}

TEST_F(LocalFrameDriverTest, AFailingSubscriberIsLoggedAndLaterEventsAreStillDelivered) {
    std::vector<std::string> logged;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            logged.emplace_back(message);
        }
    });
    // Replaces the callback from SetUp. It throws for a's event, which is delivered before b's, so
    // finding b's event in the trace proves that delivery went on.
    NoteEvent::OnRaised = [this](NoteEvent& e) {
        if (e.Text == "a at 1") {
            throw std::runtime_error("view broke");
        }
        trace.push_back("event " + e.Text);
    };
    auto a = std::make_shared<TraceSystem>("a");
    auto b = std::make_shared<TraceSystem>("b");
    Simulator simulator({a, b});
    TraceFrame frame;
    LocalFrameDriver driver(simulator, frame);
    driver.Step();
    // The sink refers to the local vector, so it is removed before that vector goes out of scope.
    Log::SetSink(nullptr);
    EXPECT_NE(std::find(trace.begin(), trace.end(), "event b at 1"), trace.end());
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("view broke"), std::string::npos);
}

// A system stores a single runtime index, so a second list would overwrite it; the simulator
// refuses such a system, and a null entry too.
TEST(Simulator, ASystemBelongsToOneListOnly) {
    auto a = std::make_shared<TraceSystem>("a");
    Simulator first({a});
    EXPECT_THROW(Simulator({a}), AssertionFailed);
    EXPECT_THROW(Simulator({nullptr}), AssertionFailed);
}

TEST(EventPool, RecyclesObjectsAndIgnoresADoubleRelease) {
    std::vector<std::string> warnings;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Warn) {
            warnings.emplace_back(message);
        }
    });
    NoteEvent* first = NoteEvent::Take();
    EXPECT_FALSE(first->Pooled());
    // The pool is static and may hold events from earlier tests, so the count is compared with
    // this value and not with a fixed number.
    const size_t freeBefore = EventPool<NoteEvent>::FreeCount();
    first->Release();
    EXPECT_TRUE(first->Pooled());
    first->Release();  // twice: reported, pooled once
    EXPECT_EQ(EventPool<NoteEvent>::FreeCount(), freeBefore + 1);
    EXPECT_EQ(warnings.size(), 1u);
    NoteEvent* again = NoteEvent::Take();
    // The object released last is handed out first, with its pooled mark and its tail cleared.
    EXPECT_EQ(again, first);
    EXPECT_FALSE(again->Pooled());
    EXPECT_EQ(again->Tail(), nullptr);
    again->Release();
    EventPool<NoteEvent>::Give(nullptr);  // ignored
    Log::SetSink(nullptr);
}

// An event class of its own, so that its pool starts empty.
class ReadyEvent final : public PooledEvent<ReadyEvent> {};

// Objects made ready ahead are handed out (unpooled, each once) before any new one is made;
// a reserve counts every object the pool owns, handed out or not.
TEST(EventPool, ReserveMakesFreeObjectsReady) {
    ReadyEvent::Reserve(5);
    EXPECT_EQ(EventPool<ReadyEvent>::FreeCount(), 5u);
    std::vector<ReadyEvent*> taken;
    for (int i = 0; i < 5; ++i) {
        taken.push_back(ReadyEvent::Take());
        EXPECT_FALSE(taken.back()->Pooled());
    }
    EXPECT_EQ(std::set<ReadyEvent*>(taken.begin(), taken.end()).size(), 5u);
    // Asks for fewer than the five already owned, so nothing is made, although all five are handed
    // out and none is free.
    ReadyEvent::Reserve(3);
    EXPECT_EQ(EventPool<ReadyEvent>::FreeCount(), 0u);
    // With no free object left, Take makes a sixth; after the release all six are free.
    taken.push_back(ReadyEvent::Take());
    for (ReadyEvent* event : taken) {
        event->Release();
    }
    EXPECT_EQ(EventPool<ReadyEvent>::FreeCount(), 6u);
}

TEST(FrameBase, CopyFromTakesNumberAndVerifiedFlag) {
    TraceFrame source, target;
    source.SetNumber(41);
    source.SetVerified(true);
    target.CopyFrom(source);
    EXPECT_EQ(target.Number(), 41);
    EXPECT_TRUE(target.IsVerified());
    EXPECT_THROW(target.Assets(), AssertionFailed);  // the test context has no database
}

}  // namespace
}  // namespace Lockstep
