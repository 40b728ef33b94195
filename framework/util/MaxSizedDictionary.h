#pragma once
// An insertion-ordered key-value table kept in order of last use: writes, and reads while
// refreshOnGet is set, move the entry to the end. The table never drops entries: the entry
// count given at construction is only the lists' first capacity.
//
//   MaxSizedDictionary<std::string, int> d;
//   d.Put("a", 1); d.Put("b", 2); d.Put("c", 3);
//   d.Get("a");                  // 1; the keys are now b, c, a
//
// Main thread only; nothing is locked.

#include <type_traits>
#include <utility>
#include <vector>

#include "core/DictionaryNotReleasedV2.h"
#include "core/internal/ReferenceLike.h"

namespace Framework {

template <class TKey, class TValue>
class MaxSizedDictionary {
public:
    // The lists' first capacity.
    int maxEntryCount = 100;
    // Whether reads move the entry read to the end.
    bool refreshOnGet = true;

    MaxSizedDictionary() : content(100) {}
    MaxSizedDictionary(int maxEntryCount, bool refreshOnGet)
        : maxEntryCount(maxEntryCount), refreshOnGet(refreshOnGet), content(maxEntryCount) {}

    // The keys in order, as a new array.
    std::vector<TKey> Keys() const { return content.keys; }
    int Count() const { return content.Count(); }

    // The value (the default when the key is not present), read through the refreshing read.
    TValue Get(const TKey& key) {
        TValue value{};
        TryGet(key, value);
        return value;
    }
    bool TryGet(const TKey& key, TValue& value) {
        const int i = IndexOf(key);
        if (i < 0) {
            value = TValue{};
            return false;
        }
        value = ReadAt(i, key);
        return true;
    }
    // The key of the first entry whose value is present and equal to `value` (that entry is
    // read through the refreshing read); the default when none.
    TKey GetFirstKey(const TValue& value) {
        for (int i = 0; i < Count(); ++i) {
            const TValue& stored = content.values[i];
            if (!Internal::IsAbsent(stored) && stored == value) {
                TKey key = content.keys[i];
                ReadAt(i, key);
                return key;
            }
        }
        return TKey{};
    }

    // Stores the value and makes the entry the last one.
    void Put(const TKey& key, TValue val) {
        const int i = IndexOf(key);
        if (i >= 0 && i != Count() - 1) RemoveAt(i);
        content.Set(key, std::move(val));
    }
    // Each pair in the dictionary's order.
    template <class Pairs>
    void PutAll(const Pairs& values) {
        for (const auto& [key, value] : values) Put(key, value);
    }

    // Bulk reads; every hit is read through the refreshing read. With `keysNotFound`: for
    // each requested key in order, the equal entry's value is added (under the stored key in
    // a dictionary); keys with no entry go to keysNotFound.
    template <class Keys>
    void GetAll(const Keys& keys, std::vector<TValue>& values, std::vector<TKey>& keysNotFound) {
        for (const TKey& key : keys) {
            const int i = IndexOf(key);
            if (i < 0) {
                keysNotFound.push_back(key);
            } else {
                values.push_back(ReadAt(i, key));
            }
        }
    }
    template <class Keys, class Map>
        requires(!std::is_same_v<Map, std::vector<TValue>>)
    void GetAll(const Keys& keys, Map& values, std::vector<TKey>& keysNotFound) {
        for (const TKey& key : keys) {
            const int i = IndexOf(key);
            if (i < 0) {
                keysNotFound.push_back(key);
            } else {
                TKey stored = content.keys[i];
                values[stored] = ReadAt(i, key);
            }
        }
    }
    // Without `keysNotFound`: the entries in their order before the read, each once for
    // every requested key equal to it (moving entries to the end meanwhile does not make an
    // entry be met twice).
    template <class Keys, class Map>
        requires(!std::is_same_v<Map, std::vector<TValue>>)
    void GetAll(const Keys& keys, Map& values) {
        ForEachHit(keys, [&](const TKey& stored, TValue value) { values[stored] = std::move(value); });
    }
    template <class Keys>
    void GetAll(const Keys& keys, std::vector<TValue>& values) {
        ForEachHit(keys, [&](const TKey&, TValue value) { values.push_back(std::move(value)); });
    }

private:
    DictionaryNotReleasedV2<TKey, TValue> content;

    int IndexOf(const TKey& key) const {
        if (Internal::IsAbsent(key)) return -1;
        for (int i = 0; i < Count(); ++i)
            if (key == content.keys[i]) return i;
        return -1;
    }

    void RemoveAt(int i) {
        content.keys.erase(content.keys.begin() + i);
        content.values.erase(content.values.begin() + i);
    }

    // The refreshing read: the value at the index, the entry moved to the end (under the key
    // the caller asked with, equal to the stored one) unless it is last or refreshing is off.
    TValue ReadAt(int i, const TKey& askedKey) {
        TValue value = content.values[i];
        if (refreshOnGet && i != Count() - 1) {
            RemoveAt(i);
            content.keys.push_back(askedKey);
            content.values.push_back(value);
        }
        return value;
    }

    template <class Keys, class Add>
    void ForEachHit(const Keys& keys, Add&& add) {
        const std::vector<TKey> before = content.keys;
        for (const TKey& stored : before) {
            for (const TKey& key : keys) {
                if (Internal::IsAbsent(key) || !(key == stored)) continue;
                const int i = IndexOf(stored);
                add(stored, ReadAt(i, key));
            }
        }
    }
};

}  // namespace Framework
