/*
 * Keeps named lists of entries that point to objects through handles. An entry stays in its list
 * while its object is handed out; whether the object is idle is not stored but read from its
 * parent, the container meaning idle. Clone, CloneBatch and FillPool open a pool and add to it or
 * take from it, and Recycle moves the object back under the container. The front of a list holds
 * the entry last created, adopted or handed out by Clone, and trimming starts at the other end. An
 * object destroyed elsewhere leaves a dead entry behind.
 */
#include "framework/util/GameObjectClonePoolManager.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Singleton.h"
#include "core/util/ContainerHelper.h"
#include "core/util/Registration.h"
#include "framework/app/CrashlyticsHelper.h"
#include "framework/app/GameplayException.h"
#include "framework/script/ScriptUtils.h"
#include "framework/util/EngineHelper.h"

namespace Framework {

using Engine::GameObject;
using Engine::Transform;
using Pooling::GameObjectPoolable;

namespace {

int ClampCapacity(int capacity) {
    return std::clamp(capacity, GameObjectClonePoolManager::MinCapacity, GameObjectClonePoolManager::MaxCapacity);
}

// A new clone of the template under the container, named as the template or as asked, and
// its entry at the front of the pool's list.
GameObject* AddNewClone(const GameObject* prefab, Pooling::GameObjectPool& pool, Transform* container,
                        const std::string& customName) {
    GameObject* clone = EngineHelper::InstantiatePrefabClone(prefab, container);
    // Renamed before the entry is made, so that the entry records the final name. It also stores
    // the template's hash code, by which Clone and CloneBatch later recognise clones of that
    // template.
    if (!customName.empty()) clone->SetName(customName);
    pool.poolables.insert(pool.poolables.begin(),
                          GameObjectPoolable{clone->name(), prefab->GetHashCode(), Engine::MakeHandle(clone)});
    return clone;
}

// A clone just handed out still counts as idle until it is moved out of the container. Callers
// must re-parent it before asking the pool again, or the same object can be handed out twice.
bool IsIdle(const GameObjectPoolable& entry, const Transform* container) {
    const GameObject* object = entry.Live();
    return object != nullptr && object->transform()->parent() == container;
}

// The pool names delayed recycles were asked for, each kept once for the rest of the run (a
// game has a few fixed ones), so that a delayed recycle holds the object's handle and its
// pool name's place instead of a copy of the name.
class DelayedRecycleNames : public Singleton<DelayedRecycleNames> {
public:
    // Names are not removed, so a place stays valid for every delayed call that holds it. Asking
    // again for a known name returns its first place.
    std::uint32_t PlaceOf(const std::string& name) {
        for (std::size_t i = 0; i < _names.size(); ++i)
            if (_names[i] == name) return static_cast<std::uint32_t>(i);
        _names.push_back(name);
        return static_cast<std::uint32_t>(_names.size() - 1);
    }
    // The place must come from PlaceOf, as it is not checked. The reference holds until a new name
    // is added, which may move the vector's contents; the delayed call uses it with a delay of 0,
    // a path that does not call PlaceOf itself.
    const std::string& Name(std::uint32_t place) const { return _names[place]; }

private:
    std::vector<std::string> _names;
};

}  // namespace

// ---- The manager ----------------------------------------------------------------------

void GameObjectClonePoolManager::Awake() {
    Engine::Object::DontDestroyOnLoad(gameObject());
    GameObject* container = GameObject::Create("Poolables Container");
    container->transform()->SetParent(transform(), false);
    // Being inactive, the container keeps all objects below it inactive too, so recycling switches
    // an object off without touching its own active flag.
    container->SetActive(false);
    _container = Engine::MakeHandle(container);
}

Transform* GameObjectClonePoolManager::poolablesContainer() const {
    GameObject* container = _container.Get();
    return container != nullptr ? container->transform() : nullptr;
}

void GameObjectClonePoolManager::CreateIfNull() {
    if (Instance() != nullptr) return;
    GameObject::Create("_PoolManager")->AddComponent<GameObjectClonePoolManager>();
}

GameObjectClonePoolManager* GameObjectClonePoolManager::Ensure() {
    if (GameObjectClonePoolManager* manager = Instance()) return manager;
    CreateIfNull();
    return Instance();
}

void GameObjectClonePoolManager::Report(const std::string& message) {
    CrashlyticsHelper::LogException(GameplayException(LogId, message));
}

// Does not check whether the name is taken. GetPool looks first, because FindPool returns the
// earliest match and would not reach a second pool of the same name. Pools are held by pointer, so
// the address returned stays valid while the list grows.
Pooling::GameObjectPool* GameObjectClonePoolManager::CreatePool(const std::string& id, int capacity) {
    pools.push_back(std::make_unique<Pooling::GameObjectPool>(id, capacity));
    return pools.back().get();
}

Pooling::GameObjectPool* GameObjectClonePoolManager::FindPool(const std::string& id) const {
    for (const auto& pool : pools)
        if (pool->name == id) return pool.get();
    return nullptr;
}

Pooling::GameObjectPool* GameObjectClonePoolManager::GetPool(const std::string& id, int capacity) {
    GameObjectClonePoolManager* manager = Ensure();
    if (Pooling::GameObjectPool* pool = manager->FindPool(id)) return pool;
    return manager->CreatePool(id, capacity);
}

// ---- Handing out ----------------------------------------------------------------------

GameObjectClonePoolManager::OpenPool GameObjectClonePoolManager::Open(const std::string& id, int capacity) {
    GameObjectClonePoolManager* manager = Ensure();
    // The clamping happens here and not in GetPool: asking for 1 creates a pool of 2, asking for
    // 50000 one of 10000.
    return {GetPool(id, ClampCapacity(capacity)), manager->poolablesContainer()};
}

GameObject* GameObjectClonePoolManager::Clone(const GameObject* prefab, const std::string& id, int capacity,
                                              const std::string& customName) {
    if (prefab == nullptr) return nullptr;
    if (!EngineHelper::IsPlayingInEditorOrInBuild()) return Engine::Object::Instantiate(prefab);
    const auto [pool, container] = Open(id, capacity);
    const int guid = prefab->GetHashCode();
    // A reference to the pool's own list, so the sizes read further down include an entry that
    // AddNewClone has inserted.
    std::vector<GameObjectPoolable>& entries = pool->poolables;

    GameObject* clone = nullptr;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].guid != guid || !IsIdle(entries[i], container)) continue;
        // The object is read before the move, since afterwards index i holds a different entry.
        // Moving it to the front marks it as most recently used.
        clone = entries[i].Live();
        ContainerHelper::MoveToIndex(entries, static_cast<std::int32_t>(i), 0);
        break;
    }
    if (clone == nullptr) clone = AddNewClone(prefab, *pool, container, customName);

    // Trim from the least recently used end; entries in use are never deleted.
    int excess = static_cast<int>(entries.size()) - pool->capacity;
    // With capacity 2 and the list new clone, idle A, used B, the excess is 1: B is passed over, A
    // is deleted and the loop ends. Going from back to front also keeps the indexes still to be
    // visited valid when an entry is taken out.
    for (int i = static_cast<int>(entries.size()) - 1; i >= 0 && excess > 0; --i) {
        GameObject* object = entries[static_cast<std::size_t>(i)].Live();
        const bool dead = object == nullptr;
        // The clone being handed out is still under the container and looks idle, hence the
        // explicit comparison.
        if (dead || (IsIdle(entries[static_cast<std::size_t>(i)], container) && object != clone)) {
            entries[static_cast<std::size_t>(i)].Delete(pool, i);
            --excess;
        }
    }
    // Reached when too many objects are in use. If A in the example above were in use as well, the
    // capacity would rise from 2 to 3.
    if (excess > 0) pool->capacity += excess;
    return clone;
}

