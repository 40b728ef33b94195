// Clone pools: handing out and trimming, capacities, recycling and adopting, delayed
// recycling, batches and fills, clearing, and the behaviour outside play mode.

#include <string>
#include <vector>

#include "framework/util/GameObjectClonePoolManager.h"
#include "framework/util/GameObjectPoolExtensions.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "testing/CountingAllocator.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::GameObject;
using Engine::Handle;
using Engine::Transform;
using Framework::GameObjectClonePoolManager;
using Framework::GameObjectPoolExtensions;
using Pool = Framework::Pooling::GameObjectPool;

namespace {

// Marker component put on the crate template. It holds no state, so a new instance is a complete
// copy, and finding one on a clone proves that the template's components came along.
class Spark : public Engine::Component {
public:
    std::unique_ptr<Engine::Component> Clone() const override { return std::make_unique<Spark>(); }
};

// Two templates tell apart clones of different origin, and `stage` stands for the place where
// clones in use live. SetUp makes no pool manager, so a test has to clone or recycle something, or
// call CreateIfNull, before it uses Container() or IsIdle().
class ClonePoolTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    void SetUp() override {
        UpdateLoopTest::SetUp();
        prefab = GameObject::CreateTemplate("Crate");
        prefab->AddComponent<Spark>();
        other = GameObject::CreateTemplate("Barrel");
        stage = GameObject::Create("stage")->transform();
    }

    static Transform* Container() { return GameObjectClonePoolManager::Instance()->poolablesContainer(); }
    // Being idle is a matter of parentage alone: a clone directly under the container is free, and
    // one moved anywhere else counts as in use.
    static bool IsIdle(const GameObject* o) { return o->transform()->parent() == Container(); }
    // 999 matches none of the capacities expected below, so a pool that took its capacity from
    // this lookup instead of from the call under test would fail the check.
    static Pool* PoolOf(const std::string& id) { return GameObjectClonePoolManager::GetPool(id, 999); }
    // A clone taken out of the pool into use.
    GameObject* TakeOut(const GameObject* from, const std::string& id, int capacity) {
        GameObject* clone = GameObjectClonePoolManager::Clone(from, id, stage, false, capacity, "");
        EXPECT_EQ(clone->parent(), stage->gameObject());
        return clone;
    }

    GameObject* prefab = nullptr;
    GameObject* other = nullptr;
    Transform* stage = nullptr;
};

TEST_F(ClonePoolTest, TheManagerLivesOnItsOwnObjectWithAnInactiveContainer) {
    GameObjectClonePoolManager::CreateIfNull();
    GameObjectClonePoolManager* manager = GameObjectClonePoolManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject()->name(), "_PoolManager");
    EXPECT_TRUE(manager->gameObject()->survivesSceneChanges());
    EXPECT_EQ(Container()->name(), "Poolables Container");
    EXPECT_EQ(Container()->parent(), manager->transform());
    EXPECT_FALSE(Container()->gameObject()->activeSelf());
    // A second call must keep the existing manager; a replacement would lose the pools already
    // registered.
    GameObjectClonePoolManager::CreateIfNull();
    EXPECT_EQ(GameObjectClonePoolManager::Instance(), manager);
    EXPECT_TRUE(manager->pools.empty());
}

TEST_F(ClonePoolTest, CapacitiesAreClampedTo2Through10000) {
    struct Case {
        int asked;
        int kept;
    };
    int n = 0;
    for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{7, 7}, Case{10000, 10000}, Case{50000, 10000}}) {
        SCOPED_TRACE(testing::Message() << "asked " << c.asked);
        // Each case needs a pool of its own, because the capacity is settled when the pool is made
        // and a later request does not change it.
        const std::string id = "pool" + std::to_string(n++);
        GameObjectClonePoolManager::Clone(prefab, id, c.asked, "");
        EXPECT_EQ(PoolOf(id)->capacity, c.kept);
    }
    // An existing pool keeps its capacity.
    GameObjectClonePoolManager::Clone(prefab, "pool3", 500, "");
    // "pool3" belongs to the fourth case, which asked for 7; asking for 500 now leaves it at 7.
    EXPECT_EQ(PoolOf("pool3")->capacity, 7);
}

