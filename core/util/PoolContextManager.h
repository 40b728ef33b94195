#pragma once
// Named manual pools inside numbered contexts, so that a whole set of pooled objects (the
// elements of a window, say) can be released at once and handed out again by a later
// context; and named managers, one of which is current.
//
//   PoolContextManager::ActivateContextManager("ui");
//   auto manager = PoolContextManager::CurrentContextManager();
//   manager->ActivateContext(1);
//   auto e = PoolContextManager::GetObject<Element>("Shop", [] { return Any(std::make_shared<Element>()); });
//   manager->ReleaseContext(1);   // every object of context 1 is free again ...
//   manager->ActivateContext(2);  // ... and context 2 hands the same objects out
//
// The managers, and the pools of every context, are recycled through pools of their own:
// a manager released by DeactivateContextManager waits for the next ActivateContextManager
// of any name, and the pools of a released manager wait for the next context that needs a
// pool of their item type. Misuse raises InvalidOperationException with a fixed message;
// nothing is logged. Main thread only: nothing is locked.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/util/Any.h"
#include "core/util/Dictionary.h"
#include "core/util/IPool.h"
#include "core/util/Pool.h"
#include "core/util/Registration.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"

namespace Framework {

namespace Internal {
class PoolContextState;
}

class PoolContextManager {
public:
    // Makes an object for the static GetObject when its pool has none free.
    using CreateNewObjectDelegate = std::function<Any()>;
    using PoolDictionary = Dictionary<std::string, std::shared_ptr<IPool>>;

    PoolContextManager() = default;
    PoolContextManager(const PoolContextManager&) = delete;
    PoolContextManager& operator=(const PoolContextManager&) = delete;

    // --- The managers --------------------------------------------------------------------------

    // Recycles managers: automatic, 2 made up front; its hand-back hook resets a manager.
    static Pool<PoolContextManager>& ContextManagerPool();
    // One manual pool of pools per pool type (the type of a Pool of T), made on first need.
    static Dictionary<const TypeInfo*, std::shared_ptr<Pool<IPool>>>& PoolsMap();
    // The named managers.
    static Dictionary<std::string, std::shared_ptr<PoolContextManager>>& ContextManagerMap();

    // Makes the manager of that name current, taking one from ContextManagerPool and
    // registering it under the name when there is none.
    static void ActivateContextManager(const std::string& name);
    // Unregisters the manager of that name (no longer current if it was) and hands it back
    // to ContextManagerPool, which resets it. Nothing happens for an unknown name.
    static void DeactivateContextManager(std::string_view name);
    static std::shared_ptr<PoolContextManager> GetContextManager(std::string_view name);
    static std::shared_ptr<PoolContextManager> CurrentContextManager();
    // A current manager exists and is active.
    static bool HasCurrentActiveContext();

    // With an active current manager: a free object of the current context's pool of that
    // name, else one made by `del` (nullptr when it makes no T), pooled and handed out at
    // once. Without one: `del`'s object when it is a T, else nullptr; nothing is pooled.
    template <class T>
    static std::shared_ptr<T> GetObject(std::string_view poolName, const CreateNewObjectDelegate& del);
    // Hands an object back to the current manager's context (FlagObjectFree); false, and
    // nothing changed, without an active current manager.
    template <class T>
    static bool FreeObject(std::string_view poolName, const std::shared_ptr<T>& obj);

    // --- The contexts of one manager ----------------------------------------------------------

    // Makes `contextId` current with the pools of the most recently released context (or
    // none); a dictionary already stored under the id is replaced.
    void ActivateContext(std::int32_t contextId);
    // No current context (id -1); the context keeps its pools.
    void DeactivateContext();
    // Keeps the context's pools for reuse, every object in them free again. Nothing happens
    // for an unknown id; the current id and the active flag stay as they are.
    void ReleaseContext(std::int32_t contextId);
    bool IsActive() const { return _isActive; }
    std::int32_t CurrentContext() const { return _currentContext; }

    // A free object of the current context's pool of T under that name, else nullptr.
    template <class T>
    std::shared_ptr<T> GetObject(std::string_view poolName);
    // Puts an object, owned and free, into the current context's pool of T under that name
    // (made when missing). Without a current context: InvalidOperationException.
    template <class T>
    void AddObject(std::string_view poolName, const std::shared_ptr<T>& obj);
    // Hands an object back to the current context's pool of T under that name. Without a
    // current context, or when the context has no such pool: InvalidOperationException.
    template <class T>
    void FlagObjectFree(std::string_view poolName, const std::shared_ptr<T>& obj);

    static void Reflect(TypeBuilder<PoolContextManager>& t) {
        t.Name("Framework", "PoolContextManager");
        t.Property("IsActive", &PoolContextManager::IsActive);
        t.Method("ActivateContext", &PoolContextManager::ActivateContext, {"contextId"})
            .Method("DeactivateContext", &PoolContextManager::DeactivateContext)
            .Method("ReleaseContext", &PoolContextManager::ReleaseContext, {"contextId"});
    }

private:
    friend class Internal::PoolContextState;

