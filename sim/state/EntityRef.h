#pragma once
// Entity references: how records name an entity. EntityRef names any kind (slot index,
// version, type); the typed references (EntityRefActor and its siblings) name one kind and
// hold only index and version. A reference matches a slot only while the slot's version is
// the reference's, so a reference kept past a destruction never resolves again. None (all
// zero) never resolves, since every slot's version is at least 1.

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/sim/BitStream.h"
#include "platform/sim/EntityId.h"
#include "platform/sim/Errors.h"
#include "sim/state/EntityTypes.h"

namespace Match {

struct EntityRef {
    int32_t _index = 0;
    int32_t _version = 0;
    EntityTypes _type = EntityTypes::None;

    static const EntityRef None;

    constexpr EntityTypes Type() const { return _type; }
    constexpr int32_t Index() const { return _index; }

    // ((17 x 31 + index) x 31 + version) x 31 + type, wrapping 32-bit: None hashes to 506447.
    constexpr int32_t GetHashCode() const {
        uint32_t h = 17u;
        h = h * 31u + static_cast<uint32_t>(_index);
        h = h * 31u + static_cast<uint32_t>(_version);
        h = h * 31u + static_cast<uint32_t>(_type);
        return static_cast<int32_t>(h);
    }

    // Index, version, type, 32 bits each.
    void Serialize(Lockstep::BitStream& stream) {
        stream.Serialize(_index);
        stream.Serialize(_version);
        int32_t type = static_cast<int32_t>(_type);
        stream.Serialize(type);
        _type = static_cast<EntityTypes>(type);
    }

    // The same entity as the physics and navigation name it.
    constexpr Lockstep::EntityId ToEntityId() const { return {_index, _version, static_cast<int32_t>(_type)}; }
    static constexpr EntityRef FromEntityId(Lockstep::EntityId id) {
        return {id.Index, id.Version, static_cast<EntityTypes>(id.Type)};
    }

    friend constexpr bool operator==(const EntityRef&, const EntityRef&) = default;
};

inline constexpr EntityRef EntityRef::None{};

static_assert(std::has_unique_object_representations_v<EntityRef>);
static_assert(EntityRef::None.GetHashCode() == 506447);

namespace detail {

// The name and hash prime of each kind's typed reference.
constexpr const char* TypedRefName(EntityTypes kind) {
    switch (kind) {
#define MATCH_TYPED_REF_NAME(Kind, Id, Capacity) \
    case EntityTypes::Kind:                      \
        return "EntityRef" #Kind;
        MATCH_ENTITY_KINDS(MATCH_TYPED_REF_NAME)
#undef MATCH_TYPED_REF_NAME
        case EntityTypes::None:
            break;
    }
    return "EntityRef";
}

constexpr int32_t TypedRefPrime(EntityTypes kind) {
    constexpr int32_t primes[] = {0, 37, 41, 43, 47, 53, 59, 61, 67, 71, 73, 79};
    return primes[static_cast<int32_t>(kind)];
}

[[noreturn]] void ThrowTypedRefCast(const char* target, EntityTypes actual);

}  // namespace detail

// The typed reference of kind K.
template <EntityTypes K>
struct EntityRefT {
    static constexpr EntityTypes Kind = K;
    static constexpr const char* Name = detail::TypedRefName(K);

    int32_t _index = 0;
    int32_t _version = 0;

    static const EntityRefT None;

    constexpr EntityRefT() = default;
    constexpr EntityRefT(int32_t index, int32_t version) : _index(index), _version(version) {}
    // Type 0 gives None, type K copies index and version; any other type throws InvalidCast
    // ("entity_ref can't be converted to EntityRefActor, it has type Door").
    explicit EntityRefT(const EntityRef& ref) {
        if (ref._type == EntityTypes::None) {
            return;
        }
        if (ref._type != K) {
            detail::ThrowTypedRefCast(Name, ref._type);
        }
        _index = ref._index;
        _version = ref._version;
    }

    constexpr int32_t Index() const { return _index; }
    constexpr operator EntityRef() const { return {_index, _version, K}; }

    // p x 961 + 31 x index + version, wrapping 32-bit, with p the kind's prime.
    constexpr int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(detail::TypedRefPrime(K)) * 961u +
                                    31u * static_cast<uint32_t>(_index) + static_cast<uint32_t>(_version));
    }

    // Index, version, 32 bits each.
    void Serialize(Lockstep::BitStream& stream) {
        stream.Serialize(_index);
        stream.Serialize(_version);
    }

    friend constexpr bool operator==(const EntityRefT&, const EntityRefT&) = default;
};

template <EntityTypes K>
inline constexpr EntityRefT<K> EntityRefT<K>::None{};

#define MATCH_TYPED_REF_ALIAS(Kind, Id, Capacity) using EntityRef##Kind = EntityRefT<EntityTypes::Kind>;
MATCH_ENTITY_KINDS(MATCH_TYPED_REF_ALIAS)
#undef MATCH_TYPED_REF_ALIAS

static_assert(std::has_unique_object_representations_v<EntityRefActor>);

}  // namespace Match
