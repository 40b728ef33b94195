#pragma once
// A list that reports its changes to the handlers of CollectionChanged, after each change:
//
//   ObservableList<std::string> tutorials;
//   tutorials.CollectionChanged().Add([](const Any& sender, const NotifyCollectionChangedEventArgs& e) { ... });
//   tutorials.Add("intro");   // Add, NewItems [intro], NewStartingIndex 0 (its position)
//
// | Operation         | Action  | NewItems  | OldItems  | NewStartingIndex    |
// |-------------------|---------|-----------|-----------|---------------------|
// | Add(item)         | Add     | [item]    | absent    | the item's position |
// | Insert(i, item)   | Add     | [item]    | absent    | i                   |
// | RemoveAt(i)       | Remove  | [absent]  | [removed] | 0                   |
// | Remove(item)      | Remove  | [absent]  | [removed] | 0 (nothing when not found) |
// | Set(i, value)     | Replace | [value]   | [replaced]| i                   |
// | Clear()           | Reset   | absent    | absent    | 0                   |
//
// OldStartingIndex is always 0. With no handler the change is made and nothing else
// happens; a handler that throws lets its error through to the caller, after the change.
// Enumerating a list that changes during the walk fails with InvalidOperationException.
// The untyped operations take and give values as Any (see the registry); the list is
// meant for one thread at a time.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/HandlerList.h"
#include "core/util/Any.h"
#include "core/util/Array.h"
#include "core/util/INotifyCollectionChanged.h"
#include "core/util/NotifyCollectionChangedEventArgs.h"
#include "core/util/Registration.h"
#include "core/util/internal/CheckedIterator.h"
#include "core/util/internal/LazySyncRoot.h"
#include "platform/base/Exception.h"
#include "platform/base/Format.h"
#include "platform/base/Monitor.h"

namespace Framework::Collections {

template <class T>
class ObservableList : public INotifyCollectionChanged {
public:
    using value_type = T;
    using const_reference = typename std::vector<T>::const_reference;
    using iterator = Internal::CheckedIterator<ObservableList, T, const_reference>;
    using const_iterator = iterator;

    ObservableList() = default;
    // Room for `capacity` elements; a negative capacity is an ArgumentException.
    explicit ObservableList(std::int32_t capacity) {
        if (capacity < 0) throw Base::ArgumentException("Capacity cannot be inferior to zero", "capacity");
        _objects.reserve(static_cast<std::size_t>(capacity));
    }
    // The elements of `collection` in order, added through Add (nobody is subscribed yet).
    template <std::ranges::input_range R>
        requires std::convertible_to<std::ranges::range_reference_t<const R&>, T>
    explicit ObservableList(const R& collection) {
        for (auto&& item : collection) Add(T(item));
    }
    ObservableList(std::initializer_list<T> items) {
        for (const T& item : items) Add(item);
    }
    ObservableList(const ObservableList&) = delete;
    ObservableList& operator=(const ObservableList&) = delete;

    CollectionChangedEvent CollectionChanged() override {
        return CollectionChangedEvent(_collectionChanged, CollectionChangedEvent::Adding::Combine);
    }

    // --- Reading --------------------------------------------------------------------------------

