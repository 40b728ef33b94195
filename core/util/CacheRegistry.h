#pragma once
// One shared cache per pair of key and value types: the first caller of a pair makes a
// SimpleCache with its parameters, and every later caller of the pair gets that same cache
// (their parameters are ignored). One thread at a time.
//
//   auto names = CacheManager::Instance().Get<int, std::string>(16, 100, 600);

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>

#include "core/util/ICache.h"
#include "core/util/Registration.h"
#include "core/util/SimpleCache.h"

namespace Varnok::Cache {

class CacheRegistry {
public:
    explicit CacheRegistry(std::int32_t initialCapacity) {
        if (initialCapacity > 0) _caches.reserve(static_cast<std::size_t>(initialCapacity));
    }

    // The pair's cache (null when null was registered), or a new SimpleCache with these
    // parameters when the pair has none yet.
    template <class TKey, class TValue>
    std::shared_ptr<ICache<TKey, TValue>> Get(std::int32_t initialCapacity, std::int32_t maxCapacity,
                                              std::int32_t expiration) {
        const Pair pair = PairOf<TKey, TValue>();
        if (auto found = _caches.find(pair); found != _caches.end())
            return std::static_pointer_cast<ICache<TKey, TValue>>(found->second);
        auto made = std::make_shared<SimpleCache<TKey, TValue>>(initialCapacity, maxCapacity, expiration);
        _caches.emplace(pair, made);
        return made;
    }

    // Registers the cache for the pair, replacing an earlier one; null makes later Get calls
    // of the pair answer null.
    template <class TKey, class TValue>
    void Set(std::shared_ptr<ICache<TKey, TValue>> cache) {
        _caches[PairOf<TKey, TValue>()] = std::move(cache);
    }

private:
    using Pair = std::pair<const Framework::TypeInfo*, const Framework::TypeInfo*>;
    struct PairHash {
        std::size_t operator()(const Pair& p) const noexcept {
            const std::size_t a = std::hash<const void*>{}(p.first);
            return a ^ (std::hash<const void*>{}(p.second) + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2));
        }
    };

    template <class TKey, class TValue>
    static Pair PairOf() {
        return Pair(Framework::TypeOf<TKey>(), Framework::TypeOf<TValue>());
    }

    std::unordered_map<Pair, std::shared_ptr<void>, PairHash> _caches;
};

}  // namespace Varnok::Cache
