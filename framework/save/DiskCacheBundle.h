#pragma once
// A save bundle of disk caches: at most one PackableLruCache per element type, packed as a
// map from the cache type's full name ("Varnok.Cache.PackableLruCache`1[[...]]") to the
// cache's own packed form, in the order the caches were registered.
//
//   DiskCacheBundle bundle;
//   bundle.GetOrMake<Score>().Set("best", score);
//   bytes = bundle.ToBytes();
//   DiskCacheBundle restored;
//   restored.RegisterCacheType<Score>();      // the cache types this bundle may make
//   restored.UnpackFromMessage(reader);
//
// Unpacking makes only the cache types registered with the bundle (RegisterCacheType, or
// GetOrMake of that element type): the message names the type of each entry, and a name
// the bundle does not know fails the unpacking with an ArgumentException and creates
// nothing for it; the entries read before it stay. An entry replaces a cache already
// registered for its type. MessagePack failures reach the caller.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/util/InstanceRegistry.h"
#include "core/util/Optional.h"
#include "core/util/PackableLruCache.h"
#include "framework/save/SaveBundle.h"

namespace Framework::Save {

class DiskCacheBundle final : public SaveBundle {
public:
    template <class T>
    using Cache = Varnok::Cache::PackableLruCache<T>;

    DiskCacheBundle() = default;

    // The cache of T, made empty (capacity 50) and registered when there is none.
    template <class T>
    std::shared_ptr<Cache<T>> GetOrMake() {
        RegisterCacheType<T>();
        return _registry.GetOrMake<Cache<T>>([] { return Make<T>(); });
    }
    // The registered cache of T, if any.
    template <class T>
    Varnok::Core::Optional<std::shared_ptr<Cache<T>>> Get() const {
        return _registry.Get<Cache<T>>();
    }
    // Lets unpacking make caches of T (again: no change).
    template <class T>
    void RegisterCacheType() {
        const std::string& name = TypeOf<Cache<T>>()->FullName();
        for (const KnownType& known : _knownTypes)
            if (known.name == name) return;
        _knownTypes.push_back({name, [this](Varnok::Serialization::MessagePackReader& reader) {
                                   std::shared_ptr<Cache<T>> cache = Make<T>();
                                   cache->UnpackFromMessage(reader);
                                   _registry.Set<Cache<T>>(std::move(cache));
                               }});
    }
    std::int32_t Count() const { return _registry.Count(); }

    void PackToMessage(Varnok::Serialization::MessagePackWriter& writer,
                       const Varnok::Serialization::PackingOptions& options) const override;
    void UnpackFromMessage(Varnok::Serialization::MessagePackReader& reader) override;

private:
    // Reads one cache of the type from the reader and registers it.
    using Unpacker = std::function<void(Varnok::Serialization::MessagePackReader&)>;
    struct KnownType {
        std::string name;
        Unpacker unpack;
    };

    template <class T>
    static std::shared_ptr<Cache<T>> Make() {
        return std::make_shared<Cache<T>>();
    }

    Varnok::Core::InstanceRegistry<Varnok::Serialization::IPackable> _registry;
    std::vector<KnownType> _knownTypes;
};

}  // namespace Framework::Save
