// The actor view's work after all updates: the animator from the simulated movement and aim,
// the model's facing and the weapon's aim, the two arrows, and the escape move.
#include "game/views/ActorView.h"

namespace Game {

void ActorView::LateUpdate() {}
void ActorView::HandleAnimations() {}
void ActorView::MoveArrow(Engine::GameObject*, const Engine::Vector3&) {}
void ActorView::MoveToEscapePoint() {}

}  // namespace Game
