#pragma once
// The process-wide CacheRegistry, made on first use (room for 30 pairs) and kept for the
// rest of the run.

#include "core/util/CacheRegistry.h"

namespace Varnok::Cache {

class CacheManager {
public:
    static CacheRegistry& Instance();

private:
    CacheManager() = default;
};

}  // namespace Varnok::Cache
