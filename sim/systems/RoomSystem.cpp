#include "sim/systems/RoomSystem.h"

namespace Match {

void RoomSystem::OnInit(Frame& f) { (void)f; }

void RoomSystem::Update(Frame& f) { (void)f; }

void RoomSystem::OnTriggerDynamicActorRoomTrigger(Frame& f, Match::Actor* actor, Match::RoomTrigger* roomTrigger, DynamicCollisionInfo info) {
    (void)f;
    (void)actor;
    (void)roomTrigger;
    (void)info;
}

void RoomSystem::CollectPickup(Frame& f, EntityRef pickup) {
    (void)f;
    (void)pickup;
}

void RoomSystem::OnPickupInitialized(Frame& f, EntityRef pickup) {
    (void)f;
    (void)pickup;
}

void RoomSystem::OnDied(Frame& f, HitEffectParams hitEffect) {
    (void)f;
    (void)hitEffect;
}

void RoomSystem::DestroyDestructible(Frame& f, int32_t index, bool dynamic) {
    (void)f;
    (void)index;
    (void)dynamic;
}

void RoomSystem::GameOver(Frame& f, EntityRef actor, bool isWin) {
    (void)f;
    (void)actor;
    (void)isWin;
}

}  // namespace Match
