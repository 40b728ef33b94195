#pragma once
// The platform's ordinary hash dictionary: lookup by hashed key, enumeration in the order
// the keys were first added (a removal keeps the order of the others). Configuration trees,
// typed dictionaries read from them and the registry's Dictionary<K, V> are of this type.

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/Exception.h"

namespace Framework {

namespace Internal {
// Hashing that lets std::string keys be looked up by string_view without a copy.
template <class K>
struct DictionaryHash : std::hash<K> {};
template <>
struct DictionaryHash<std::string> {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
template <class K>
struct DictionaryEq : std::equal_to<K> {};
template <>
struct DictionaryEq<std::string> : std::equal_to<> {};

template <class K>
using LookupKey = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, const K&>;
}  // namespace Internal

template <class K, class V>
class Dictionary {
public:
    using Entry = std::pair<K, V>;
    using LookupKey = Internal::LookupKey<K>;

    Dictionary() = default;
    Dictionary(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Add(e.first, e.second);
    }
    // A copy holds the entries; the room a Clear kept stays with the original.
    Dictionary(const Dictionary& other) : _entries(other._entries), _index(other._index) {}
    Dictionary& operator=(const Dictionary& other) {
        if (this != &other) {
            _entries = other._entries;
            _index = other._index;
        }
        return *this;
    }
    Dictionary(Dictionary&&) noexcept = default;
    Dictionary& operator=(Dictionary&&) noexcept = default;

    std::size_t Count() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    bool ContainsKey(LookupKey key) const { return _index.find(key) != _index.end(); }

    V* Find(LookupKey key) {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    const V* Find(LookupKey key) const {
        auto it = _index.find(key);
        return it == _index.end() ? nullptr : &_entries[it->second].second;
    }
    bool TryGetValue(LookupKey key, V& out) const {
        const V* v = Find(key);
        if (!v) return false;
        out = *v;
        return true;
    }
    // The value under the key; a missing key is a KeyNotFoundException.
    const V& At(LookupKey key) const {
        const V* v = Find(key);
        if (!v) throw Base::KeyNotFoundException();
        return *v;
    }
    V& At(LookupKey key) {
        V* v = Find(key);
        if (!v) throw Base::KeyNotFoundException();
        return *v;
    }

    // Adds a new key; a key that is present is an ArgumentException.
    void Add(K key, V value) {
        if (ContainsKey(key)) throw Base::ArgumentException("An item with the same key has already been added.");
        Append(std::move(key), std::move(value));
    }
    // Adds the key or replaces its value.
    void Set(K key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        Append(std::move(key), std::move(value));
    }
    // The value under the key, added with the default value when missing.
    V& operator[](const K& key) {
        if (V* v = Find(key)) return *v;
        Append(key, V{});
        return _entries.back().second;
    }

    bool Remove(LookupKey key) {
        auto it = _index.find(key);
        if (it == _index.end()) return false;
        const std::size_t at = it->second;
        _index.erase(it);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < _entries.size(); ++i) _index[_entries[i].first] = i;
        return true;
    }
    // The index's room is kept for the keys added next, so that filling a cleared dictionary
    // again with keys as long as before allocates nothing for its index.
    void Clear() {
        _entries.clear();
        while (!_index.empty()) _spareKeys.push_back(_index.extract(_index.begin()));
    }

    auto begin() const { return _entries.cbegin(); }
    auto end() const { return _entries.cend(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }

private:
    using Index = std::unordered_map<K, std::size_t, Internal::DictionaryHash<K>, Internal::DictionaryEq<K>>;

    void Append(K key, V value) {
        if (_spareKeys.empty()) {
            _index.emplace(key, _entries.size());
        } else {
            typename Index::node_type spare = std::move(_spareKeys.back());
            _spareKeys.pop_back();
            spare.key() = key;
            spare.mapped() = _entries.size();
            _index.insert(std::move(spare));
        }
        _entries.emplace_back(std::move(key), std::move(value));
    }

    std::vector<Entry> _entries;
    Index _index;
    // The index's entries a Clear took out, for the next keys.
    std::vector<typename Index::node_type> _spareKeys;
};

}  // namespace Framework
