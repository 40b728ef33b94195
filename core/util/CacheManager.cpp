#include "core/util/CacheManager.h"

namespace Varnok::Cache {

CacheRegistry& CacheManager::Instance() {
    static CacheRegistry Registry(30);
    return Registry;
}

}  // namespace Varnok::Cache
