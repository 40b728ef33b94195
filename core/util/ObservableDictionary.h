#pragma once
// A hash dictionary that reports its changes to the handlers of CollectionChanged, after
// each change. Each reported entry is a KeyValuePairEventArgs record taken from a small pool
// and reset to the default key and value once the handlers have run, so a handler copies
// Key and Value while it runs.
//
// | Operation                  | Action  | NewItems          | OldItems          |
// |----------------------------|---------|-------------------|-------------------|
// | Add(key, value)            | Add     | [record k, v]     | [absent]          |
// | Set(key, value), new key   | Add     | [record k, v]     | [absent]          |
// | Set(key, value), present   | Replace | [record k, new v] | [record k, old v] |
// | Remove(key), present       | Remove  | [absent]          | [record k, old v] |
// | Clear()                    | Reset   | absent            | absent            |
//
// Both indices are 0 in every report. A key that Add finds present is an ArgumentException
// before anything is reported; Remove of a missing key returns false and reports nothing.
// With no handler the change is made and nothing else happens; a handler that throws lets
// its error through to the caller, after the change. Enumeration (pairs, Keys, Values) is
// in the order keys were first added and fails with InvalidOperationException when the
// dictionary changes during the walk. Meant for one thread at a time.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <utility>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/Dictionary.h"
#include "core/util/INotifyCollectionChanged.h"
#include "core/util/KeyValuePairEventArgs.h"
#include "core/util/NotifyCollectionChangedEventArgs.h"
#include "core/util/Pool.h"
#include "core/util/Registration.h"
#include "core/util/internal/CheckedIterator.h"
#include "core/util/internal/LazySyncRoot.h"
#include "platform/base/Exception.h"
#include "platform/base/Monitor.h"

namespace Framework::Collections {

template <class TKey, class TValue>
class ObservableDictionary : public INotifyCollectionChanged {
public:
    using Entry = typename Dictionary<TKey, TValue>::Entry;
    using LookupKey = typename Dictionary<TKey, TValue>::LookupKey;
    using value_type = Entry;
    using iterator = Internal::CheckedIterator<ObservableDictionary, Entry, const Entry&>;
    using const_iterator = iterator;
    using Record = KeyValuePairEventArgs<TKey, TValue>;

    ObservableDictionary() : _eventArgsPool(2, PoolMode::Automatic) {
        _eventArgsPool.onItemDispose = &ResetEventArgs;
    }
    // Every entry of `dict` in its order, added through Add (nobody is subscribed yet); an
    // absent `dict` gives an empty dictionary.
    explicit ObservableDictionary(const Dictionary<TKey, TValue>* dict) : ObservableDictionary() {
        if (!dict) return;
        for (const auto& [key, value] : *dict) Add(key, value);
    }
    ObservableDictionary(const ObservableDictionary&) = delete;
    ObservableDictionary& operator=(const ObservableDictionary&) = delete;

    CollectionChangedEvent CollectionChanged() override {
        return CollectionChangedEvent(_collectionChanged, CollectionChangedEvent::Adding::Combine);
    }

    // --- Reading --------------------------------------------------------------------------------

    // The value under the key; a missing key is a KeyNotFoundException.
    const TValue& operator[](LookupKey key) const { return _maps.At(key); }
    bool ContainsKey(LookupKey key) const { return _maps.ContainsKey(key); }
    bool TryGetValue(LookupKey key, TValue& value) const { return _maps.TryGetValue(key, value); }
    std::int32_t Count() const { return static_cast<std::int32_t>(_maps.Count()); }
    std::size_t size() const { return _maps.Count(); }
    // Whether the key is present with a value equal to the pair's.
    bool Contains(const Entry& pair) const {
        const TValue* v = _maps.Find(pair.first);
        return v && *v == pair.second;
    }
    // Live views of the keys and of the values, in enumeration order.
    auto Keys() const { return std::views::keys(*this); }
    auto Values() const { return std::views::values(*this); }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _maps.Count()); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }
    // An object to lock on, made on the first request. Nothing here locks on it.
    Base::Monitor& SyncRoot() const { return _syncRoot.Get(); }
    // Not implemented: copies nothing.
    void CopyTo(Array<Entry>&, std::int32_t) const { throw Base::NotImplementedException(); }

    // --- Changing -------------------------------------------------------------------------------

    void Add(TKey key, TValue value) {
        _maps.Add(key, value);
        Changed();
        if (Subscribed()) Report(Action::Add, TakeRecord(std::move(key), std::move(value)), nullptr);
    }
    void Add(const Entry& pair) { Add(pair.first, pair.second); }
    // The indexer write: replaces the value of a present key, else adds the entry.
    void Set(TKey key, TValue value) {
        if (TValue* present = _maps.Find(key)) {
            if (!Subscribed()) {
                *present = std::move(value);
                Changed();
                return;
            }
            // The old value is read into a record before the new one is stored.
            std::shared_ptr<Record> old = TakeRecord(key, *present);
            *present = value;
            Changed();
            Report(Action::Replace, TakeRecord(std::move(key), std::move(value)), std::move(old));
            return;
        }
        Add(std::move(key), std::move(value));
    }
    // Removes the entry; false, and nothing reported, when the key is missing.
    bool Remove(LookupKey key) {
        TValue* present = _maps.Find(key);
        if (!present) return false;
        TValue removed = std::move(*present);
        TKey removedKey(key);
        _maps.Remove(key);
        Changed();
        if (Subscribed()) Report(Action::Remove, nullptr, TakeRecord(std::move(removedKey), std::move(removed)));
        return true;
    }
    // Removes the entry only when its value equals the pair's; else false.
    bool Remove(const Entry& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }
    void Clear() {
        _maps.Clear();
        Changed();
        if (Subscribed()) {
            const NotifyCollectionChangedEventArgs e(Action::Reset);
            _collectionChanged.Raise(Any::Ref(this), e);
        }
    }

    // --- Untyped --------------------------------------------------------------------------------
    // Keys and values are taken as TKey and TValue; another type is an InvalidCastException,
    // an absent key an ArgumentNullException.

    Any UntypedGet(const Any& key) const { return Any(_maps.At(KeyOf(key))); }
    void UntypedSet(const Any& key, const Any& value) { Set(KeyOf(key), value.As<TValue>()); }
    void UntypedAdd(const Any& key, const Any& value) { Add(KeyOf(key), value.As<TValue>()); }
    bool UntypedContains(const Any& key) const { return ContainsKey(KeyOf(key)); }
    void UntypedRemove(const Any& key) { Remove(KeyOf(key)); }
    // Not implemented: copies nothing.
    void UntypedCopyTo(Array<Any>&, std::int32_t) const { throw Base::NotImplementedException(); }
    // Live views of the keys, the values and the entries as Any values.
    auto UntypedKeys() const {
        return std::views::transform(*this, [](const Entry& e) { return Any(e.first); });
    }
    auto UntypedValues() const {
        return std::views::transform(*this, [](const Entry& e) { return Any(e.second); });
    }
    struct UntypedEntry {
        Any Key;
        Any Value;
    };
    auto UntypedEntries() const {
        return std::views::transform(*this, [](const Entry& e) { return UntypedEntry{Any(e.first), Any(e.second)}; });
    }

