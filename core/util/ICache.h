#pragma once
// A keyed cache whose entries expire. Lifetimes are in seconds.

#include <cstdint>
#include <vector>

#include "core/util/Dictionary.h"
#include "core/util/Optional.h"

namespace Varnok::Cache {

template <class TKey, class TValue>
class ICache {
public:
    virtual ~ICache() = default;

    // The value of a live entry; false (and the default value) otherwise.
    virtual bool TryGet(const TKey& key, TValue& value) = 0;
    // The value of a live entry; a null value and a missing or expired entry give the empty
    // Optional.
    virtual Core::Optional<TValue> Get(const TKey& key) = 0;
    // Sets values[key] for every key with a live entry, in the order of `keys`.
    virtual void GetAll(const std::vector<TKey>& keys, Framework::Dictionary<TKey, TValue>& values) = 0;
    virtual void Put(const TKey& key, TValue value, std::int32_t expiration) = 0;
    // With the cache's default lifetime.
    virtual void Put(const TKey& key, TValue value) = 0;
    // Every pair with the cache's default lifetime.
    virtual void PutAll(const Framework::Dictionary<TKey, TValue>& values) = 0;
};

}  // namespace Varnok::Cache
