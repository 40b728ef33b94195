#include "apps/client/ScriptedControls.h"

#include "apps/match/MatchData.h"
#include "game/flow/hud/TutorialManager.h"
#include "game/flow/input/LocalInput.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/VirtualInput.h"
#include "platform/sim/Runner.h"
#include "platform/sim_engine/EngineAssetDatabase.h"
#include "sim/state/Frame.h"
#include "sim/systems/data/ZudiduMapData.h"

namespace ClientApp {
namespace {

const Lockstep::NavMesh* MapNavMesh() {
    const auto database = Lockstep::EngineAssetDatabase::Simulation();
    const auto* map = database != nullptr ? dynamic_cast<const Match::ZudiduMapData*>(database->Find(MatchApp::MatchData::MapPath))
                                          : nullptr;
    return map != nullptr ? map->BotNavMesh() : nullptr;
}

float Float(Lockstep::FP value) { return static_cast<float>(value.RawValue) / 65536.0f; }

}  // namespace

ScriptedControls::ScriptedControls() : _humans(MapNavMesh()) {
    for (Game::VirtualAxis* axis : {&_horizontal, &_vertical, &_look}) Engine::VirtualInput::RegisterVirtualAxis(*axis);
}

ScriptedControls::~ScriptedControls() {
    for (Game::VirtualAxis* axis : {&_horizontal, &_vertical, &_look}) axis->Remove();
    Engine::VirtualInput::SetButtonUp("Fire");
    if (!_tutorialHeld.empty()) Engine::VirtualInput::SetButtonUp(_tutorialHeld);
}

std::string ScriptedControls::TutorialButton() {
    const Game::TutorialManager* tutorial = Game::TutorialManager::Instance();
    const Game::TutoData* step = tutorial != nullptr && tutorial->tutoInProgress ? tutorial->currentTuto() : nullptr;
    if (step == nullptr || step->tutoType != Game::TUTO_TYPE::INPUT_MONITORING || step->axisOrInputs.empty()) return {};
    return step->axisOrInputs.front();
}

void ScriptedControls::Feed() {
    const Lockstep::Runner* runner = Lockstep::Runner::Default();
    if (runner == nullptr || runner->LocalPlayers().empty()) return;
    _humans.SetFrame(runner->CurrentFrame());
    const Match::Input input = _humans.PollInput(runner->LocalPlayers().front()).first;
    const std::string tutorial = TutorialButton();
    if (!_tutorialHeld.empty() && _tutorialHeld != tutorial) Engine::VirtualInput::SetButtonUp(_tutorialHeld);
    _tutorialHeld = tutorial;
    const bool fire = input.fire.IsDown() || tutorial == "Fire";
    _horizontal.Update(Float(input.movement.X));
    _vertical.Update(Float(input.movement.Y));
    if (fire)
        Engine::VirtualInput::SetButtonDown("Fire");
    else
        Engine::VirtualInput::SetButtonUp("Fire");
    if (!tutorial.empty()) Engine::VirtualInput::SetButtonDown(tutorial);
    // The sampling turns by the look axis times its sensitivity, the other way round.
    const Game::LocalInput* sampling = Engine::FindObjectOfType<Game::LocalInput>();
    const float sensitivity = sampling == nullptr ? 2.0f : fire ? sampling->sensitivityWhileShooting : sampling->sensitivity;
    _look.Update(-Float(input.rotation) / sensitivity);
}

}  // namespace ClientApp
