#pragma once
// The entry point callers use to reach a named expiring cache.
//
//   auto& scores = CacheHelper::Get<std::string, int>("GetScores_" + board, 60);

#include <string>

#include "framework/util/TempCache.h"

namespace Framework {

class CacheHelper {
public:
    // TempCache<TKey, TValue>::Get(name, expiration).
    template <class TKey, class TValue>
    static TempCache<TKey, TValue>& Get(const std::string& name, int expiration) {
        return TempCache<TKey, TValue>::Get(name, expiration);
    }
};

}  // namespace Framework
