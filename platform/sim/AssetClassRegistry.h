#pragma once
// AssetClassRegistry: the field tables by which asset files are read. Every asset class
// (and every plain record nested in assets) is registered explicitly under its name, with
// one entry per field: the field's name in the file, its kind and whether it is required.
// An optional field that a file leaves out keeps the value a newly constructed object has.
//
//   registry.RegisterClass<TimersData>("TimersData")
//       .Field("gameDuration", &TimersData::gameDuration)
//       .Field("copNumberCurve", &TimersData::copNumberCurve);
//   registry.RegisterRecord<SpawnPointsData>("SpawnPointsData")
//       .Required("positions", &SpawnPointsData::positions);
//   registry.RegisterClass<PickupDataAmmunition>("PickupDataAmmunition")
//       .Inherits<PickupData>()
//       .Field("ammunitionNumber", &PickupDataAmmunition::ammunitionNumber);
//
// The kind follows from the member's C++ type: FP, int32_t (or an enumeration, written as
// its number), bool, std::string, FPVector2, FPAnimationCurve, AssetLinkT<T> (a link to an
// asset of class T), std::vector<...> of any of these (a list), or a registered record type
// (a nested record). A record type must be registered before a field uses it. Registering a
// name or a type twice, or a field name twice in one class, throws InvalidArgument.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/sim/Asset.h"
#include "platform/sim/AssetRef.h"
#include "platform/sim/Errors.h"
#include "platform/sim/FP.h"
#include "platform/sim/FPAnimationCurve.h"
#include "platform/sim/FPVector2.h"

namespace Lockstep {

enum class AssetFieldKind { FP, Int, Bool, String, FPVector2, Curve, Link, List, Record };

class AssetClassInfo;

// How one value of a field is read (type-erased; the loader works on untyped addresses).
struct AssetFieldCodec {
    AssetFieldKind Kind = AssetFieldKind::FP;
    // "FP", "int", "link to WeaponData", "list of Transform2D", "Transform2D", ...
    std::string TypeName;
    // Int: stores a value already checked to be an int32.
    void (*SetInt)(void* target, int32_t value) = nullptr;
    // Link: whether an asset is of the target class, and where the GUID goes.
    bool (*IsLinkTarget)(const Asset& asset) = nullptr;
    std::string LinkTargetName;
    void (*SetLinkGuid)(void* target, const std::string& guid) = nullptr;
    // List: the element's codec, and the vector's size and element addresses.
    std::shared_ptr<const AssetFieldCodec> Element;
    void (*Resize)(void* list, size_t count) = nullptr;
    void* (*ElementAt)(void* list, size_t index) = nullptr;
    // Record: its field table.
    const AssetClassInfo* Record = nullptr;
};

struct AssetFieldInfo {
    std::string Name;
    AssetFieldKind Kind;
    bool Required;
    std::string TypeName;
};

struct AssetFieldEntry {
    AssetFieldInfo Info;
    AssetFieldCodec Codec;
    // The field's address inside an object of the class the entry belongs to.
    std::function<void*(void* object)> Address;
};

// The field table of one registered class or record.
class AssetClassInfo {
public:
    AssetClassInfo(std::string name, std::type_index type, bool isAsset) : _name(std::move(name)), _type(type), _isAsset(isAsset) {}

    const std::string& Name() const { return _name; }
    std::type_index Type() const { return _type; }
    bool IsAsset() const { return _isAsset; }
    const std::vector<AssetFieldEntry>& Entries() const { return _entries; }
    std::vector<AssetFieldInfo> Fields() const;
    const AssetFieldEntry* FindField(const std::string& name) const;
    // A new object of an asset class, with the values a new asset has.
    std::unique_ptr<Asset> Create() const { return _create(); }
    // The address the field entries of an asset class work on.
    void* ObjectOf(Asset& asset) const { return _objectOf(asset); }

private:
    template <class T>
    friend class AssetClassBuilder;
    friend class AssetClassRegistry;

    void AddEntry(AssetFieldEntry entry);

    std::string _name;
    std::type_index _type;
    bool _isAsset;
    std::function<std::unique_ptr<Asset>()> _create;
    void* (*_objectOf)(Asset& asset) = nullptr;
    std::vector<AssetFieldEntry> _entries;
};

class AssetClassRegistry;

template <class T>
class AssetClassBuilder {
public:
    AssetClassBuilder(AssetClassRegistry& registry, AssetClassInfo& info) : _registry(registry), _info(info) {}

    // A field the file may leave out.
    template <class C, class M>
    AssetClassBuilder& Field(std::string name, M C::*member) {
        return Add(std::move(name), member, false);
    }
    // A field the file must give.
    template <class C, class M>
    AssetClassBuilder& Required(std::string name, M C::*member) {
        return Add(std::move(name), member, true);
    }
    // Copies the fields of a registered base class (they come first in the table).
    template <class Base>
    AssetClassBuilder& Inherits();

private:
    template <class C, class M>
    AssetClassBuilder& Add(std::string name, M C::*member, bool required);

