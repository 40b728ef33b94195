#pragma once
// BiDictionnary: a two-way dictionary. _forward maps a T1 to its T2 and _reverse the T2 back
// to its T1; Add and both Removes keep them in step (_forward holds (a, b) exactly when
// _reverse holds (b, a)). Forward and Reverse read and write by key through an Indexer over
// one direction; writing through an Indexer sets that direction only, as a caller that
// mends one side on purpose expects.
//
// A key already present (a in _forward or b in _reverse) makes Add throw
// std::invalid_argument with neither direction changed; a missing key makes a read or a
// Remove throw std::out_of_range. Both are programming errors: callers that may meet an
// unknown key ask Contains first. When T1 and T2 are one type the reverse Remove is not
// offered (the two would be the same call). Enumeration is in key order.

#include <map>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Game {

template <class T1, class T2>
class BiDictionnary {
public:
    template <class K, class V>
    class Indexer {
    public:
        explicit Indexer(std::map<K, V>& dictionary) : _dictionary(&dictionary) {}

        // The value of the key; std::out_of_range when the key is missing.
        const V& operator[](const K& key) const {
            const auto found = _dictionary->find(key);
            if (found == _dictionary->end()) throw std::out_of_range("BiDictionnary: the key is not present");
            return found->second;
        }
        // Sets the value in this direction only.
        void Set(const K& key, V value) { (*_dictionary)[key] = std::move(value); }
        bool Contains(const K& key) const { return _dictionary->find(key) != _dictionary->end(); }

    private:
        std::map<K, V>* _dictionary;
    };

    BiDictionnary() = default;
    // The indexers point into this object, so it is neither copied nor moved.
    BiDictionnary(const BiDictionnary&) = delete;
    BiDictionnary& operator=(const BiDictionnary&) = delete;

    Indexer<T1, T2>& Forward() { return _forwardIndexer; }
    const Indexer<T1, T2>& Forward() const { return _forwardIndexer; }
    Indexer<T2, T1>& Reverse() { return _reverseIndexer; }
    const Indexer<T2, T1>& Reverse() const { return _reverseIndexer; }

    void Add(const T1& a, const T2& b) {
        if (_forward.find(a) != _forward.end() || _reverse.find(b) != _reverse.end())
            throw std::invalid_argument("BiDictionnary: an item with the same key has already been added");
        _forward.emplace(a, b);
        _reverse.emplace(b, a);
    }
    void Remove(const T1& a) {
        const T2 b = _forwardIndexer[a];
        _forward.erase(a);
        _reverse.erase(b);
    }
    template <class U = T2>
        requires(!std::is_same_v<T1, U>)
    void Remove(const U& b) {
        const T1 a = _reverseIndexer[b];
        _reverse.erase(b);
        _forward.erase(a);
    }

    // The pairs (a, b) of _forward.
    const std::map<T1, T2>& GetEnumerator() const { return _forward; }
    auto begin() const { return _forward.begin(); }
    auto end() const { return _forward.end(); }
    // The pairs (b, a) of _reverse.
    const std::map<T2, T1>& GetValueEnumerator() const { return _reverse; }
    int Count() const { return static_cast<int>(_forward.size()); }

private:
    std::map<T1, T2> _forward;
    std::map<T2, T1> _reverse;
    Indexer<T1, T2> _forwardIndexer{_forward};
    Indexer<T2, T1> _reverseIndexer{_reverse};
};

}  // namespace Game
