#pragma once
// GameSystem: the match clock and the end of the match. It seeds the frame's generator and
// loads the timer, layer and gameplay assets at the start, counts the match clock down, and
// ends the match (GameOver per actor, GlobalGameOver once, which disables the game's nine
// systems).
//
// Its rules are not written yet: for now the system takes part in the list and in the
// signal dispatch with handlers that change nothing.

#include "sim/state/SystemBase.h"

namespace Match {

class GameSystem : public SystemBase,
                   public ISignalGameOver,
                   public ISignalGlobalGameOver {
public:
    void OnInit(Frame& f) override;
    void Update(Frame& f) override;

    void GameOver(Frame& f, EntityRef actor, bool isWin) override;
    void GlobalGameOver(Frame& f, bool isWin) override;
};

}  // namespace Match
