#include "sim/systems/LevelSystem.h"

namespace Match {

void LevelSystem::OnInit(Frame& f) { (void)f; }

void LevelSystem::Update(Frame& f) { (void)f; }

void LevelSystem::CreatePickup(Frame& f, const PickupData* data, FPVector2 position, FP Rotation, FPVector2 direction, FP force, EntityRef persistentEntity) {
    (void)f;
    (void)data;
    (void)position;
    (void)Rotation;
    (void)direction;
    (void)force;
    (void)persistentEntity;
}

void LevelSystem::CreateMultiplePickups(Frame& f, FPVector2 position, AssetRefChestLootableData table) {
    (void)f;
    (void)position;
    (void)table;
}

void LevelSystem::SpawnMoney(Frame& f, FPVector2 position, FP amount) {
    (void)f;
    (void)position;
    (void)amount;
}

void LevelSystem::OnTriggerDynamicActorExit(Frame& f, Match::Actor* actor, Match::Exit* exit, DynamicCollisionInfo info) {
    (void)f;
    (void)actor;
    (void)exit;
    (void)info;
}

void LevelSystem::OnHit(Frame& f, HitEffectParams hitEffect) {
    (void)f;
    (void)hitEffect;
}

void LevelSystem::CreateExitPoint(Frame& f, Match::Actor* actor) {
    (void)f;
    (void)actor;
}

}  // namespace Match
