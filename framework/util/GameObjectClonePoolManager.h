#pragma once
// Named pools of clones of template objects. Instead of destroying an object, client code
// recycles it into a pool and takes a clone out again later. Idle clones wait under one
// inactive container object ("Poolables Container", a child of the manager's "_PoolManager"
// object, which survives scene changes), so taking one out or putting it back is one
// re-parenting. A pool destroys surplus idle clones, least recently used first, when it
// grows past its capacity. The manager is made on first use. Main thread only.
//
// Clone hands out the clone still under the container: the caller re-parents it (the
// parent forms do so at once) and sets its position, rotation and state, since recycling
// resets nothing but the parent.

#include <memory>
#include <string>
#include <vector>

#include "core/MonoSingleton.h"
#include "framework/util/PoolingGameObjectPool.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Transform.h"

namespace Framework {

template <class T>
class TypeBuilder;

class GameObjectClonePoolManager : public MonoSingleton<GameObjectClonePoolManager> {
public:
    // The title of the errors the pools report.
    static constexpr const char* LogId = "GameObjectClonePool";
    // The capacities Clone, CloneBatch and FillPool work with (others are clamped), and the
    // capacity of a pool that Recycle creates.
    static constexpr int MinCapacity = 2;
    static constexpr int MaxCapacity = 10000;
    static constexpr int RecycleCapacity = 20;

    // A component of a pooled object that hands the object back itself: Recycle runs when
    // the component is destroyed.
    class PoolableBehaviour : public Engine::Behaviour {
    public:
        virtual void Recycle() = 0;

    protected:
        void OnDestroy() override { Recycle(); }
    };

    // The pools in creation order.
    std::vector<std::unique_ptr<Pooling::GameObjectPool>> pools;
    // The editor's buttons of ClearAllPools and ClearSpecificPool; nothing reads them.
    bool clearAll = false;
    bool clearSpecificPool = false;
    // The inactive container of the idle clones.
    Engine::Transform* poolablesContainer() const;

    // A clone of the template from the pool `id`: an idle clone of this template (moved to
    // the front of the list), else a new one under the container named as the template (or
    // `customName` when not empty). Then a list longer than the capacity is trimmed from its
    // least recently used end: dead entries and idle ones other than the clone handed out
    // are deleted; when that is not enough the capacity grows to the entry count. Outside
    // play mode the template is simply instantiated without a parent. None for an absent
    // template.
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id, int capacity,
                                     const std::string& customName);
    // The same, re-parented to `parent` (keeping its world placement when worldPositionStays).
    static Engine::GameObject* Clone(const Engine::GameObject* prefab, const std::string& id, Engine::Transform* parent,
                                     bool worldPositionStays, int capacity, const std::string& customName);
    // `count` clones: the idle ones of this template first (they keep their place in the
    // list), then new ones, each put at the front of the result; the capacity grows to the
    // entry count instead of trimming. A count below 2 is one Clone.
    static std::vector<Engine::GameObject*> CloneBatch(const Engine::GameObject* prefab, const std::string& id,
                                                       int count, int capacity);
    // Adds new idle clones until the pool holds `capacity` entries (whatever their templates).
    static void FillPool(const Engine::GameObject* prefab, const std::string& id, int capacity,
                         const std::string& customName);
    // Puts the object back under the container, idle, after `delay` seconds of scaled time
    // when that is above 0. An object the pool does not hold is adopted under its own
    // identity, or destroyed when the pool is full. A pool that Recycle creates gets
    // capacity 20 whatever is passed. Outside play mode the object is destroyed.
    static void Recycle(Engine::GameObject* obj, const std::string& id, float delay, int capacity);
    // The pool of that name, created with that capacity when missing (an existing pool keeps
    // its own).
    static Pooling::GameObjectPool* GetPool(const std::string& id, int capacity);
    // Destroys every object of the pool, idle or in use; the pool stays with its capacity.
    static void ClearPool(const std::string& id);
    static void ClearAllPools();
    // Creates the manager unless there is one.
    static void CreateIfNull();

    // A new pool appended to `pools`.
    Pooling::GameObjectPool* CreatePool(const std::string& id, int capacity);

    static void Reflect(TypeBuilder<GameObjectClonePoolManager>& t);

protected:
    void Awake() override;

private:
    struct OpenPool {
        Pooling::GameObjectPool* pool;
        Engine::Transform* container;
    };
    // The pool (made with the clamped capacity when missing) and the container.
    static OpenPool Open(const std::string& id, int capacity);
    // The manager, created when missing.
    static GameObjectClonePoolManager* Ensure();
    // Reports an inconsistent state to crash reporting; nothing is thrown.
    static void Report(const std::string& message);
    Pooling::GameObjectPool* FindPool(const std::string& id) const;
    static void Clear(Pooling::GameObjectPool& pool);

    Engine::Handle<Engine::GameObject> _container;
};

}  // namespace Framework
