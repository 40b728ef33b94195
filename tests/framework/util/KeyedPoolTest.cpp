// Keyed pools: one pool object per key, objects made by a creation function, handed out and
// taken back with their events.

#include <string>
#include <vector>

#include "framework/util/GameObjectPool.h"
#include "framework/util/GameObjectPoolManager.h"
#include "platform/base/Exception.h"
#include "tests/core/UpdateLoopFixture.h"

using Engine::GameObject;
using Framework::GameObjectPool;
using Framework::GameObjectPoolManager;

namespace {

// The count behind the object names lives here. Each test gets a new fixture, so numbering
// restarts at 1 and the expected names hold in whatever order the tests run.
class KeyedPoolTest : public UpdateLoopTests::UpdateLoopTest {
protected:
    // The function keeps its own copy of the name but only a pointer to the fixture, so a pool may
    // call it only while the test is running. The count goes up before the name is built: the
    // first object from Maker("o") is "o1".
    GameObjectPoolManager::CreateObjectImpl Maker(const std::string& name) {
        return [this, name] {
            ++made;
            return GameObject::Create(name + std::to_string(made));
        };
    }
    int made = 0;
};

TEST_F(KeyedPoolTest, CreateMakesThePoolObjectAndItsFirstObjects) {
    GameObjectPool* pool = GameObjectPoolManager::Create("bullets", Maker("bullet"), 3);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->gameObject()->name(), "bullets(Pool)");
    EXPECT_TRUE(pool->gameObject()->survivesSceneChanges());
    EXPECT_EQ(pool->PoolKey(), "bullets");
    EXPECT_EQ(pool->unusedObjects.size(), 3u);
    EXPECT_EQ(pool->gameObject()->childCount(), 3);
    // Waiting objects are already children of the pool object, but inactive until they are handed
    // out.
    EXPECT_FALSE(pool->unusedObjects[0]->activeSelf());
    EXPECT_EQ(GameObjectPoolManager::Get("bullets"), pool);
    EXPECT_EQ(GameObjectPoolManager::Get("shells"), nullptr);

    // The same key again finds the object and its pool and makes nothing.
    EXPECT_EQ(GameObjectPoolManager::Create("bullets", Maker("other"), 5), pool);
    // Still 3: neither the second creation function nor the larger count of 5 had any effect.
    EXPECT_EQ(made, 3);
}

TEST_F(KeyedPoolTest, GetHandsOutUnusedObjectsInOrderAndMakesMoreWhenEmpty) {
    GameObjectPool* pool = GameObjectPoolManager::Create("p", Maker("o"), 2);
    std::vector<GameObject*> spawned;
    pool->onObjectSpawned.Add([&](GameObject* o) { spawned.push_back(o); });
    GameObject* first = pool->Get();
    GameObject* second = pool->Get();
    // The two prepared objects are gone by now, so this call runs the creation function and raises
    // the count from 2 to 3, hence "o3".
    GameObject* third = pool->Get();
    EXPECT_EQ(first->name(), "o1");
    EXPECT_EQ(second->name(), "o2");
    EXPECT_EQ(third->name(), "o3");
    EXPECT_TRUE(third->activeSelf());
    EXPECT_EQ(third->parent(), pool->gameObject());
    // The event fires for prepared and newly made objects alike, in the order they are handed out.
    EXPECT_EQ(spawned, (std::vector<GameObject*>{first, second, third}));
    EXPECT_EQ(pool->ObjectsInUse().size(), 3u);
    EXPECT_TRUE(pool->unusedObjects.empty());
    EXPECT_TRUE(pool->IsUsed(second));
    // Unlike Get, GetSample makes nothing when no unused object is left; it throws.
    EXPECT_THROW(pool->GetSample(), Base::ArgumentOutOfRangeException);
}

TEST_F(KeyedPoolTest, GetDropsDestroyedUnusedObjects) {
    GameObjectPool* pool = GameObjectPoolManager::Create("p", Maker("o"), 2);
    for (const auto& h : pool->unusedObjects) Engine::Object::Destroy(h.Get());
    Frame();
    GameObject* fresh = pool->Get();
    EXPECT_EQ(fresh->name(), "o3");
    // Empty means the handles of o1 and o2 were removed from the list, not just passed over.
    EXPECT_TRUE(pool->unusedObjects.empty());
}

TEST_F(KeyedPoolTest, DisposeTakesBackOnlyObjectsInUse) {
    GameObjectPool* pool = GameObjectPoolManager::Create("p", Maker("o"), 1);
    std::vector<GameObject*> unspawned;
    pool->onObjectUnspawned.Add([&](GameObject* o) { unspawned.push_back(o); });
    GameObject* obj = pool->Get();
    obj->transform()->SetParent(GameObject::Create("elsewhere")->transform());
    // Set after the move, so these numbers are relative to "elsewhere". Dispose keeps the numbers,
    // not the place in the world.
    obj->transform()->SetLocalPosition({1, 2, 3});

    EXPECT_TRUE(pool->Dispose(obj));
    EXPECT_EQ(obj->parent(), pool->gameObject());
    EXPECT_EQ(obj->transform()->localPosition(), Engine::Vector3(1, 2, 3));  // local placement kept
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_FALSE(pool->IsUsed(obj));
    EXPECT_EQ(pool->GetSample(), obj);
    EXPECT_EQ(unspawned, std::vector<GameObject*>{obj});
    EXPECT_FALSE(pool->Dispose(obj));
    EXPECT_FALSE(pool->Dispose(GameObject::Create("stranger")));
    // Neither refused call added an entry, so no object can be waiting twice.
    EXPECT_EQ(pool->unusedObjects.size(), 1u);
}

TEST_F(KeyedPoolTest, TheManagerDisposesThroughTheRegisteredPools) {
    GameObjectPool* a = GameObjectPoolManager::Create("a", Maker("a"), 0);
    GameObjectPool* b = GameObjectPoolManager::Create("b", nullptr, 0);
    GameObject* fromA = a->Get();
    GameObject* fromB = b->Get();
    GameObject* alsoB = b->Get();
    EXPECT_EQ(fromB->name(), "New Game Object");  // no creation function: an empty object
    // Only the object is passed; the manager has to find out that pool "a" handed it out.
    GameObjectPoolManager::Dispose(fromA);
    EXPECT_FALSE(a->IsUsed(fromA));
    GameObjectPoolManager::DisposeAll();
    EXPECT_TRUE(b->ObjectsInUse().empty());
    EXPECT_FALSE(alsoB->activeSelf());
    ASSERT_EQ(b->unusedObjects.size(), 2u);
    EXPECT_EQ(b->unusedObjects[0].Get(), alsoB);  // disposed from the last to the first
}

}  // namespace