GameObject* GameObjectClonePoolManager::Clone(const GameObject* prefab, const std::string& id, Transform* parent,
                                              bool worldPositionStays, int capacity, const std::string& customName) {
    GameObject* clone = Clone(prefab, id, capacity, customName);
    // Leaving the container is what turns the clone from idle into in use.
    if (clone != nullptr) clone->transform()->SetParent(parent, worldPositionStays);
    return clone;
}

std::vector<GameObject*> GameObjectClonePoolManager::CloneBatch(const GameObject* prefab, const std::string& id,
                                                                int count, int capacity) {
    // Counts of 0 and below also give one clone. A null template gives a list holding one null on
    // this path, but an empty list on the one below.
    if (count < 2) return {Clone(prefab, id, capacity, "")};
    std::vector<GameObject*> result;
    if (prefab == nullptr) return result;
    const auto [pool, container] = Open(id, capacity);
    const int guid = prefab->GetHashCode();
    std::vector<GameObjectPoolable>& entries = pool->poolables;
    // This loop must not change the list it walks, so the new clones are added after it. With idle
    // a and b in list order and a count of 3, the result is the new clone, b, a.
    for (const GameObjectPoolable& entry : entries) {
        if (static_cast<int>(result.size()) >= count) break;
        if (entry.guid == guid && IsIdle(entry, container)) result.insert(result.begin(), entry.Live());
    }
    while (static_cast<int>(result.size()) < count)
        result.insert(result.begin(), AddNewClone(prefab, *pool, container, ""));
    // Without this, the next Clone would find the list over capacity and delete idle entries from
    // this batch.
    if (static_cast<int>(entries.size()) > pool->capacity) pool->capacity = static_cast<int>(entries.size());
    return result;
}