TEST_F(ClonePoolTest, ACloneLeftUnderTheContainerIsHandedOutAgain) {
    // This form takes no parent, so the clone stays under the container and still counts as idle.
    // The next call therefore returns the same object: a caller has to move a clone out before
    // asking for another.
    GameObject* first = GameObjectClonePoolManager::Clone(prefab, "fx", 5, "");
    EXPECT_EQ(first->name(), "Crate");
    EXPECT_TRUE(IsIdle(first));
    EXPECT_NE(first->GetComponent<Spark>(), nullptr);
    EXPECT_EQ(GameObjectClonePoolManager::Clone(prefab, "fx", 5, ""), first);
    EXPECT_EQ(PoolOf("fx")->poolables.size(), 1u);
    // An entry records the identity of the template it was made from, not that of the clone. Later
    // requests are matched against it.
    EXPECT_EQ(PoolOf("fx")->poolables[0].guid, prefab->GetHashCode());
}

// Both clones stay idle in one pool, so only the recorded template identity keeps a request for a
// crate from getting the barrel.
TEST_F(ClonePoolTest, TemplatesSharingAPoolAreNeverHandedOutForEachOther) {
    GameObject* crate = GameObjectClonePoolManager::Clone(prefab, "shared", 5, "");
    GameObject* barrel = GameObjectClonePoolManager::Clone(other, "shared", 5, "");
    EXPECT_NE(crate, barrel);
    EXPECT_EQ(barrel->name(), "Barrel");
    EXPECT_EQ(GameObjectClonePoolManager::Clone(prefab, "shared", 5, ""), crate);
    EXPECT_EQ(GameObjectClonePoolManager::Clone(other, "shared", 5, ""), barrel);
}

TEST_F(ClonePoolTest, AFullPoolDestroysItsLeastRecentlyUsedIdleCloneForANewOne) {
    GameObject* older = TakeOut(prefab, "fx", 2);
    GameObject* newer = TakeOut(prefab, "fx", 2);
    GameObjectClonePoolManager::Recycle(newer, "fx", 0, 2);
    GameObjectClonePoolManager::Recycle(older, "fx", 0, 2);
    // Both clones are now idle in a pool of capacity 2. `newer` was put back first, and it is the
    // one handed out next.
    EXPECT_TRUE(IsIdle(older) && IsIdle(newer));
    // Handing `newer` out again makes `older` the least recently used one.
    EXPECT_EQ(TakeOut(prefab, "fx", 2), newer);
    // Handles are taken while both objects still exist. After the frame below the raw pointer to
    // `older` dangles, and only a handle can tell whether its object is alive.
    Handle<GameObject> olderHandle(older);
    Handle<GameObject> newerHandle(newer);

    // Neither entry comes from the barrel template, so a new clone needs a slot. `newer` is in use
    // and may not be touched, so `older` goes: 2 - 1 + 1 = 2 entries, and the capacity need not
    // grow.
    GameObject* barrel = GameObjectClonePoolManager::Clone(other, "fx", 2, "");
    // Destruction is only scheduled here. The entry has already left the pool, while the object
    // itself lasts until the frame has run.
    EXPECT_TRUE(older->IsDestroyScheduled());
    EXPECT_EQ(PoolOf("fx")->poolables.size(), 2u);
    EXPECT_EQ(PoolOf("fx")->capacity, 2);
    Frame();
    EXPECT_FALSE(olderHandle.IsAlive());
    EXPECT_TRUE(newerHandle.IsAlive());
    EXPECT_TRUE(Handle<GameObject>(barrel).IsAlive());
}

TEST_F(ClonePoolTest, WhenEveryEntryIsInUseNothingIsDestroyedAndTheCapacityGrows) {
    GameObject* a = TakeOut(prefab, "fx", 2);
    GameObject* b = TakeOut(prefab, "fx", 2);
    // With two of two entries in use there is nothing to trim. Destroying one would pull an object
    // out from under its user, so the capacity goes from 2 to 3 instead.
    GameObject* c = TakeOut(prefab, "fx", 2);
    EXPECT_EQ(PoolOf("fx")->capacity, 3);
    EXPECT_EQ(PoolOf("fx")->poolables.size(), 3u);
    for (GameObject* o : {a, b, c}) EXPECT_FALSE(o->IsDestroyScheduled());
}