    AssetClassRegistry& _registry;
    AssetClassInfo& _info;
};

class AssetClassRegistry {
public:
    template <class T>
    AssetClassBuilder<T> RegisterClass(std::string name) {
        static_assert(std::is_base_of_v<Asset, T>, "an asset class derives from Asset");
        static_assert(std::is_default_constructible_v<T>, "an asset class has a default constructor");
        AssetClassInfo& info = AddClass(std::move(name), typeid(T), true);
        info._create = [] { return std::unique_ptr<Asset>(new T()); };
        info._objectOf = [](Asset& asset) -> void* { return static_cast<T*>(&asset); };
        return AssetClassBuilder<T>(*this, info);
    }
    template <class R>
    AssetClassBuilder<R> RegisterRecord(std::string name) {
        static_assert(!std::is_base_of_v<Asset, R>, "a record is plain data, not an asset");
        static_assert(std::is_default_constructible_v<R>, "a record has a default constructor");
        return AssetClassBuilder<R>(*this, AddClass(std::move(name), typeid(R), false));
    }

    const AssetClassInfo* FindByName(const std::string& name) const;
    const AssetClassInfo* FindByType(std::type_index type) const;
    // The registered name of a class; "Asset" for the base; the C++ name otherwise.
    std::string NameOf(std::type_index type) const;

    template <class V>
    AssetFieldCodec MakeCodec() const;

private:
    AssetClassInfo& AddClass(std::string name, std::type_index type, bool isAsset);

    std::map<std::string, std::unique_ptr<AssetClassInfo>> _byName;
    std::map<std::type_index, AssetClassInfo*> _byType;
};

namespace detail {

template <class V>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
    using Element = E;
};

template <class V>
struct IsLink : std::false_type {};
template <class T>
struct IsLink<AssetLinkT<T>> : std::true_type {
    using Target = T;
};

}  // namespace detail

template <class V>
AssetFieldCodec AssetClassRegistry::MakeCodec() const {
    AssetFieldCodec codec;
    if constexpr (std::is_same_v<V, FP>) {
        codec.Kind = AssetFieldKind::FP;
        codec.TypeName = "FP";
    } else if constexpr (std::is_same_v<V, bool>) {
        codec.Kind = AssetFieldKind::Bool;
        codec.TypeName = "bool";
    } else if constexpr (std::is_same_v<V, int32_t> || std::is_enum_v<V>) {
        codec.Kind = AssetFieldKind::Int;
        codec.TypeName = "int";
        codec.SetInt = [](void* target, int32_t value) { *static_cast<V*>(target) = static_cast<V>(value); };
    } else if constexpr (std::is_same_v<V, std::string>) {
        codec.Kind = AssetFieldKind::String;
        codec.TypeName = "string";
    } else if constexpr (std::is_same_v<V, FPVector2>) {
        codec.Kind = AssetFieldKind::FPVector2;
        codec.TypeName = "FPVector2";
    } else if constexpr (std::is_same_v<V, FPAnimationCurve>) {
        codec.Kind = AssetFieldKind::Curve;
        codec.TypeName = "curve";
    } else if constexpr (detail::IsLink<V>::value) {
        using Target = typename detail::IsLink<V>::Target;
        codec.Kind = AssetFieldKind::Link;
        codec.LinkTargetName = NameOf(typeid(Target));
        codec.TypeName = "link to " + codec.LinkTargetName;
        codec.IsLinkTarget = [](const Asset& asset) { return dynamic_cast<const Target*>(&asset) != nullptr; };
        codec.SetLinkGuid = [](void* target, const std::string& guid) { static_cast<V*>(target)->Guid = guid; };
    } else if constexpr (detail::IsVector<V>::value) {
        using Element = typename detail::IsVector<V>::Element;
        codec.Kind = AssetFieldKind::List;
        codec.Element = std::make_shared<const AssetFieldCodec>(MakeCodec<Element>());
        codec.TypeName = "list of " + codec.Element->TypeName;
        codec.Resize = [](void* list, size_t count) { static_cast<V*>(list)->resize(count); };
        codec.ElementAt = [](void* list, size_t index) -> void* { return &(*static_cast<V*>(list))[index]; };
    } else {
        static_assert(std::is_class_v<V> && !std::is_base_of_v<Asset, V>, "unsupported asset field type");
        const AssetClassInfo* record = FindByType(typeid(V));
        if (record == nullptr || record->IsAsset()) {
            throw InvalidArgument(std::string("asset field of type ") + typeid(V).name() + " needs a registered record class");
        }
        codec.Kind = AssetFieldKind::Record;
        codec.TypeName = record->Name();
        codec.Record = record;
    }
    return codec;
}

template <class T>
template <class C, class M>
AssetClassBuilder<T>& AssetClassBuilder<T>::Add(std::string name, M C::*member, bool required) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
    AssetFieldEntry entry;
    entry.Codec = _registry.template MakeCodec<M>();
    entry.Info = AssetFieldInfo{std::move(name), entry.Codec.Kind, required, entry.Codec.TypeName};
    entry.Address = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
    _info.AddEntry(std::move(entry));
    return *this;
}

template <class T>
template <class Base>
AssetClassBuilder<T>& AssetClassBuilder<T>::Inherits() {
    static_assert(std::is_base_of_v<Base, T>, "not a base class");
    const AssetClassInfo* base = _registry.FindByType(typeid(Base));
    if (base == nullptr) {
        throw InvalidArgument("class " + _info.Name() + " inherits from a class that is not registered");
    }
    for (const AssetFieldEntry& inherited : base->Entries()) {
        AssetFieldEntry entry = inherited;
        entry.Address = [address = inherited.Address](void* object) -> void* {
            return address(static_cast<Base*>(static_cast<T*>(object)));
        };
        _info.AddEntry(std::move(entry));
    }
    return *this;
}

}  // namespace Lockstep
