#include "core/util/PoolContextManager.h"

#include "core/util/TypeRegistry.h"
#include "core/util/internal/PoolContextState.h"

namespace Framework {

namespace Internal {

PoolContextState::PoolContextState()
    : contextManagerPool([] { return std::make_shared<PoolContextManager>(); }, 2, PoolMode::Automatic) {
    // A manager coming back is reset.
    contextManagerPool.onItemDispose = [](const std::shared_ptr<PoolContextManager>& manager) {
        manager->ResetManager();
    };
}

}  // namespace Internal

namespace {

Internal::PoolContextState& SharedPoolContextState() { return *Internal::PoolContextState::Instance(); }

}  // namespace

Pool<PoolContextManager>& PoolContextManager::ContextManagerPool() { return SharedPoolContextState().contextManagerPool; }

Dictionary<const TypeInfo*, std::shared_ptr<Pool<IPool>>>& PoolContextManager::PoolsMap() { return SharedPoolContextState().poolsMap; }

Dictionary<std::string, std::shared_ptr<PoolContextManager>>& PoolContextManager::ContextManagerMap() {
    return SharedPoolContextState().contextManagerMap;
}

void PoolContextManager::ActivateContextManager(const std::string& name) {
    Internal::PoolContextState& state = SharedPoolContextState();
    std::shared_ptr<PoolContextManager>* found = state.contextManagerMap.Find(name);
    if (!found) {
        state.contextManagerMap.Add(name, state.contextManagerPool.Get());
        found = state.contextManagerMap.Find(name);
    }
    state.currentContextManager = *found;
}

void PoolContextManager::DeactivateContextManager(std::string_view name) {
    Internal::PoolContextState& state = SharedPoolContextState();
    const std::shared_ptr<PoolContextManager>* found = state.contextManagerMap.Find(name);
    if (!found) return;
    const std::shared_ptr<PoolContextManager> manager = *found;
    if (state.currentContextManager == manager) state.currentContextManager = nullptr;
    state.contextManagerMap.Remove(name);
    state.contextManagerPool.Dispose(manager);
}

std::shared_ptr<PoolContextManager> PoolContextManager::GetContextManager(std::string_view name) {
    const std::shared_ptr<PoolContextManager>* found = SharedPoolContextState().contextManagerMap.Find(name);
    return found ? *found : nullptr;
}

std::shared_ptr<PoolContextManager> PoolContextManager::CurrentContextManager() {
    return SharedPoolContextState().currentContextManager;
}

bool PoolContextManager::HasCurrentActiveContext() {
    const std::shared_ptr<PoolContextManager>& current = SharedPoolContextState().currentContextManager;
    return current && current->IsActive();
}

void PoolContextManager::ActivateContext(std::int32_t contextId) {
    std::shared_ptr<PoolDictionary> pools;
    if (!_availableContext.empty()) {
        pools = std::move(_availableContext.back());
        _availableContext.pop_back();
    } else {
        pools = std::make_shared<PoolDictionary>();
    }
    _contexts.Set(contextId, std::move(pools));
    _isActive = true;
    _currentContext = contextId;
}

void PoolContextManager::DeactivateContext() {
    _isActive = false;
    _currentContext = -1;
}

void PoolContextManager::ReleaseContext(std::int32_t contextId) {
    const std::shared_ptr<PoolDictionary>* found = _contexts.Find(contextId);
    if (!found) return;
    const std::shared_ptr<PoolDictionary> pools = *found;
    _contexts.Remove(contextId);
    _availableContext.push_back(pools);
    for (const auto& [name, pool] : *pools) pool->Reset();
}

void PoolContextManager::ResetManager() {
    for (const auto& pools : _availableContext) {
        for (const auto& [name, pool] : *pools) ReleasePool(pool);
    }
    for (const auto& [id, pools] : _contexts) {
        for (const auto& [name, pool] : *pools) ReleasePool(pool);
    }
    _availableContext.clear();
    _contexts.Clear();
}

void PoolContextManager::ReleasePool(const std::shared_ptr<IPool>& pool) {
    if (!pool) return;
    pool->Clear();
    const IPool& p = *pool;
    const TypeInfo* poolType = TypeRegistry::Instance().Find(typeid(p));
    if (!poolType) return;
    if (std::shared_ptr<Pool<IPool>>* poolsOfType = SharedPoolContextState().poolsMap.Find(poolType)) (*poolsOfType)->Dispose(pool);
}

PoolContextManager::PoolDictionary& PoolContextManager::CurrentPools() {
    std::shared_ptr<PoolDictionary>* pools = _contexts.Find(_currentContext);
    if (!pools) throw Base::KeyNotFoundException();
    return **pools;
}

}  // namespace Framework
