#pragma once
// One instance per type, all sharing a base type, looked up by the type named at the call:
//
//   InstanceRegistry<IPackable> caches;
//   caches.Set<ScoreCache>(std::make_shared<ScoreCache>());
//   caches.Get<ScoreCache>();             // Optional of the instance
//   caches.Get<IPackable>();              // absent: the key is the type given at the call
//
// The key of an entry is the type given at the call (never the object's run-time type);
// a stored object may be null (GetOrMake stores a null result). One thread at a time.

#include <cstdint>
#include <memory>
#include <type_traits>

#include "core/util/Any.h"
#include "core/util/Dictionary.h"
#include "core/util/Optional.h"
#include "core/util/ReadOnlyDictionary.h"
#include "core/util/Registration.h"
#include "core/util/Supplier.h"
#include "platform/base/Exception.h"

namespace Varnok::Core {

template <class TBase>
class InstanceRegistry {
    static_assert(std::is_polymorphic_v<TBase>, "the base type of an InstanceRegistry is an interface or a class");

public:
    using Map = Framework::Dictionary<const Framework::TypeInfo*, std::shared_ptr<TBase>>;

    InstanceRegistry() = default;

    // The number of registered types.
    std::int32_t Count() const { return static_cast<std::int32_t>(_registry.Count()); }

    // Registers `obj` under T, replacing an earlier entry; nullptr removes T's entry.
    template <class T>
        requires std::is_base_of_v<TBase, T>
    void Set(std::shared_ptr<T> obj) {
        Store(Framework::TypeOf<T>(), std::shared_ptr<TBase>(std::move(obj)));
    }
    // The object registered under T (absent for none and for a registered null). An object
    // stored under T that is not a T (through SetDynamic) is an InvalidCastException.
    template <class T>
        requires std::is_base_of_v<TBase, T>
    Optional<std::shared_ptr<T>> Get() const {
        const std::shared_ptr<TBase>* stored = _registry.Find(Framework::TypeOf<T>());
        if (!stored) return Optional<std::shared_ptr<T>>::Empty();
        return Optional<std::shared_ptr<T>>::FromValue(As<T>(*stored));
    }
    // The object registered under T (null when null is stored) without calling the
    // supplier; otherwise the supplier's result, registered under T (a null result too).
    template <class T>
        requires std::is_base_of_v<TBase, T>
    std::shared_ptr<T> GetOrMake(const SupplierFunc<std::shared_ptr<T>>& supplier) {
        const Framework::TypeInfo* key = Framework::TypeOf<T>();
        if (const std::shared_ptr<TBase>* stored = _registry.Find(key)) return As<T>(*stored);
        std::shared_ptr<T> made = supplier();
        _registry.Add(key, made);
        return made;
    }

    // As Set, with the key type given explicitly and the object of any type (for the core
    // library's own packing). An object that is not a TBase is an InvalidCastException and
    // changes nothing.
    void SetDynamic(const Framework::TypeInfo* type, const Framework::Any& obj) {
        std::shared_ptr<TBase> object = obj.HasValue() ? obj.AsShared<TBase>() : nullptr;
        Store(type, std::move(object));
    }
    // A read-only view of the entries, by key type (for the core library's own packing).
    ReadOnlyDictionary<const Framework::TypeInfo*, std::shared_ptr<TBase>> AsDict() const {
        return ReadOnlyDictionary<const Framework::TypeInfo*, std::shared_ptr<TBase>>(_registry);
    }

    static void Reflect(Framework::TypeBuilder<InstanceRegistry>& t) {
        t.Name("Varnok.Core", "InstanceRegistry`1").template GenericArguments<TBase>({"TBase"});
        t.Property("Count", &InstanceRegistry::Count);
    }

private:
    void Store(const Framework::TypeInfo* type, std::shared_ptr<TBase> object) {
        if (!object) {
            _registry.Remove(type);
            return;
        }
        _registry.Set(type, std::move(object));
    }
    template <class T>
    static std::shared_ptr<T> As(const std::shared_ptr<TBase>& stored) {
        if (!stored) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(stored);
        if (!typed) throw Base::InvalidCastException();
        return typed;
    }

    Map _registry;
};

}  // namespace Varnok::Core
