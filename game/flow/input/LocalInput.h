#pragma once
// The local player's input sampling: a scene component that the runner polls, once per
// simulation tick, for the player's Input record. It reads the on-screen controls through the
// virtual-input registry:
//   - movement: the axes "Horizontal" and "Vertical" in the frame of the camera rig's
//     reference transform (world axes while no rig is registered): right × h + forward × v,
//     clamped to length 1 as a 3D vector (so a pitched forward axis gives a shorter planar
//     movement), its x and z as the movement;
//   - rotation: the axis "Mouse X" gathered every frame since the last poll (dropped when the
//     game enters GAMEPLAY, so nothing from before the match is sent), times
//     sensitivityWhileShooting while "Fire" is held, else sensitivity, sign reversed;
//   - the buttons "Fire", "Roll", "Heal", "Shield" and "Run" as held;
//   - the one-shot UI command and interaction target that the heads-up display left in the
//     two static fields, each sent with exactly one poll.
// Every input is flagged repeatable.
//
// From its creation to its destruction it is the input provider registered for the process,
// which a runner started without a provider of its own polls. A warm poll allocates nothing.
// Main thread only.

#include <cstdint>
#include <utility>

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "platform/engine/Behaviour.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Input.h"
#include "sim/state/MatchSimulation.h"

namespace Game {

class LocalInput : public Engine::Behaviour, public Match::InputProvider {
public:
    // The one-shot UI command (2 + the chosen weapon slot); 0 for none.
    static inline int32_t UIInput = 0;
    // The interactive object whose button the player pressed; none when none.
    static inline Match::EntityRef interactibleObject = Match::EntityRef::None;

    // Rotation factors while the fire button is not held, and while it is.
    float sensitivity = 2;
    float sensitivityWhileShooting = 1.5f;
    // The axis "Mouse X" summed over the frames since the last poll.
    float cumulatedMouseX = 0;

    LocalInput() : _stream(*this) {}

    // The player index is not used: the client has one local player.
    std::pair<Match::Input, int32_t> PollInput(int32_t player) override;
    // Drops the look movement gathered so far (the match starts).
    void DropLookMovement() { cumulatedMouseX = 0; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The runner's side: the record in its input-stream form.
    Match::InputStreamProvider _stream;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
