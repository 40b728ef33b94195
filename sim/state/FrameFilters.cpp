/*
 * Walks several entity kinds as one sequence, keeping the whole position in the iterator: the kind
 * in _type and the place in that kind's used list in _index. A FrameFilters method starts the
 * iterator at the first kind, and each Next resumes from the stored kind, moving on to the next
 * kind when one runs out. The kinds are a template list, so their order is fixed at compile time.
 */
#include "sim/state/FrameFilters.h"

#include <tuple>

#include "sim/state/Frame.h"

namespace Match {
namespace {

template <class K>
int32_t Head(_entities_& store) {
    return KindTraits<K>::Header(store).UsedPtr;
}

// Walks the kinds Ks in order for an iterator with _entities, _index, _type and Current;
// `fill` sets the iterator's component pointers from the record.
template <class It, class Fill, class... Ks>
struct MultiKindWalk;

template <class It, class Fill, class K, class... Rest>
struct MultiKindWalk<It, Fill, K, Rest...> {
    static bool Next(It& it, Fill& fill) {
        // Kinds before the current one fail this test and are passed over, which is how a new call
        // finds its place again.
        if (it._type == static_cast<int32_t>(KindTraits<K>::Type)) {
            if (K* record = EntityIterator<K>::Step(*it._entities, it._index, it._filter)) {
                it.Current = &record->_entity;
                fill(record);
                return true;
            }
            if constexpr (sizeof...(Rest) > 0) {
                using NextKind = std::tuple_element_t<0, std::tuple<Rest...>>;
                // Type and index have to move together, as the index means a slot of the current
                // kind's pool. The recursion below then matches at once, so empty kinds are
                // crossed within a single call.
                it._type = static_cast<int32_t>(KindTraits<NextKind>::Type);
                it._index = Head<NextKind>(*it._entities);
            } else {
                it._type = -1;
            }
        }
        if constexpr (sizeof...(Rest) > 0) {
            return MultiKindWalk<It, Fill, Rest...>::Next(it, fill);
        } else {
            return false;
        }
    }
};

// K must be the first kind of the iterator's WalkNext list, because the walk only goes forward and
// would skip any kind listed before K. The store must exist, as its list head is read here.
template <class K, class It>
void Start(It& it, _entities_* store, bool excludeCulled) {
    it._entities = store;
    it._filter = WalkFilter(excludeCulled);
    it._type = static_cast<int32_t>(KindTraits<K>::Type);
    it._index = Head<K>(*store);
}

template <class It, class... Ks, class Fill>
bool WalkNext(It& it, Fill fill) {
    // A default-constructed iterator has no store and ends at once, and a finished one stays
    // finished. Only Current is cleared at the end; the component pointers keep their last values.
    if (it._entities == nullptr || it._type == -1 || !MultiKindWalk<It, Fill, Ks...>::Next(it, fill)) {
        it._type = -1;
        it.Current = nullptr;
        return false;
    }
    return true;
}

}  // namespace

bool DynamicBody2DIterator::Next() {
    // The lambda is compiled once per kind, so each listed kind must have both components. It does
    // not look at DynamicBody.Kind, unlike FramePhysicsHost::GetBodies, so a body of kind None is
    // not left out here.
    return WalkNext<DynamicBody2DIterator, Actor, DynamicDestructible, Door, Exit, Hide, Pickup, RoomTrigger>(
        *this, [this](auto* record) {
            Transform2D = &record->Transform2D;
            DynamicBody = &record->DynamicBody;
        });
}

bool NavMeshAgentIterator::Next() {
    return WalkNext<NavMeshAgentIterator, Actor>(*this, [this](Actor* record) {
        NavMeshAgent = &record->NavMeshAgent;
        Transform2D = &record->Transform2D;
        DynamicBody = &record->DynamicBody;
    });
}

bool ViewTemplateIterator::Next() {
    return WalkNext<ViewTemplateIterator, Actor, DynamicDestructible, Pickup, Projectile, Weapon>(
        *this, [this](auto* record) { ViewTemplate = &record->ViewTemplate; });
}

Match::DynamicBody2DIterator FrameFilters::DynamicBody2D(bool excludeCulled) const {
    Match::DynamicBody2DIterator it;
    Start<Actor>(it, _f->Entities(), excludeCulled);
    return it;
}

Match::NavMeshAgentIterator FrameFilters::NavMeshAgent(bool excludeCulled) const {
    Match::NavMeshAgentIterator it;
    Start<Actor>(it, _f->Entities(), excludeCulled);
    return it;
}

Match::ViewTemplateIterator FrameFilters::ViewTemplate(bool excludeCulled) const {
    Match::ViewTemplateIterator it;
    Start<Actor>(it, _f->Entities(), excludeCulled);
    return it;
}

Match::DynamicBody3DIterator FrameFilters::DynamicBody3D(bool excludeCulled) const {
    Match::DynamicBody3DIterator it;
    it._entities = _f->Entities();
    it._filter = WalkFilter(excludeCulled);
    // No kind is started, and this iterator's Next returns false whatever its fields hold.
    it._type = -1;
    return it;
}

}  // namespace Match
