/*
 * Tells the simulation package which entities to show and how to dress the object made for each.
 * PresentedEntities is the walk that lists them with their view templates; Register hands over
 * that walk and one factory per kind. The kinds accepted by the walk and the kinds given a factory
 * are the same four, and the two lists have to change together.
 */
#include "game/views/EntityViewSetup.h"

#include "game/views/DestructibleSetup.h"
#include "game/views/EntityPose.h"
#include "game/views/ViewTemplates.h"
#include "sim/state/Frame.h"
#include "sim/state/FrameFilters.h"

namespace Game {

namespace {

// EntityPoseOf in EntityPose.cpp switches over the same four kinds; a kind added here alone would
// be listed, but EntityPose would find no place for it.
bool IsPresentedKind(Match::EntityTypes type) {
    switch (type) {
        case Match::EntityTypes::Actor:
        case Match::EntityTypes::Projectile:
        case Match::EntityTypes::Pickup:
        case Match::EntityTypes::DynamicDestructible:
            return true;
        default:
            return false;
    }
}

}  // namespace

// Appends to the list without clearing it, so entries already there stay. The frame must really be
// a Match::Frame, because the downcast is not checked.
void EntityViewSetup::PresentedEntities(const Lockstep::FrameBase& frame, std::vector<Lockstep::PresentedEntity>& into) {
    // The walk only reads; FrameFilters takes the frame as the systems hold it.
    Match::FrameFilters filters(const_cast<Match::Frame*>(static_cast<const Match::Frame*>(&frame)));
    Match::ViewTemplateIterator it = filters.ViewTemplate(false);
    while (it.Next()) {
        const Match::EntityRef ref = it.Current->EntityRef();
        // Having a view template is not enough: an entity of another kind is dropped here.
        if (!IsPresentedKind(ref.Type())) continue;
        into.push_back({Lockstep::EntityId{ref._index, ref._version, static_cast<int32_t>(ref._type)},
                        it.ViewTemplate->View});
    }
}

// Every presented entity's object stands where its entity does; the place is kept before the
// view's own components are added, so their start and first update find it.
void EntityViewSetup::Register() {
    Lockstep::EntityViews::RegisterWalk(&EntityViewSetup::PresentedEntities);
    Lockstep::EntityViews::RegisterFactory(static_cast<int32_t>(Match::EntityTypes::Actor),
                                           [](Engine::GameObject& object, const Lockstep::EntityId&,
                                              const Lockstep::EntityView*) { object.AddComponent<EntityPose>();
                                               ViewTemplates::DressActorView(object); });
    Lockstep::EntityViews::RegisterFactory(static_cast<int32_t>(Match::EntityTypes::Pickup),
                                           [](Engine::GameObject& object, const Lockstep::EntityId&,
                                              const Lockstep::EntityView*) { object.AddComponent<EntityPose>();
                                               ViewTemplates::DressPickupView(object); });
    Lockstep::EntityViews::RegisterFactory(static_cast<int32_t>(Match::EntityTypes::Projectile),
                                           [](Engine::GameObject& object, const Lockstep::EntityId&,
                                              const Lockstep::EntityView*) { object.AddComponent<EntityPose>();
                                               ViewTemplates::DressProjectileView(object); });
    Lockstep::EntityViews::RegisterFactory(static_cast<int32_t>(Match::EntityTypes::DynamicDestructible),
                                           [](Engine::GameObject& object, const Lockstep::EntityId& entity,
                                              const Lockstep::EntityView*) { object.AddComponent<EntityPose>();
                                               // This factory also passes on the entity id, which
                                               // the other three leave unused.
                                               DestructibleSetup::DressDynamic(object, entity); });
}

}  // namespace Game
