/*
 * Checks how a frame passes signals to its systems. A signal goes to the systems that implement
 * its interface, in list order, skipping those disabled by the time their turn comes. The Listener
 * systems write their calls into the current test's list through a global pointer, which the
 * fixture sets before each test and clears after it. The later tests cover the lookup of a system
 * by type, the signals around an entity's destruction, and the choice of the filter that decides
 * which contacts are kept.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sim/state/Frame.h"
#include "sim/state/SystemBase.h"
#include "tests/sim/state/FrameFixture.h"

namespace Match {
namespace {

using Testing::LogCapture;
using Testing::MakeFrame;

// Points at the running fixture's calls. A Listener may be signalled only while it is set, since
// the handlers do not test for null.
std::vector<std::string>* gCalls = nullptr;

// A system that handles OnHit and GameOver and notes each call with its name.
class Listener : public SystemBase, public ISignalOnHit, public ISignalGameOver, public ISignalOnNavMeshCanAvoid {
public:
    explicit Listener(std::string name) : Name(std::move(name)) {}
    void Update(Frame&) override {}
    void OnDisabled(Frame&) override {
        // Counted before the throw, so a call that fails is counted too.
        ++Disabled;
        if (ThrowOnDisable) {
            throw std::runtime_error("cleanup failed");
        }
    }
    void OnHit(Frame& f, HitEffectParams hitEffect) override {
        gCalls->push_back(Name + " hit " + std::to_string(hitEffect.hitDist.FloorToInt()));
        hitEffect.hitDist = FP::FromInt(99);  // a copy: the next handler does not see it
        if (DisableOnHit >= 0) {
            f.SystemDisable(DisableOnHit);
        }
    }
    void GameOver(Frame&, EntityRef, bool isWin) override { gCalls->push_back(Name + " over " + (isWin ? "win" : "loss")); }
    void OnNavMeshCanAvoid(Frame&, Lockstep::NavMeshAgent*, Entity*, Lockstep::NavMeshAgent*, Entity*, bool& canAvoid) override {
        // Notes the value as received, before changing it, so the list shows what the previous
        // handler left behind.
        gCalls->push_back(Name + (canAvoid ? " yes" : " no"));
        canAvoid = false;  // shared with the next handler and the raiser
    }

    std::string Name;
    int Disabled = 0;
    bool ThrowOnDisable = false;
    // Runtime index of the system to disable from within OnHit; a negative value disables none.
    int32_t DisableOnHit = -1;
};

class Bystander : public SystemBase {
public:
    void Update(Frame&) override {}
};

class Signals : public ::testing::Test {
protected:
    void SetUp() override { gCalls = &calls; }
    void TearDown() override { gCalls = nullptr; }

    std::shared_ptr<Listener> a = std::make_shared<Listener>("a");
    std::shared_ptr<Bystander> bystander = std::make_shared<Bystander>();
    std::shared_ptr<Listener> b = std::make_shared<Listener>("b");
    std::shared_ptr<Listener> c = std::make_shared<Listener>("c");
    // Declared after the systems, because members are initialised in declaration order and the
    // frame needs them already made. Their runtime indices are 0 to 3, with the bystander at 1.
    std::unique_ptr<Frame> frame = MakeFrame({a, bystander, b, c});
    std::vector<std::string> calls;

    static HitEffectParams HitAt(int distance) {
        HitEffectParams hit;
        hit.hitDist = FP::FromInt(distance);
        return hit;
    }
};

TEST_F(Signals, ArraysHoldTheImplementingSystemsInListOrder) {
    const auto& handlers = frame->_ISignalOnHitSystemsHandlers();
    ASSERT_EQ(handlers.size(), 3u);
    // An index is the position in the frame's whole system list, so the bystander leaves a gap at
    // 1. SystemDisable takes the same numbers.
    EXPECT_EQ(handlers[0].RuntimeIndex, 0);
    EXPECT_EQ(handlers[1].RuntimeIndex, 2);
    EXPECT_EQ(handlers[2].RuntimeIndex, 3);
    EXPECT_TRUE(frame->_ISignalCreatePickupSystemsHandlers().empty());
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(frame->IsSystemEnabled(i));
    }
}

TEST_F(Signals, ASignalReachesEveryEnabledHandlerInOrderEachWithItsOwnCopy) {
    frame->Signals().OnHit(HitAt(5));
    frame->Signals().GameOver(EntityRef::None, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a hit 5", "b hit 5", "c hit 5", "a over win", "b over win", "c over win"}));
}

TEST_F(Signals, AByReferenceParameterIsSharedByHandlersAndTheRaiser) {
    bool canAvoid = true;
    frame->Signals().OnNavMeshCanAvoid(nullptr, nullptr, nullptr, nullptr, canAvoid);
    EXPECT_EQ(calls, (std::vector<std::string>{"a yes", "b no", "c no"}));
    EXPECT_FALSE(canAvoid);
}

TEST_F(Signals, ADisabledSystemGetsNoFurtherSignalAndIsDisabledOnce) {
    frame->SystemDisable<Bystander>();
    frame->SystemDisable(2);  // b
    frame->SystemDisable(2);
    EXPECT_EQ(b->Disabled, 1);
    EXPECT_FALSE(frame->IsSystemEnabled(1));
    frame->Signals().OnHit(HitAt(1));
    EXPECT_EQ(calls, (std::vector<std::string>{"a hit 1", "c hit 1"}));
}

TEST_F(Signals, AHandlerThatDisablesALaterSystemKeepsTheSignalFromIt) {
    a->DisableOnHit = 3;  // c
    frame->Signals().OnHit(HitAt(2));
    // b still runs and c does not, so the enabled state is read as each handler's turn comes, not
    // once when the signal starts.
    EXPECT_EQ(calls, (std::vector<std::string>{"a hit 2", "b hit 2"}));
}

TEST_F(Signals, AFailingOnDisabledIsLoggedAndTheSystemStaysDisabled) {
    c->ThrowOnDisable = true;
    LogCapture log;
    EXPECT_NO_THROW(frame->SystemDisable(3));
    EXPECT_FALSE(frame->IsSystemEnabled(3));
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_NE(log.Errors[0].find("cleanup failed"), std::string::npos);
}

class Missing : public SystemBase {
public:
    void Update(Frame&) override {}
};

TEST_F(Signals, FindSystemGivesTheFirstSystemOfExactlyThatTypeOrLogsItsAbsence) {
    auto [found, index] = frame->FindSystem<Bystander>();
    EXPECT_EQ(found, bystander.get());
    EXPECT_EQ(index, 1);
    LogCapture log;
    auto [none, missingIndex] = frame->FindSystem<Missing>();
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(missingIndex, -1);
    ASSERT_EQ(log.Errors.size(), 1u);
    EXPECT_EQ(log.Errors[0], "System 'Missing' not found, did you forget to add it to SystemSetup.CreateSystems ?");
    frame->SystemDisable<Missing>();  // nothing happens
    // Disabling by type reports a missing system as well, which accounts for the second error.
    EXPECT_EQ(log.Errors.size(), 2u);
}

// Entity-kind signals are dispatched even without handlers; with one, the dying record is
// still whole when the destroy signals run.
class DestroyWatcher : public SystemBase, public ISignalOnPickupDestroy, public ISignalOnEntityDestroy, public ISignalOnPickupCreated {
public:
    void Update(Frame&) override {}
    void OnPickupCreated(Frame&, Pickup* entity) override { Created.push_back(entity->EntityRef()._version); }
    void OnPickupDestroy(Frame&, Pickup* entity) override { Values.push_back(entity->Fields.value.FloorToInt()); }
    void OnEntityDestroy(Frame&, Entity* entity) override {
        // The cast fits only because every entity this test destroys is a pickup. The added 1000
        // tells these entries from those of OnPickupDestroy.
        Values.push_back(reinterpret_cast<Pickup*>(entity)->Fields.value.FloorToInt() + 1000);
    }
    std::vector<int32_t> Created;
    std::vector<int32_t> Values;
};

TEST(EntitySignals, DestroySignalsSeeTheRecordBeforeItIsCleared) {
    auto watcher = std::make_shared<DestroyWatcher>();
    auto frame = MakeFrame({watcher});
    Pickup* pickup = frame->CreatePickup();
    pickup->Fields.value = FP::FromInt(25);
    frame->DestroyPickup(pickup);
    frame->PostSimulateCleanup();
    EXPECT_EQ(watcher->Created, std::vector<int32_t>{2});
    // The pickup's own signal comes first and the general one second, and both still read 25.
    EXPECT_EQ(watcher->Values, (std::vector<int32_t>{25, 1025}));
    EXPECT_EQ(pickup->Fields.value, FP::Zero);
}

}  // namespace
}  // namespace Match

namespace Match {
namespace {

// Rejects every contact by returning false, so its answer cannot be mistaken for that of a frame
// without a filter, which is true.
class DropAll : public SystemBase, public IEntityManifoldFilter {
public:
    void Update(Frame&) override {}
    bool Filter(Frame&, Lockstep::StaticContact2D&) override { return false; }
    bool Filter(Frame&, Lockstep::DynamicContact2D&) override { return false; }
};

TEST(ManifoldFilter, TheFirstFilteringSystemIsUsedElseEveryContactIsKept) {
    Lockstep::StaticContact2D contact;
    auto plain = MakeFrame({std::make_shared<Bystander>()});
    EXPECT_TRUE(plain->EntityManifoldFilter().Filter(*plain, contact));
    // The filter stands second, behind a system that is no filter, so the frame has to pass over
    // the first entry to find it.
    auto filtering = MakeFrame({std::make_shared<Bystander>(), std::make_shared<DropAll>()});
    EXPECT_FALSE(filtering->EntityManifoldFilter().Filter(*filtering, contact));
}

}  // namespace
}  // namespace Match
