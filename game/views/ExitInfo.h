#pragma once
// ExitInfo: the level's escape panel, one per level, reached through the level manager
// (LevelManagerLockstep::exitInfo is its scene object) and, for the game flow, registered
// as Game::IExitPanel::current while it lives. It is the exit information panel (price,
// gather bar) placed at the active exit, the helicopter with its fly-in, descent and wind
// effect, the exit's ladders and the helicopter camera object, and the escape banners.
//
// Its life in a match: idle (object inactive) -> set (SetExitInfos: exit known, helicopter
// far away at flying height) -> coming (phase CHOPPER_CALLED: the helicopter flies in over
// the timers' chopperComingDurationNoGold) -> landed (StartChopperGoDownRoutine: a one
// second smooth descent, then the wind effect cloned for 777 s) -> end (game over: the wind
// effect given back). The local player gathers at the exit between StartAnimExitPoint and
// CancelGather; the bar fills with frame time times the inmates escaping there, against
// timeToUnlockExit for the exit's first escape and timetoExitAfterFirstOne after it.
//
// Escape banners name the escaped player as typed: the nickname is escaped for the rich
// text of the banner. It reads the simulation through the views' frame only. Main thread only.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "game/flow/GameStates.h"
#include "game/common/ExitPanel.h"
#include "game/views/FXManager.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sim/FP.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Entities.h"
#include "sim/systems/data/RoomData.h"

namespace Game {

class ExitInfo final : public Engine::Behaviour, public IExitPanel {
public:
    static constexpr int NoRecyclingId = FXManager::NoRecyclingId;
    static constexpr float WindDuration = 777;
    static constexpr float WindHeight = 0.5f;
    static constexpr float BannerDuration = 4;
    static constexpr float DescentDuration = 1;

    // ---- Level content ----
    // The gather bar (fill amount 0..1).
    Engine::Handle<Engine::UI::Image> fill;
    // The exit information panel, shown only with the goldEscape switch.
    Engine::Handle<Engine::GameObject> exitInfos;
    float exitInfosPosZFTUE = 0;
    float exitInfosPosZ = 0;
    Engine::Handle<Engine::UI::Text> exitPrice;
    // Places left: the exit's maxExitPlaces once set, then the simulation's count after each escape.
    std::int32_t exitPlaces = 0;
    // An exit was set, so exitPlaces counts.
    bool _exitSet = false;
    // Hidden when the exit is set; the first is where the escape animation goes.
    std::vector<Engine::Handle<Engine::GameObject>> exitLadders;
    // The helicopter model, moved through its local position; its animation is the leaving one.
    Engine::Handle<Engine::GameObject> chopper;
    float chopperYPosFly = 0;
    float chopperYPosCalled = 0;
    std::string chopperFX = "CopterWindFX";
    Engine::Handle<Engine::GameObject> defaultChopperCam;
    float distanceChopperExit = 60;

    // ---- State ----
    Lockstep::FP timeToCollect;
    Lockstep::FP currentCollectTime;
    // The local player's actor while it gathers at the exit, else none.
    Match::EntityRef picker;
    std::int32_t _nbActorsOnExit = 0;
    // The room of the active exit (a record of the map asset); null before the exit is set.
    const Match::RoomData* _currentRoom = nullptr;
    Engine::Vector3 startPos;
    float t = 0;
    int FXRecyclingID = NoRecyclingId;

    // The panel of the level manager's exitInfo object; null without one.
    static ExitInfo* Level();
    // The actor of the views' frame belongs to a player the runner counts as local.
    static bool IsLocalActor(const Match::EntityRef& actor);

    void SetExitInfos(const Engine::Transform* exitPoint, const Match::Exit& exit, const Match::RoomData* room);
    void StartChopperGoDownRoutine();
    void StartAnimExitPoint(const Match::EntityRef& exit, const Match::EntityRef& actor);
    void PlayerExitInfo(const Match::EntityRef& exit, const Match::EntityRef& actor);
    void CancelGather();
    // The panel's local z.
    void SetExitInfoPos(float z);
    // The helicopter's own animation, and the wind effect given back.
    void StartEndAnimation() override;
    void RecycleChopperFX();
    Match::EntityRef GetPicker() const { return picker; }
    const Match::RoomData* GetExitRoom() const { return _currentRoom; }

    // ---- IExitPanel ----
    void Show() override;
    void MoveToTutorialHeight() override { SetExitInfoPos(exitInfosPosZFTUE); }
    void MoveToMatchHeight() override { SetExitInfoPos(exitInfosPosZ); }
    Engine::Transform* ExitPlace() override;
    std::string CurrentRoomName() const override;
    Engine::GameObject* PanelObject() override { return gameObject(); }
    // The places the active exit has left, once an exit is set.
    std::optional<std::int32_t> ExitPlacesLeft() const override {
        return _exitSet ? std::optional<std::int32_t>(exitPlaces) : std::nullopt;
    }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Engine::Routine GoDown();
    void OnGameStateChanged(GAMESTATES state);
    void FlyIn(float deltaTime);
    void Gather(float deltaTime);
    void SetChopperLocalY(float y);

    bool _subscribed = false;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