void GameObjectClonePoolManager::FillPool(const GameObject* prefab, const std::string& id, int capacity,
                                          const std::string& customName) {
    if (prefab == nullptr) return;
    capacity = ClampCapacity(capacity);
    const auto [pool, container] = Open(id, capacity);
    // Entries in use and dead ones count as held. Asked for 10 with 4 held, 6 are added; with 15
    // held the difference of -5 is clamped to 0.
    const int missing = std::clamp(capacity - static_cast<int>(pool->poolables.size()), 0, capacity);
    for (int i = 0; i < missing; ++i) AddNewClone(prefab, *pool, container, customName);
}

// ---- Taking back ----------------------------------------------------------------------

void GameObjectClonePoolManager::Recycle(GameObject* obj, const std::string& id, float delay, int capacity) {
    // A delayed recycle whose object has gone in the meantime ends here.
    if (EngineHelper::IsNull(obj)) return;
    if (!EngineHelper::IsPlayingInEditorOrInBuild()) {
        EngineHelper::DestroySafely(obj);
        return;
    }
    GameObjectClonePoolManager* manager = Ensure();
    if (delay > 0) {
        // The object stays where it is meanwhile; it may be gone by then. The call is small
        // and plain enough for the action's own storage, so scheduling it allocates nothing.
        const auto later = [object = Engine::MakeHandle(obj), name = DelayedRecycleNames::Instance()->PlaceOf(id),
                            capacity] { Recycle(object.Get(), DelayedRecycleNames::Instance()->Name(name), 0, capacity); };
        static_assert(sizeof(later) <= 2 * sizeof(void*) && std::is_trivially_copyable_v<decltype(later)>);
        // The delayed call passes through all the checks again, with a delay of 0 so that it does
        // not schedule itself anew. The pool is looked up at that time, not now.
        QuorScript::ScriptUtils::CallDelayed(delay, later);
        return;
    }
    Pooling::GameObjectPool* pool = GetPool(id, RecycleCapacity);
    if (pool == nullptr) {
        Report("Recycle: _pool == null");
        return;
    }
    Transform* container = manager->poolablesContainer();
    // The entry keeps its place and its template's hash code, so a later Clone of that template
    // can hand the object out again. Recycling an object that is already idle adds no second
    // entry.
    if (pool->Contains(obj)) {
        obj->transform()->SetParent(container, true);
        return;
    }
    // Adopted under its own identity: only a Clone of this very object hands it out again.
    if (static_cast<int>(pool->poolables.size()) >= pool->capacity) {
        // Fullness is judged by all entries, including used and dead ones; nothing is trimmed here
        // to make room for an unknown object.
        EngineHelper::DestroySafely(obj);
        return;
    }
    pool->poolables.insert(pool->poolables.begin(),
                           GameObjectPoolable{obj->name(), obj->GetHashCode(), Engine::MakeHandle(obj)});
    obj->transform()->SetParent(container, true);
}

// ---- Clearing -------------------------------------------------------------------------

void GameObjectClonePoolManager::Clear(Pooling::GameObjectPool& pool) {
    // Objects in use are deleted as well, so pointers that callers still hold to them must not be
    // used afterwards.
    for (int i = static_cast<int>(pool.poolables.size()) - 1; i >= 0; --i)
        pool.poolables[static_cast<std::size_t>(i)].Delete(&pool, i);
    pool.poolables.clear();
}

void GameObjectClonePoolManager::ClearPool(const std::string& id) {
    GameObjectClonePoolManager* manager = Instance();
    // Without a manager there are no pools to clear, so creating it is all that happens.
    if (manager == nullptr) {
        CreateIfNull();
        return;
    }
    // An unknown name does nothing; unlike GetPool, this creates no pool.
    if (Pooling::GameObjectPool* pool = manager->FindPool(id)) Clear(*pool);
}

void GameObjectClonePoolManager::ClearAllPools() {
    GameObjectClonePoolManager* manager = Instance();
    if (manager == nullptr) {
        CreateIfNull();
        return;
    }
    // The pool objects themselves stay in the list, so pointers obtained from GetPool remain
    // valid.
    for (const auto& pool : manager->pools) Clear(*pool);
}

// Registers just the two flags; the pools and the container are runtime state and are not
// described here.
void GameObjectClonePoolManager::Reflect(TypeBuilder<GameObjectClonePoolManager>& t) {
    t.Name("Framework", "GameObjectClonePoolManager")
        .Field("clearAll", &GameObjectClonePoolManager::clearAll)
        .Field("clearSpecificPool", &GameObjectClonePoolManager::clearSpecificPool);
}

}  // namespace Framework
