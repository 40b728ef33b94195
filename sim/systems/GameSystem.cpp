#include "sim/systems/GameSystem.h"

namespace Match {

void GameSystem::OnInit(Frame& f) { (void)f; }

void GameSystem::Update(Frame& f) { (void)f; }

void GameSystem::GameOver(Frame& f, EntityRef actor, bool isWin) {
    (void)f;
    (void)actor;
    (void)isWin;
}

void GameSystem::GlobalGameOver(Frame& f, bool isWin) {
    (void)f;
    (void)isWin;
}

}  // namespace Match
