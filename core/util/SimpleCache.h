#pragma once
// A keyed cache of TransientValue entries. Expired entries are not swept by a timer: they
// leave when a lookup meets them, and through a small cleanup step each time a new key is
// stored: one entry picked at random is removed if it has expired, or, while the cache holds
// more than maxCapacity entries, every expired entry is. maxCapacity is the threshold of that
// sweep, not a bound: live entries are never removed. One thread at a time.
//
//   SimpleCache<std::string, Profile> profiles(16, 100, 600);   // 10-minute lifetime
//   profiles.Put("ada", profile);
//   auto found = profiles.Get("ada");                           // Optional<Profile>

#include <cstddef>
#include <cstdint>
#include <random>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/util/ICache.h"
#include "core/util/TransientValue.h"
#include "platform/base/Clock.h"

namespace Varnok::Cache {

template <class TKey, class TValue>
class SimpleCache : public ICache<TKey, TValue> {
public:
    // expiration: the default lifetime in seconds.
    SimpleCache(std::int32_t initialCapacity, std::int32_t maxCapacity, std::int32_t expiration)
        : _maxCapacity(maxCapacity), _defaultExpiration(expiration) {
        if (initialCapacity > 0) {
            _entries.reserve(static_cast<std::size_t>(initialCapacity));
            _index.reserve(static_cast<std::size_t>(initialCapacity));
        }
    }

    bool TryGet(const TKey& key, TValue& value) override {
        if (const Entry* e = Live(key)) {
            value = e->value.Value();
            return true;
        }
        value = TValue{};
        return false;
    }

    Core::Optional<TValue> Get(const TKey& key) override {
        if (const Entry* e = Live(key)) return Core::Optional<TValue>::FromValue(e->value.Value());
        return Core::Optional<TValue>::Empty();
    }

    void GetAll(const std::vector<TKey>& keys, Framework::Dictionary<TKey, TValue>& values) override {
        for (const TKey& key : keys) {
            Core::Optional<TValue> found = Get(key);
            if (found.HasValue()) values.Set(key, found.Value());
        }
    }

    // A key that is present gets the value and a renewed lifetime, without a cleanup step.
    void Put(const TKey& key, TValue value, std::int32_t expiration) override {
        if (auto at = _index.find(key); at != _index.end()) {
            _entries[at->second].value.Set(std::move(value), expiration);
            return;
        }
        _index.emplace(key, _entries.size());
        _entries.push_back(Entry{key, TransientValue<TValue>(std::move(value), expiration)});
        DoSomeCleanup();
    }
    void Put(const TKey& key, TValue value) override { Put(key, std::move(value), _defaultExpiration); }
    void PutAll(const Framework::Dictionary<TKey, TValue>& values) override {
        for (const auto& [key, value] : values) Put(key, value, _defaultExpiration);
    }

private:
    struct Entry {
        TKey key;
        TransientValue<TValue> value;
    };

    // One generator per pair of key and value types, seeded from the clock on first use and
    // shared by every cache of that pair.
    static std::minstd_rand& rand() {
        static std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(Base::Clock::TickCountMs()));
        return generator;
    }

    // The live entry of the key; an expired one is removed on the way.
    const Entry* Live(const TKey& key) {
        auto at = _index.find(key);
        if (at == _index.end()) return nullptr;
        if (_entries[at->second].value.HasExpired()) {
            Remove(key);
            return nullptr;
        }
        return &_entries[at->second];
    }

    // Swaps the last entry into the removed one's place.
    void Remove(const TKey& key) {
        auto at = _index.find(key);
        if (at == _index.end()) return;
        const std::size_t slot = at->second;
        _index.erase(at);
        if (slot + 1 != _entries.size()) {
            _entries[slot] = std::move(_entries.back());
            _index[_entries[slot].key] = slot;
        }
        _entries.pop_back();
    }

    void DoSomeCleanup() {
        std::vector<TKey> expired;
        if (static_cast<std::int64_t>(_entries.size()) > _maxCapacity) {
            expired.reserve(_entries.size());
            for (const Entry& e : _entries)
                if (e.value.HasExpired()) expired.push_back(e.key);
        } else if (!_entries.empty()) {
            std::uniform_int_distribution<std::size_t> position(0, _entries.size() - 1);
            const Entry& probe = _entries[position(rand())];
            if (probe.value.HasExpired()) expired.push_back(probe.key);
        }
        for (const TKey& key : expired) Remove(key);
    }

    std::vector<Entry> _entries;
    std::unordered_map<TKey, std::size_t> _index;
    std::int32_t _maxCapacity;
    std::int32_t _defaultExpiration;
};

}  // namespace Varnok::Cache
