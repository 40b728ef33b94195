#pragma once
// A read-only view over a dictionary: the wrapped dictionary is held by reference (not
// copied, not owned), so the view shows every later change of it; the caller keeps it
// alive while the view is used. Every changing operation raises NotSupportedException
// "This dictionary is read-only".

#include <cstdint>
#include <memory>
#include <ranges>

#include "core/util/Array.h"
#include "core/util/Dictionary.h"
#include "core/util/Registration.h"
#include "platform/base/Exception.h"

namespace Varnok::Core {

template <class TKey, class TValue>
class ReadOnlyDictionary {
public:
    using Wrapped = Framework::Dictionary<TKey, TValue>;
    using Entry = typename Wrapped::Entry;
    using LookupKey = typename Wrapped::LookupKey;

    // A view of a new empty dictionary of its own: empty for good.
    ReadOnlyDictionary() : _own(std::make_shared<const Wrapped>()), _dictionary(_own.get()) {}
    explicit ReadOnlyDictionary(const Wrapped& dictionary) : _dictionary(&dictionary) {}

    // The wrapped dictionary's value for the key (a missing key fails as it fails:
    // KeyNotFoundException).
    const TValue& operator[](LookupKey key) const { return _dictionary->At(key); }
    auto Keys() const { return std::views::keys(*_dictionary); }
    auto Values() const { return std::views::values(*_dictionary); }
    bool ContainsKey(LookupKey key) const { return _dictionary->ContainsKey(key); }
    bool TryGetValue(LookupKey key, TValue& value) const { return _dictionary->TryGetValue(key, value); }
    std::int32_t Count() const { return static_cast<std::int32_t>(_dictionary->Count()); }
    bool IsReadOnly() const { return true; }
    // Whether the key is present with a value equal to the pair's.
    bool Contains(const Entry& pair) const {
        const TValue* v = _dictionary->Find(pair.first);
        return v && *v == pair.second;
    }
    // Copies the entries, in order, into `array` from `arrayIndex` on; the array must have
    // room for all of them.
    void CopyTo(Framework::Array<Entry>& array, std::int32_t arrayIndex) const {
        if (arrayIndex < 0 || static_cast<std::size_t>(arrayIndex) > array.Length())
            throw Base::ArgumentOutOfRangeException("arrayIndex");
        if (array.Length() - static_cast<std::size_t>(arrayIndex) < _dictionary->Count())
            throw Base::ArgumentException(
                "Destination array is not long enough to copy all the items in the collection. Check array index and "
                "length.");
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        for (const Entry& e : *_dictionary) array[i++] = e;
    }
    auto begin() const { return _dictionary->begin(); }
    auto end() const { return _dictionary->end(); }

    // Refused: the dictionary is read-only.
    void Set(const TKey&, const TValue&) { Refuse(); }
    void Add(const TKey&, const TValue&) { Refuse(); }
    void Add(const Entry&) { Refuse(); }
    bool Remove(LookupKey) { Refuse(); }
    bool Remove(const Entry&) { Refuse(); }
    void Clear() { Refuse(); }

    static void Reflect(Framework::TypeBuilder<ReadOnlyDictionary>& t) {
        t.Name("Varnok.Core", "ReadOnlyDictionary`2").template GenericArguments<TKey, TValue>({"TKey", "TValue"});
        t.Property("Count", &ReadOnlyDictionary::Count);
    }

private:
    [[noreturn]] static void Refuse() { throw Base::NotSupportedException("This dictionary is read-only"); }

    std::shared_ptr<const Wrapped> _own;
    const Wrapped* _dictionary;
};

}  // namespace Varnok::Core
