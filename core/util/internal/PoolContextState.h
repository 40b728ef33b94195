#pragma once
// The class-wide state of PoolContextManager, held in one lazily made instance: the pool of
// managers, the pools of pools by pool type, the named managers and the current one.

#include <memory>
#include <string>

#include "core/LazySingleton.h"
#include "core/util/Dictionary.h"
#include "core/util/Pool.h"
#include "core/util/PoolContextManager.h"

namespace Framework::Internal {

class PoolContextState : public LazySingleton<PoolContextState> {
public:
    PoolContextState();

    Pool<PoolContextManager> contextManagerPool;
    Dictionary<const TypeInfo*, std::shared_ptr<Pool<IPool>>> poolsMap;
    Dictionary<std::string, std::shared_ptr<PoolContextManager>> contextManagerMap;
    std::shared_ptr<PoolContextManager> currentContextManager;
};

}  // namespace Framework::Internal
