#pragma once
// The one implementation behind DictionaryNotReleased and DictionaryNotReleasedV2: two
// public parallel lists of keys and values in insertion order, searched linearly with the
// types' own equality. There is no hashing and no clearing; callers may read the lists by
// index and remove from both themselves.

#include <functional>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/ListNotReleased.h"
#include "core/internal/TextForm.h"
#include "platform/base/Exception.h"

namespace Framework::Internal {

// What the dictionary needs of its two kinds of list.
template <class T>
ListNotReleased<T> MakeList(int capacity, ListNotReleased<T>*) {
    return ListNotReleased<T>(capacity);
}
template <class T>
std::vector<T> MakeList(int capacity, std::vector<T>*) {
    if (capacity < 0) throw Base::ArgumentOutOfRangeException("capacity");
    std::vector<T> list;
    list.reserve(static_cast<std::size_t>(capacity));
    return list;
}

template <class T>
int ListCount(const ListNotReleased<T>& list) {
    return list.size;
}
template <class T>
int ListCount(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

// Appending keeps the buffer-keeping list's storage: count one more slot, then write it.
template <class T, class U>
void ListAppend(ListNotReleased<T>& list, U&& item) {
    list.ReserveOne();
    list[list.size - 1] = std::forward<U>(item);
}
template <class T, class U>
void ListAppend(std::vector<T>& list, U&& item) {
    list.push_back(std::forward<U>(item));
}

template <class T>
void ListRemoveAt(ListNotReleased<T>& list, int index) {
    list.RemoveAt(index);
}
template <class T>
void ListRemoveAt(std::vector<T>& list, int index) {
    list.erase(list.begin() + index);
}

template <class KEY_TYPE, class VALUE_TYPE, template <class...> class LIST>
class LinearDictionary {
public:
    using KeyList = LIST<KEY_TYPE>;
    using ValueList = LIST<VALUE_TYPE>;

    // Entry i is keys[i] with values[i].
    KeyList keys;
    ValueList values;

    explicit LinearDictionary(int capacity = 32)
        : keys(MakeList(capacity, static_cast<KeyList*>(nullptr))),
          values(MakeList(capacity, static_cast<ValueList*>(nullptr))) {}

    int Count() const { return ListCount(keys); }

    // The value of the key; an absent key is an error ("Key 5 doesn't exist").
    const VALUE_TYPE& operator[](const KEY_TYPE& key) const {
        const int i = IndexOfKey(key);
        if (i < 0) throw Base::Exception("Key " + MessageText(key) + " doesn't exist");
        return values[i];
    }

    // Replaces the value of an equal key in place, else appends the pair.
    void Set(const KEY_TYPE& key, VALUE_TYPE value) {
        const int i = IndexOfKey(key);
        if (i >= 0) {
            values[i] = std::move(value);
        } else {
            AddImpl(key, std::move(value));
        }
    }

    // Appends the pair; a present key is an argument error and changes nothing.
    void Add(const KEY_TYPE& key, VALUE_TYPE value) {
        if (IndexOfKey(key) >= 0) {
            throw Base::ArgumentException("Key " + MessageText(key) + " is already present in the dictionary", "key");
        }
        AddImpl(key, std::move(value));
    }

    bool ContainsKey(const KEY_TYPE& key) const { return IndexOfKey(key) >= 0; }

    bool ContainsValue(const VALUE_TYPE& value) const {
        for (int i = 0; i < Count(); ++i) {
            if (_valueComparer(values[i], value)) return true;
        }
        return false;
    }

    // The value of the key and true; else the value type's default and false.
    bool TryGetValue(const KEY_TYPE& key, VALUE_TYPE& value) const {
        const int i = IndexOfKey(key);
        if (i < 0) {
            value = VALUE_TYPE{};
            return false;
        }
        value = values[i];
        return true;
    }

    // Removes the entry from both lists; the entries after it move one place forward.
    void Remove(const KEY_TYPE& key) {
        const int i = IndexOfKey(key);
        if (i < 0) return;
        ListRemoveAt(keys, i);
        ListRemoveAt(values, i);
    }

    // Walks the live lists by index: entries appended meanwhile are visited; removing the
    // current or an earlier entry skips the one that moved into the current position.
    class DictionaryNotReleaseEnumerator {
    public:
        explicit DictionaryNotReleaseEnumerator(const LinearDictionary* dictionary) : _originalDic(dictionary) {}

        bool MoveNext() {
            CheckUsable();
            ++_currentIndex;
            return _currentIndex < _originalDic->Count();
        }

        // The key and value at the current position, read now.
        std::pair<KEY_TYPE, VALUE_TYPE> Current() const {
            CheckUsable();
            if (_currentIndex < 0 || _currentIndex >= _originalDic->Count()) {
                throw Base::InvalidOperationException("The enumerator is not on an entry.");
            }
            return {_originalDic->keys[_currentIndex], _originalDic->values[_currentIndex]};
        }

        // Back to before the first entry.
        void Reset() { _currentIndex = -1; }
        // Lets the dictionary go; the enumerator cannot be used afterwards.
        void Dispose() { _originalDic = nullptr; }

    private:
        int _currentIndex = -1;
        const LinearDictionary* _originalDic;

        void CheckUsable() const {
            if (_originalDic == nullptr) throw Base::InvalidOperationException("The enumerator was disposed.");
        }
    };

    DictionaryNotReleaseEnumerator GetEnumerator() const { return DictionaryNotReleaseEnumerator(this); }

    // Range-for over key and value pairs (copies, so the body may change the dictionary).
    class Iterator {
    public:
        using value_type = std::pair<KEY_TYPE, VALUE_TYPE>;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const LinearDictionary* dictionary) : _dictionary(dictionary) {}

        value_type operator*() const { return {_dictionary->keys[_index], _dictionary->values[_index]}; }
        Iterator& operator++() {
            ++_index;
            return *this;
        }
        void operator++(int) { ++_index; }
        bool operator==(std::default_sentinel_t) const { return _index >= _dictionary->Count(); }

    private:
        const LinearDictionary* _dictionary = nullptr;
        int _index = 0;
    };

    Iterator begin() const { return Iterator(this); }
    std::default_sentinel_t end() const { return std::default_sentinel; }

private:
    std::equal_to<KEY_TYPE> _keyComparer;
    std::equal_to<VALUE_TYPE> _valueComparer;

    int IndexOfKey(const KEY_TYPE& key) const {
        for (int i = 0; i < Count(); ++i) {
            if (_keyComparer(keys[i], key)) return i;
        }
        return -1;
    }

    void AddImpl(const KEY_TYPE& key, VALUE_TYPE value) {
        ListAppend(keys, key);
        ListAppend(values, std::move(value));
    }
};

}  // namespace Framework::Internal
