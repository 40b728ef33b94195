/*
 * Plays the local slot by script, turning simulation input into finger gestures. Feed takes the
 * runner's current frame, polls the script for the first local player, mixes in what the shown
 * tutorial step watches and passes the result to the fingers. Touch comes last, because it hands
 * over the phases that the calls before it have set.
 */
#include "apps/client/ScriptedControls.h"

#include <algorithm>

#include "apps/match/MatchData.h"
#include "game/flow/hud/TutorialManager.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/state/Frame.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace ClientApp {
namespace {

// Null when the database, the map asset or its mesh is absent; an asset of another type at that
// path counts as absent too, through the dynamic_cast.
const Lockstep::NavMesh* MapNavMesh() {
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const auto* map = database != nullptr ? dynamic_cast<const Match::ZudiduMapData*>(database->Find(MatchApp::MatchData::MapPath))
                                          : nullptr;
    return map != nullptr ? map->BotNavMesh() : nullptr;
}

// The raw value carries 16 fraction bits: a raw 32768 gives 0.5 and a raw -65536 gives -1.
float Float(Lockstep::FP value) { return static_cast<float>(value.RawValue) / 65536.0f; }

// The step the tutorial overlay shows; nullptr for none.
const Game::TutoData* ShownTutorialStep() {
    const Game::TutorialManager* tutorial = Game::TutorialManager::Instance();
    return tutorial != nullptr && tutorial->tutoInProgress ? tutorial->currentTuto() : nullptr;
}

// The button the shown step watches; "" for none.
std::string TutorialButton(const Game::TutoData* step) {
    if (step == nullptr || step->tutoType != Game::TUTO_TYPE::INPUT_MONITORING || step->axisOrInputs.empty()) return {};
    return step->axisOrInputs.front();
}

// Whether the shown step watches the look control's axes.
bool TutorialLooks(const Game::TutoData* step) {
    if (step == nullptr || step->tutoType != Game::TUTO_TYPE::AXIS_MONITORING) return false;
    return std::any_of(step->axisOrInputs.begin(), step->axisOrInputs.end(),
                       [](const std::string& axis) { return axis == "Mouse X" || axis == "Mouse Y"; });
}

}  // namespace

ScriptedControls::ScriptedControls() : _humans(MapNavMesh()) {}

void ScriptedControls::Feed() {
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (runner == nullptr || runner->LocalPlayers().empty()) return;
    _humans.SetFrame(runner->CurrentFrame());
    const Match::Input input = _humans.PollInput(runner->LocalPlayers().front()).first;
    const Game::TutoData* step = ShownTutorialStep();
    const std::string button = TutorialButton(step);
    // A watched "Fire" is played by the look finger, so it counts as shooting even when the script
    // itself does not fire.
    const bool fire = input.fire.IsDown() || button == "Fire";
    _fingers.Move({Float(input.movement.X), Float(input.movement.Y)});
    _fingers.Look(fire || TutorialLooks(step), fire, Float(input.rotation));
    // "Fire" is the look control's; any other watched button is an action button's.
    _fingers.Hold(button == "Fire" ? std::string() : button);
    _fingers.Touch();
}

}  // namespace ClientApp