TEST_F(ClonePoolTest, RecyclingPutsTheObjectBackOnceAndKeepsItsWorldPlacement) {
    GameObject* clone = TakeOut(prefab, "fx", 5);
    clone->transform()->SetPosition({3, 4, 5});
    GameObjectPoolExtensions::Recycle(clone, "fx", 5);
    // Recycling an object that is already back must not add a second entry, or the same clone
    // could be handed to two users at once.
    GameObjectPoolExtensions::Recycle(clone, "fx", 5);
    EXPECT_TRUE(IsIdle(clone));
    EXPECT_EQ(PoolOf("fx")->poolables.size(), 1u);
    // The move from the stage to the container changes the parent but not the world position.
    EXPECT_EQ(clone->transform()->position(), Engine::Vector3(3, 4, 5));
    EXPECT_EQ(TakeOut(prefab, "fx", 5), clone);
}

TEST_F(ClonePoolTest, AForeignObjectIsAdoptedUnderItsOwnIdentityOrDestroyedWhenThePoolIsFull) {
    GameObject* stray = GameObject::Create("stray");
    GameObjectClonePoolManager::Recycle(stray, "fx", 0, 5);
    EXPECT_TRUE(IsIdle(stray));
    // A foreign object has no template, so its own hash code serves as the identity. Requests for
    // crates never match it; only cloning the stray itself gives it back.
    EXPECT_EQ(PoolOf("fx")->poolables[0].guid, stray->GetHashCode());
    EXPECT_EQ(PoolOf("fx")->poolables[0].name, "stray");
    EXPECT_EQ(GameObjectClonePoolManager::Clone(stray, "fx", 5, ""), stray);  // only its own identity

    GameObject* a = TakeOut(prefab, "full", 2);
    TakeOut(prefab, "full", 2);
    GameObject* intruder = GameObject::Create("intruder");
    // Both entries of "full" are in use. Cloning would raise the capacity in this state, but
    // handing in a foreign object does not: the object is destroyed and the pool stays as it was.
    GameObjectClonePoolManager::Recycle(intruder, "full", 0, 2);
    EXPECT_TRUE(intruder->IsDestroyScheduled());
    EXPECT_EQ(PoolOf("full")->poolables.size(), 2u);
    EXPECT_FALSE(a->IsDestroyScheduled());
}

TEST_F(ClonePoolTest, RecycleCreatesAMissingPoolWithCapacity20) {
    GameObject* stray = GameObject::Create("stray");
    GameObjectPoolExtensions::Recycle(stray, "new", 5);
    // The 5 passed to Recycle does not become the capacity of the pool it creates; the default of
    // 20 does.
    EXPECT_EQ(PoolOf("new")->capacity, 20);
    GameObjectPoolExtensions::Recycle(nullptr, "new", 5);  // nothing
}

TEST_F(ClonePoolTest, ADelayedRecycleLeavesTheObjectInPlaceUntilTheDelayHasPassed) {
    GameObject* clone = TakeOut(prefab, "fx", 5);
    GameObjectPoolExtensions::Recycle(clone, 2.0f, "fx", 5);
    // A frame lasts 0.25 s, so seven frames stop just short of the 2 s delay and the eighth
    // reaches it exactly.
    Frames(7);  // 1.75 s
    EXPECT_EQ(clone->parent(), stage->gameObject());
    Frame();
    EXPECT_TRUE(IsIdle(clone));

    // An object destroyed meanwhile is left alone.
    GameObject* doomed = TakeOut(other, "fx", 5);
    GameObjectPoolExtensions::Recycle(doomed, 1.0f, "fx", 5);
    // The object dies while its recycle is still pending, and five frames (1.25 s) run past the 1
    // s delay. The count stays at 2, the crate's entry and the one made for the barrel: the late
    // recycle adds nothing.
    Engine::Object::Destroy(doomed);
    Frames(5);
    EXPECT_EQ(PoolOf("fx")->poolables.size(), 2u);
}