private:
    friend iterator;
    using Action = NotifyCollectionChangedAction;

    std::uint64_t Version() const { return _version; }
    const Entry& ElementAt(std::size_t i) const { return *(_maps.begin() + static_cast<std::ptrdiff_t>(i)); }

    // A record goes back with the default key and value.
    static void ResetEventArgs(const std::shared_ptr<Record>& record) { record->SetPair(std::pair<TKey, TValue>{}); }

    static TKey KeyOf(const Any& key) {
        if (!key.HasValue()) throw Base::ArgumentNullException("key");
        return key.As<TKey>();
    }
    void Changed() { ++_version; }
    bool Subscribed() const { return _collectionChanged.HasHandlers(); }

    std::shared_ptr<Record> TakeRecord(TKey key, TValue value) {
        std::shared_ptr<Record> record = _eventArgsPool.Get();
        record->SetPair(std::pair<TKey, TValue>(std::move(key), std::move(value)));
        return record;
    }
    // Raises one report and gives its records back to the pool, also when a handler throws.
    void Report(Action action, std::shared_ptr<Record> added, std::shared_ptr<Record> old) {
        struct GiveBack {
            Pool<Record>& pool;
            const std::shared_ptr<Record>& added;
            const std::shared_ptr<Record>& old;
            ~GiveBack() {
                pool.Dispose(added);
                pool.Dispose(old);
            }
        } giveBack{_eventArgsPool, added, old};
        const NotifyCollectionChangedEventArgs e(action, added ? Any(added) : Any(), old ? Any(old) : Any());
        _collectionChanged.Raise(Any::Ref(this), e);
    }

    Pool<Record> _eventArgsPool;
    Dictionary<TKey, TValue> _maps;
    HandlerList<const Any&, const NotifyCollectionChangedEventArgs&> _collectionChanged;
    Internal::LazySyncRoot _syncRoot;
    std::uint64_t _version = 0;
};

}  // namespace Framework::Collections

template <class TKey, class TValue>
struct Framework::TypeDescription<Framework::Collections::ObservableDictionary<TKey, TValue>> {
    using D = Framework::Collections::ObservableDictionary<TKey, TValue>;
    static void Describe(TypeBuilder<D>& b) {
        b.Name("Framework.Collections", "ObservableDictionary`2").template GenericArguments<TKey, TValue>({"TKey", "TValue"});
        // The dictionary, collection and sequence interfaces, as Dictionary<TKey, TValue> has.
        Internal::BuilderAccess::DescribeDictionary(b.Info(), TypeOf<TKey>(), TypeOf<TValue>());
        b.template Implements<Framework::Collections::INotifyCollectionChanged>();
        auto& ops = Internal::BuilderAccess::Ops(b.Info());
        ops.forEachEntry = [](const Any&, const void* self, const TypeOps::EntryVisitor& visit) {
            for (const auto& entry : static_cast<const D*>(self)->UntypedEntries()) visit(entry.Key, entry.Value);
        };
        if constexpr (std::is_same_v<TKey, std::string> || std::is_same_v<TValue, std::string>) {
            ops.forEachEntryInPlace = [](const Any& map, const void* self, const TypeOps::EntryVisitor& visit) {
                for (const auto& entry : *static_cast<const D*>(self))
                    visit(Internal::BoxInPlace<TKey>(entry.first, map), Internal::BoxInPlace<TValue>(entry.second, map));
            };
        }
        ops.setEntry = [](void* self, const Any& key, const Any& value) {
            static_cast<D*>(self)->UntypedSet(key, value);
        };
        ops.count = [](const void* self) { return static_cast<const D*>(self)->size(); };
        ops.removeKey = [](void* self, const Any& key) {
            D& d = *static_cast<D*>(self);
            if (!d.UntypedContains(key)) return false;
            d.UntypedRemove(key);
            return true;
        };
        b.Property("Count", &D::Count);
    }
};
