/*
 * Turns a bare entity header into the full record of its kind, or into one component of that
 * record, by the type held in the header's reference. Transform and body getters switch over the
 * kinds, while the two components found only in actors go through the checked cast. Both ways need
 * the header to be the first member of the record.
 */
#include "sim/state/Entities.h"

namespace Match {
namespace {

// Calls fn with the record of the entity's kind; returns what fn returns, or a
// value-initialised result for a type that names no kind.
template <class R, class F>
R VisitRecord(Entity* entity, F&& fn) {
    switch (entity->Type()) {
#define MATCH_VISIT_KIND(Kind, TypeId, Cap) \
    case EntityTypes::Kind:                 \
        return fn(reinterpret_cast<Match::Kind*>(entity));
        MATCH_ENTITY_KINDS(MATCH_VISIT_KIND)
#undef MATCH_VISIT_KIND
        case EntityTypes::None:
            break;
    }
    // Reached for None and for a type value outside the enum; a pointer result is then null.
    return R{};
}

template <class K, EntityTypes Type>
K* CastTo(Entity* entity) {
    // The null test must come first, since Type() reads the header.
    return entity != nullptr && entity->Type() == Type ? reinterpret_cast<K*>(entity) : nullptr;
}

}  // namespace

Lockstep::Transform2D* Entity::GetTransform2D() {
    return VisitRecord<Lockstep::Transform2D*>(this, [](auto* record) -> Lockstep::Transform2D* {
        // Decided at compile time for each kind, so Room, which has no Transform2D, still compiles
        // and yields null.
        if constexpr (requires { record->Transform2D; }) {
            return &record->Transform2D;
        } else {
            return nullptr;
        }
    });
}

Lockstep::DynamicBody* Entity::GetDynamicBody() {
    return VisitRecord<Lockstep::DynamicBody*>(this, [](auto* record) -> Lockstep::DynamicBody* {
        if constexpr (requires { record->DynamicBody; }) {
            return &record->DynamicBody;
        } else {
            return nullptr;
        }
    });
}

KCC* Entity::GetKCC() {
    Actor* actor = CastToActor(this);
    return actor != nullptr ? &actor->KCC : nullptr;
}

Lockstep::AIBlackboardComponent* Entity::GetAIBlackboardComponent() {
    Actor* actor = CastToActor(this);
    return actor != nullptr ? &actor->AIBlackboardComponent : nullptr;
}

Actor* CastToActor(Entity* entity) { return CastTo<Actor, EntityTypes::Actor>(entity); }
DynamicDestructible* CastToDynamicDestructible(Entity* entity) {
    return CastTo<DynamicDestructible, EntityTypes::DynamicDestructible>(entity);
}
Door* CastToDoor(Entity* entity) { return CastTo<Door, EntityTypes::Door>(entity); }

}  // namespace Match