TEST_F(ClonePoolTest, ADelayedRecycleOnceWarmAllocatesNothingWhateverThePoolsNameIsLong) {
    // A name past the strings' own storage: the delayed call does not carry a copy of it.
    const std::string id = "sparks-of-the-left-wing-of-the-block";
    GameObject* clone = TakeOut(prefab, id, 5);
    // Warm-up round, left out of the measurement, so that storage set up on first use is already
    // there when the counting starts.
    GameObjectPoolExtensions::Recycle(clone, 0.5f, id, 5);
    Frames(3);
    ASSERT_TRUE(IsIdle(clone));
    for (int round = 0; round < 2; ++round) {
        // Asserted rather than expected, since the rest of the round would otherwise follow an
        // object that is not the one in use.
        ASSERT_EQ(TakeOut(prefab, id, 5), clone);
        // Only the scheduling call lies between the two readings; taking the clone out and running
        // the frames may allocate. The name has 36 characters, so copying it into a string would
        // show up as an allocation.
        const uint64_t before = Testing::CountingAllocator::Allocations();
        GameObjectPoolExtensions::Recycle(clone, 0.5f, id, 5);
        EXPECT_EQ(Testing::CountingAllocator::Allocations() - before, 0u) << round;
        Frame();
        EXPECT_EQ(clone->parent(), stage->gameObject()) << "still in use for the delay";
        Frames(2);
        EXPECT_TRUE(IsIdle(clone)) << "back in the pool of that name";
        EXPECT_EQ(PoolOf(id)->poolables.size(), 1u);
    }
}

TEST_F(ClonePoolTest, ClearPoolDestroysEveryCloneAndKeepsThePool) {
    GameObject* used = TakeOut(prefab, "fx", 4);
    GameObject* idle = GameObjectClonePoolManager::Clone(other, "fx", 4, "");
    TakeOut(prefab, "kept", 4);
    // Clones in use are destroyed along with the idle ones, so pointers to clones of a cleared
    // pool must not be used afterwards. The emptied pool keeps its capacity of 4, and other pools
    // are untouched.
    GameObjectClonePoolManager::ClearPool("fx");
    EXPECT_TRUE(used->IsDestroyScheduled());
    EXPECT_TRUE(idle->IsDestroyScheduled());
    EXPECT_TRUE(PoolOf("fx")->poolables.empty());
    EXPECT_EQ(PoolOf("fx")->capacity, 4);
    EXPECT_EQ(PoolOf("kept")->poolables.size(), 1u);
    GameObjectClonePoolManager::ClearAllPools();
    EXPECT_TRUE(PoolOf("kept")->poolables.empty());
}

TEST_F(ClonePoolTest, ClearingBeforeThereIsAManagerOnlyCreatesIt) {
    // Instance() only looks the manager up and may return null; it is the pool operations that
    // create it.
    EXPECT_EQ(GameObjectClonePoolManager::Instance(), nullptr);
    GameObjectClonePoolManager::ClearPool("fx");
    ASSERT_NE(GameObjectClonePoolManager::Instance(), nullptr);
    EXPECT_TRUE(GameObjectClonePoolManager::Instance()->pools.empty());
}

TEST_F(ClonePoolTest, CloneBatchTakesTheIdleClonesThenMakesTheRest) {
    std::vector<GameObject*> idle;
    for (int i = 0; i < 3; ++i) idle.push_back(TakeOut(prefab, "batch", 5));
    for (GameObject* o : idle) GameObjectPoolExtensions::Recycle(o, "batch", 5);
    TakeOut(other, "batch", 5);

    // The pool holds three idle crates and a barrel in use. Ten crates are asked for: three are
    // reused and seven made, giving 4 + 7 = 11 entries, and the capacity of 5 grows to 11. The
    // barrel cannot serve, as it has another template.
    const std::vector<GameObject*> batch = GameObjectClonePoolManager::CloneBatch(prefab, "batch", 10, 5);
    ASSERT_EQ(batch.size(), 10u);
    for (GameObject* o : idle) EXPECT_NE(std::find(batch.begin(), batch.end(), o), batch.end());
    // The batch stays under the container, so its clones remain free for later requests until the
    // caller moves them out.
    for (GameObject* o : batch) EXPECT_TRUE(IsIdle(o));
    EXPECT_EQ(PoolOf("batch")->poolables.size(), 11u);
    EXPECT_EQ(PoolOf("batch")->capacity, 11);
    EXPECT_EQ(GameObjectClonePoolManager::CloneBatch(prefab, "batch", 1, 5).size(), 1u);
}

