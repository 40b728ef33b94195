#pragma once
// ScriptedHumans: the input of the human player slots of a headless match, a simple script
// in place of a person at the controls. Each tick, for the slot's actor in the newest frame:
//   - an inmate heads for the active exit (while there is none, for the nearest pickup), and
//     stands still once there, so the helicopter takes it;
//   - a revived cop heads for the nearest inmate still in play;
//   - it walks the map's navigation mesh towards that goal (a new path every half second,
//     or when the goal moved), turns to face where it walks, and holds fire while an enemy
//     (a cop for an inmate, an inmate for a cop) is close by.
// A slot without a live actor (not spawned yet, dead, escaped) sends the empty input.
//
// The script reads the frame the match program hands it (SetFrame: the last simulated frame,
// before the next tick's input is polled) and computes in fixed point, so the same frames
// give the same inputs everywhere.

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "platform/sim/FPVector2.h"
#include "platform/sim/NavMeshPathfinder.h"
#include "sim/scripted/FrameReader.h"
#include "sim/state/Input.h"
#include "sim/state/MatchSimulation.h"

namespace Lockstep {
class NavMesh;
}

namespace Match {

class ScriptedHumans final : public Match::InputProvider {
public:
    // The mesh may be null: the script then walks straight at its goal.
    explicit ScriptedHumans(const Lockstep::NavMesh* mesh) : _mesh(mesh) {}

    // The frame the next polls read; null before the first tick.
    void SetFrame(const Lockstep::FrameBase* frame) { _frame = frame; }

    std::pair<Match::Input, int32_t> PollInput(int32_t player) override;

    // The input the script gives the actor in that frame.
    Match::Input InputFor(const FrameReader& frame, const Match::Actor& actor);
    // Where the actor heads for in that frame, if anywhere.
    static std::optional<Lockstep::FPVector2> GoalFor(const FrameReader& frame, const Match::Actor& actor);

private:
    struct Route {
        Lockstep::FPVector2 Goal;
        std::vector<Lockstep::FPVector2> Corners;
        size_t Next = 0;
        int32_t Age = 0;
        bool Valid = false;
    };

    Lockstep::FPVector2 Heading(const FrameReader& frame, Route& route, Lockstep::FPVector2 position,
                                Lockstep::FPVector2 goal);

    const Lockstep::NavMesh* _mesh = nullptr;
    const Lockstep::FrameBase* _frame = nullptr;
    Lockstep::NavMeshPathfinder _pathfinder;
    std::map<int32_t, Route> _routes;  // by actor slot
};

}  // namespace Match
