#pragma once
// KindTraits<K>: what the generic pool operations need to know of an entity kind: its type
// id, capacity, typed reference, and where its pool and header sit in the entity store.
// EntityIterator<K>: the by-value walk over the live entities of one kind (ActorIterator and
// its siblings).

#include <cstdint>

#include "sim/state/Entities.h"

namespace Match {

template <class K>
struct KindTraits;

#define MATCH_KIND_TRAITS(Kind, TypeId, Cap)                                             \
    template <>                                                                          \
    struct KindTraits<Match::Kind> {                                                     \
        static constexpr EntityTypes Type = EntityTypes::Kind;                           \
        static constexpr int32_t Capacity = Cap;                                         \
        static constexpr const char* Name = #Kind;                                       \
        using Ref = EntityRef##Kind;                                                     \
        static auto& Pool(_entities_& store) { return store._##Kind; }            \
        static EntityCollectionHeader& Header(_entities_& store) { return store.Kind##Header; } \
    };
MATCH_ENTITY_KINDS(MATCH_KIND_TRAITS)
#undef MATCH_KIND_TRAITS

// The filter of a walk: live and not pending, and not culled when excludeCulled.
constexpr EntityFlags WalkFilter(bool excludeCulled) {
    const EntityFlags filter = EntityFlags::Active | EntityFlags::DestroyPending;
    return excludeCulled ? filter | EntityFlags::Culled : filter;
}

// Walks a kind's used list from the newest entity, yielding the entities whose flags AND
// _filter equal Active (see WalkFilter). Current is null before the first Next and after
// the last. An entity created during the walk is put at the head of the list, behind the
// cursor, so the walk does not see it.
template <class K>
struct EntityIterator {
    int32_t _index = -1;
    _entities_* _ptr = nullptr;
    EntityFlags _filter = WalkFilter(false);
    K* Current = nullptr;

    bool Next() {
        Current = _ptr != nullptr ? Step(*_ptr, _index, _filter) : nullptr;
        return Current != nullptr;
    }

    // One step of a walk from the slot `index` of the kind's used list: the first entity the
    // filter passes, with `index` moved past it; null with `index` -1 at the list's end.
    static K* Step(_entities_& store, int32_t& index, EntityFlags filter) {
        K* pool = KindTraits<K>::Pool(store);
        while (index != -1) {
            K* slot = &pool[index];
            index = slot->_entity._next;
            if ((slot->_entity._flags & filter) == EntityFlags::Active) {
                return slot;
            }
        }
        return nullptr;
    }
};

#define MATCH_KIND_ITERATOR(Kind, TypeId, Cap) using Kind##Iterator = EntityIterator<Match::Kind>;
MATCH_ENTITY_KINDS(MATCH_KIND_ITERATOR)
#undef MATCH_KIND_ITERATOR

}  // namespace Match