    // The element at `index`; outside the list an ArgumentOutOfRangeException.
    const_reference operator[](std::int32_t index) const { return _objects[Checked(index)]; }
    std::int32_t Count() const { return static_cast<std::int32_t>(_objects.size()); }
    std::size_t size() const { return _objects.size(); }
    // The position of the first element equal to `item`, -1 when none.
    std::int32_t IndexOf(const T& item) const {
        const auto it = std::find(_objects.begin(), _objects.end(), item);
        return it == _objects.end() ? -1 : static_cast<std::int32_t>(it - _objects.begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }
    // Writes the elements one by one into `array` from position `index` on.
    void CopyTo(Array<T>& array, std::int32_t index) const {
        if (index < 0) throw Base::ArgumentOutOfRangeException("arrayIndex");
        for (std::size_t i = 0; i < _objects.size(); ++i) array[static_cast<std::size_t>(index) + i] = _objects[i];
    }
    iterator begin() const { return iterator(this, 0); }
    iterator end() const { return iterator(this, _objects.size()); }
    bool IsReadOnly() const { return false; }
    bool IsFixedSize() const { return false; }
    bool IsSynchronized() const { return false; }
    // An object to lock on, made on the first request (one object for concurrent first
    // requests). Nothing in the list locks on it.
    Base::Monitor& SyncRoot() const { return _syncRoot.Get(); }

    // --- Changing -------------------------------------------------------------------------------

    void Add(T item) {
        _objects.push_back(std::move(item));
        Changed();
        if (Subscribed()) Raise(NotifyCollectionChangedEventArgs(Action::Add, Box(_objects.back()), Count() - 1));
    }
    // Inserts at `index` (0 to Count); else an ArgumentOutOfRangeException.
    void Insert(std::int32_t index, T item) {
        if (index < 0 || index > Count()) throw Base::ArgumentOutOfRangeException("index");
        _objects.insert(_objects.begin() + index, std::move(item));
        Changed();
        if (Subscribed()) {
            Raise(NotifyCollectionChangedEventArgs(Action::Add, Box(_objects[static_cast<std::size_t>(index)]), index));
        }
    }
    void RemoveAt(std::int32_t index) {
        const std::size_t at = Checked(index);
        T removed = std::move(_objects[at]);
        _objects.erase(_objects.begin() + index);
        Changed();
        if (Subscribed()) Raise(NotifyCollectionChangedEventArgs(Action::Remove, Any(), Box(removed)));
    }
    // Removes the first element equal to `item`; false, and nothing reported, when none is.
    bool Remove(const T& item) {
        const std::int32_t index = IndexOf(item);
        if (index < 0) return false;
        RemoveAt(index);
        return true;
    }
    // The indexer write: stores `value` at `index`, reporting the new and the replaced value.
    void Set(std::int32_t index, T value) {
        const std::size_t at = Checked(index);
        T replaced = std::exchange(_objects[at], std::move(value));
        Changed();
        if (Subscribed()) {
            Raise(NotifyCollectionChangedEventArgs(Action::Replace, Box(_objects[at]), Box(replaced), index));
        }
    }
    void Clear() {
        _objects.clear();
        Changed();
        if (Subscribed()) Raise(NotifyCollectionChangedEventArgs(Action::Reset));
    }

    // --- Untyped --------------------------------------------------------------------------------

    // The element as an Any (objects referenced, values copied).
    Any UntypedGet(std::int32_t index) const { return Box(_objects[Checked(index)]); }
    // The typed operations for a value that is a T; another value is an ArgumentException
    // "Failed to cast to {0}" with T's full name, naming "value".
    void UntypedSet(std::int32_t index, const Any& value) { Set(index, CastOrThrow(value)); }
    // Adds the value; returns its position (the new count minus 1).
    std::int32_t UntypedAdd(const Any& value) {
        Add(CastOrThrow(value));
        return Count() - 1;
    }
    void UntypedInsert(std::int32_t index, const Any& value) { Insert(index, CastOrThrow(value)); }
    // A value that is not a T (nor absent, for an element type that can be absent) is not
    // found: false, -1, nothing removed.
    bool UntypedContains(const Any& value) const {
        const std::optional<T> v = TryCast(value);
        return v && Contains(*v);
    }
    std::int32_t UntypedIndexOf(const Any& value) const {
        const std::optional<T> v = TryCast(value);
        return v ? IndexOf(*v) : -1;
    }
    void UntypedRemove(const Any& value) {
        if (const std::optional<T> v = TryCast(value)) Remove(*v);
    }
    void UntypedCopyTo(Array<Any>& array, std::int32_t index) const {
        if (index < 0) throw Base::ArgumentOutOfRangeException("arrayIndex");
        for (std::size_t i = 0; i < _objects.size(); ++i) array[static_cast<std::size_t>(index) + i] = Box(_objects[i]);
    }
    // The elements as Any values, in order (a live view; it fails as enumeration does when
    // the list changes during a walk).
    auto UntypedItems() const {
        return std::views::transform(*this, [](const_reference item) { return Box(item); });
    }

private:
    friend iterator;
    using Action = NotifyCollectionChangedAction;

    // Element types that can hold nothing take an absent value as their empty value.
    static constexpr bool kNullable = Framework::Internal::IsSharedPtr<T>::value || std::is_pointer_v<T> ||
                                      Framework::Internal::IsOptional<T>::value || std::is_same_v<T, Any>;

    std::uint64_t Version() const { return _version; }
    const_reference ElementAt(std::size_t i) const { return _objects[i]; }

    std::size_t Checked(std::int32_t index) const {
        if (index < 0 || index >= Count()) throw Base::ArgumentOutOfRangeException("index");
        return static_cast<std::size_t>(index);
    }
    void Changed() { ++_version; }
    bool Subscribed() const { return _collectionChanged.HasHandlers(); }
    void Raise(const NotifyCollectionChangedEventArgs& e) { _collectionChanged.Raise(Any::Ref(this), e); }

    static Any Box(const_reference item) {
        if constexpr (std::is_same_v<T, bool>) {
            return Any(static_cast<bool>(item));
        } else {
            return Any(item);
        }
    }
    static std::optional<T> TryCast(const Any& value) {
        if (!value.HasValue()) {
            if constexpr (kNullable) return T{};
            return std::nullopt;
        }
        if (!value.Is<T>()) return std::nullopt;
        return value.As<T>();
    }
    static T CastOrThrow(const Any& value) {
        if (std::optional<T> v = TryCast(value)) return std::move(*v);
        throw Base::ArgumentException(Base::Format("Failed to cast to {0}", {TypeOf<T>()->FullName()}), "value");
    }

    std::vector<T> _objects;
    Internal::LazySyncRoot _syncRoot;
    HandlerList<const Any&, const NotifyCollectionChangedEventArgs&> _collectionChanged;
    std::uint64_t _version = 0;
};

}  // namespace Framework::Collections

template <class T>
struct Framework::TypeDescription<Framework::Collections::ObservableList<T>> {
    using L = Framework::Collections::ObservableList<T>;
    static void Describe(TypeBuilder<L>& b) {
        b.Name("Framework.Collections", "ObservableList`1").template GenericArguments<T>();
        // The list, collection and sequence interfaces, typed and untyped, as List<T> has.
        Internal::BuilderAccess::DescribeCollection(b.Info(), TypeOf<T>(), true);
        b.template Implements<Framework::Collections::INotifyCollectionChanged>();
        auto& ops = Internal::BuilderAccess::Ops(b.Info());
        ops.length = [](const void* self) { return static_cast<const L*>(self)->size(); };
        ops.getItem = [](const Any&, const void* self, std::size_t i) -> Any {
            const L& l = *static_cast<const L*>(self);
            if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
            return l.UntypedGet(static_cast<std::int32_t>(i));
        };
        ops.setItem = [](void* self, std::size_t i, const Any& value) {
            L& l = *static_cast<L*>(self);
            if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
            l.UntypedSet(static_cast<std::int32_t>(i), value);
        };
        ops.removeAt = [](void* self, std::size_t i) {
            L& l = *static_cast<L*>(self);
            if (i >= l.size()) throw Base::ArgumentOutOfRangeException("index");
            l.RemoveAt(static_cast<std::int32_t>(i));
        };
        b.Property("Count", &L::Count);
        b.Method("Add", &L::UntypedAdd, {"value"});
    }
};
