#pragma once
// CameraIntro: the level's fly-over at the start of a match. From its creation to its
// destruction it hears the game flow's state changes; each change to INTRO starts one intro
// routine (a second change starts a second routine beside the first). The routine, with the
// timers asset's durations (safe = fadeInTime + defaultFadeDuration - 0.1 s):
//   1. the intro camera's object on and the camera manager's object off (so the rig neither
//      follows the player nor shakes), the highlighted room fading to full saturation; wait
//      `safe` seconds;
//   2. the fly-over animation plays; wait introDuration - safe seconds;
//   3. the display fades the screen over defaultFadeDuration; wait `safe` seconds;
//   4. the room fades back to 0.2, the intro camera's object off and the camera manager's on.
// The intro lasts introDuration + safe seconds of game time from the state change. Any of
// the three parts may be missing: its steps are skipped. Main thread only.

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "game/views/RoomView.h"
#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"

namespace Game {

class CameraIntro final : public Engine::Behaviour {
public:
    static constexpr float HighlightSaturation = 1;
    static constexpr float RestSaturation = 0.2f;

    // The intro camera; its object is active only during an intro.
    Engine::Handle<Engine::Camera> cam;
    // The fly-over of the intro camera.
    Engine::Handle<Engine::Animation> animation;
    // The room shown saturated during the intro.
    Engine::Handle<RoomView> highlightRoom;

    // The intro routines started so far, and those that have ended.
    int introsStarted() const { return _started; }
    int introsEnded() const { return _ended; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine Intro();

    int _started = 0;
    int _ended = 0;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