TEST_F(ClonePoolTest, FillPoolAddsIdleClonesUpToTheCapacity) {
    TakeOut(other, "fill", 4);
    // The barrel counts towards the capacity even though it is in use, so three crates are added,
    // not four.
    GameObjectClonePoolManager::FillPool(prefab, "fill", 4, "Filled");
    Pool* pool = PoolOf("fill");
    ASSERT_EQ(pool->poolables.size(), 4u);
    // The barrel was there first, yet entry 0 is a filled clone: new entries go in front.
    EXPECT_EQ(pool->poolables[0].name, "Filled");
    EXPECT_TRUE(IsIdle(pool->poolables[0].target.Get()));
    // Filling a full pool adds nothing and does not raise its capacity.
    GameObjectPoolExtensions::FillPool(prefab, "fill", 4);
    EXPECT_EQ(pool->poolables.size(), 4u);
}

TEST_F(ClonePoolTest, TheExtensionFormsForwardWithTheirDefaults) {
    GameObject* named = GameObjectPoolExtensions::Clone(prefab, "ext", "Named");
    EXPECT_EQ(named->name(), "Named");
    EXPECT_EQ(PoolOf("ext")->capacity, 20);
    Spark* spark = GameObjectPoolExtensions::Clone<Spark>(prefab, "ext2", stage, true, 5);
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->gameObject()->parent(), stage->gameObject());
    // Given a component, the pool clones the whole object that carries it and returns the matching
    // component of the clone.
    EXPECT_EQ(GameObjectPoolExtensions::Clone<Spark>(prefab->GetComponent<Spark>(), "ext3", 5)->gameObject()->name(),
              "Crate");
}

TEST_F(ClonePoolTest, RecycleChildrenRecyclesEveryLiveChild) {
    // Recycling takes a child off the stage while the children are being walked. Three of them
    // expose a walk by rising index: after child 0 leaves, index 1 is the former third child, and
    // the second would stay behind.
    for (int i = 0; i < 3; ++i) TakeOut(prefab, "kids", 5);
    GameObjectPoolExtensions::RecycleChildren(stage, "kids", 5);
    EXPECT_EQ(stage->childCount(), 0);
    EXPECT_EQ(Container()->childCount(), 3);
}

// Without play mode, cloning makes a plain copy with the engine's "(Clone)" suffix and no parent,
// and recycling destroys the object. No manager may appear, so IsIdle() and Container() cannot be
// used here.
TEST_F(ClonePoolTest, OutsidePlayModeNoPoolIsTouched) {
    Engine::Application::SetIsEditor(true);
    Engine::Application::SetIsPlaying(false);
    GameObject* copy = GameObjectClonePoolManager::Clone(prefab, "fx", 5, "");
    EXPECT_EQ(copy->name(), "Crate(Clone)");
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_EQ(GameObjectClonePoolManager::Instance(), nullptr);
    GameObjectClonePoolManager::Recycle(copy, "fx", 0, 5);
    EXPECT_TRUE(copy->IsDestroyScheduled());

    for (int i = 0; i < 3; ++i) GameObject::Create("child")->SetParent(stage->gameObject());
    GameObjectPoolExtensions::RecycleChildren(stage, "fx", 5);
    // The children are gone only once the frame has carried out their destruction.
    Frame();
    EXPECT_EQ(stage->childCount(), 0);
    EXPECT_EQ(GameObjectClonePoolManager::Instance(), nullptr);
}

class SelfRecycling : public GameObjectClonePoolManager::PoolableBehaviour {
public:
    // The counter lives in the test because the behaviour no longer exists when the result is
    // read. It must be set before the destruction, as Recycle() dereferences it unchecked.
    int* recycled = nullptr;
    void Recycle() override { ++*recycled; }
};

TEST_F(ClonePoolTest, APoolableBehaviourRecyclesWhenItIsDestroyed) {
    int recycled = 0;
    auto* behaviour = GameObject::Create("self")->AddComponent<SelfRecycling>();
    behaviour->recycled = &recycled;
    // Destroys the component alone, not its object. Recycle() is expected exactly once by the end
    // of the next frame.
    Engine::Object::Destroy(behaviour);
    Frame();
    EXPECT_EQ(recycled, 1);
}

}  // namespace