    // Releases every pool of every context (kept ones first) and forgets the contexts.
    void ResetManager();
    static void ReleasePool(const std::shared_ptr<IPool>& pool);
    // The pool dictionary of the current context; a current id without a context is a
    // KeyNotFoundException.
    PoolDictionary& CurrentPools();
    template <class T>
    std::shared_ptr<Pool<T>> FindPool(std::string_view poolName);
    template <class T>
    static std::shared_ptr<Pool<T>> MakePool();
    // "Failed to pool item {0}, no current context".
    template <class T>
    static Base::InvalidOperationException NoContext(const std::shared_ptr<T>& obj);
    template <class T>
    static std::string TextOf(const std::shared_ptr<T>& obj) {
        return obj ? Any(obj).ToString() : std::string();
    }

    std::vector<std::shared_ptr<PoolDictionary>> _availableContext;
    Dictionary<std::int32_t, std::shared_ptr<PoolDictionary>> _contexts;
    std::int32_t _currentContext = 0;
    bool _isActive = false;
};

template <class T>
std::shared_ptr<T> PoolContextManager::GetObject(std::string_view poolName, const CreateNewObjectDelegate& del) {
    std::shared_ptr<PoolContextManager> manager = CurrentContextManager();
    const bool pooling = manager && manager->IsActive();
    if (pooling) {
        if (auto found = manager->GetObject<T>(poolName)) return found;
    }
    const Any made = del ? del() : Any();
    if (!made.Is<T>()) return nullptr;
    std::shared_ptr<T> object = made.AsShared<T>();
    if (!pooling) return object;
    manager->AddObject<T>(poolName, object);
    return manager->GetObject<T>(poolName);
}

template <class T>
bool PoolContextManager::FreeObject(std::string_view poolName, const std::shared_ptr<T>& obj) {
    std::shared_ptr<PoolContextManager> manager = CurrentContextManager();
    if (!manager || !manager->IsActive()) return false;
    manager->FlagObjectFree<T>(poolName, obj);
    return true;
}

template <class T>
std::shared_ptr<T> PoolContextManager::GetObject(std::string_view poolName) {
    if (_currentContext < 0) return nullptr;
    std::shared_ptr<Pool<T>> pool = FindPool<T>(poolName);
    return pool ? pool->Get() : nullptr;
}

template <class T>
void PoolContextManager::AddObject(std::string_view poolName, const std::shared_ptr<T>& obj) {
    if (_currentContext < 0) throw NoContext(obj);
    std::shared_ptr<Pool<T>> pool = FindPool<T>(poolName);
    if (!pool) {
        pool = MakePool<T>();
        // Replaces a pool of another item type stored under the same name.
        CurrentPools().Set(std::string(poolName), pool);
    }
    pool->Put(obj);
}

template <class T>
void PoolContextManager::FlagObjectFree(std::string_view poolName, const std::shared_ptr<T>& obj) {
    if (_currentContext < 0) throw NoContext(obj);
    std::shared_ptr<Pool<T>> pool = FindPool<T>(poolName);
    if (!pool) {
        throw Base::InvalidOperationException(
            Base::Format("Pool item {0}, is not associated to pool {1}", {TextOf(obj), std::string(poolName)}));
    }
    pool->Dispose(obj);
}

template <class T>
std::shared_ptr<Pool<T>> PoolContextManager::FindPool(std::string_view poolName) {
    const std::shared_ptr<IPool>* stored = CurrentPools().Find(poolName);
    // A pool of another item type under the same name counts as missing.
    return stored ? std::dynamic_pointer_cast<Pool<T>>(*stored) : nullptr;
}

template <class T>
std::shared_ptr<Pool<T>> PoolContextManager::MakePool() {
    auto& map = PoolsMap();
    const TypeInfo* poolType = TypeOf<Pool<T>>();
    std::shared_ptr<Pool<IPool>>* poolsOfType = map.Find(poolType);
    if (!poolsOfType) {
        map.Add(poolType, std::make_shared<Pool<IPool>>(0, PoolMode::Manual));
        poolsOfType = map.Find(poolType);
    }
    std::shared_ptr<IPool> pool = (*poolsOfType)->Get();
    if (!pool) {
        (*poolsOfType)->Put(std::make_shared<Pool<T>>(0, PoolMode::Manual));
        pool = (*poolsOfType)->Get();
    }
    return std::static_pointer_cast<Pool<T>>(pool);
}

template <class T>
Base::InvalidOperationException PoolContextManager::NoContext(const std::shared_ptr<T>& obj) {
    return Base::InvalidOperationException(
        Base::Format("Failed to pool item {0}, no current context", {TextOf(obj)}));
}

}  // namespace Framework
