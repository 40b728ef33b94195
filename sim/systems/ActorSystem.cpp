/*
 * Gives the overridden hooks and signal handlers of ActorSystem bodies that leave the frame and
 * the actors unchanged. A call to one of them returns at once, with no event, signal or random
 * draw. The casts to void only mark the parameters as used, which avoids compiler warnings.
 */
#include "sim/systems/ActorSystem.h"

namespace Match {

void ActorSystem::OnInit(Frame& f) { (void)f; }

void ActorSystem::Update(Frame& f) { (void)f; }

void ActorSystem::OnPlayerDataSet(Frame& f, Lockstep::PlayerRef player) {
    (void)f;
    (void)player;
}

void ActorSystem::OnHit(Frame& f, HitEffectParams hitEffect) {
    (void)f;
    (void)hitEffect;
}

void ActorSystem::OnDied(Frame& f, HitEffectParams hitEffect) {
    (void)f;
    (void)hitEffect;
}

void ActorSystem::CollectPickup(Frame& f, EntityRef pickup) {
    (void)f;
    (void)pickup;
}

void ActorSystem::OnActorDestroy(Frame& f, Match::Actor* entity) {
    (void)f;
    (void)entity;
}

void ActorSystem::GameOver(Frame& f, EntityRef actor, bool isWin) {
    (void)f;
    (void)actor;
    (void)isWin;
}

void ActorSystem::DestroyDynamicDestructible(Frame& f, EntityRef destructible) {
    (void)f;
    (void)destructible;
}

void ActorSystem::OnActorUnhidden(Frame& f, EntityRef actor) {
    (void)f;
    (void)actor;
}

}  // namespace Match
