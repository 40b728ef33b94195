/*
 * Keeps the revenge icon and the arrow in step with the remembered killer, whose handle is
 * resolved anew at each call.
 */
#include "game/flow/hud/RevengeSystem.h"

#include "platform/engine/Quaternion.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace Game {

void RevengeSystem::Init() {
    _killer = {};
    if (Engine::GameObject* icon = revengeIcon.Get()) icon->SetActive(false);
}

void RevengeSystem::MoveArrow() {
    Engine::GameObject* arrow = arrowToKiller.Get();
    IActor* killer = GetKiller();
    if (killer == nullptr || !killer->aliveField()) {
        // Nothing here shows the arrow again; whoever wants it back must activate it.
        if (arrow != nullptr) arrow->SetActive(false);
        return;
    }
    if (arrow == nullptr || !arrow->activeSelf()) return;
    const Engine::Transform* killerPlace = killer->Transform();
    if (killerPlace == nullptr) return;
    const Engine::Quaternion aim = Engine::Quaternion::LookRotation(transform()->position() - killerPlace->position());
    Engine::Transform* arrowPlace = arrow->transform();
    // The share applies to the turn still left: speed 5 in a 0.02 s frame covers a tenth of it.
    arrowPlace->SetRotation(
        Engine::Quaternion::Lerp(arrowPlace->rotation(), aim, speedArrowRotation * Engine::Time::deltaTime()));
}

}  // namespace Game
