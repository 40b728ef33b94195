#pragma once
// LevelManagerLockstep: the level scene's manager for the simulated match, one scene object
// of the level scene reached as a scene singleton. When the level scene starts it puts the
// scene's map (its map-data object) into the connection-state machine's runtime
// configuration, collects the settings of the level's escape exits, and, once the framework
// is ready and one more frame has passed, puts the game flow into MENU. During the match it
// turns four simulation events into banners and counters of the in-match panel and keeps
// the inmate and cop counts of the match record. The level scene is reloaded after every
// match, so this start runs for every match.
//
// The exits' settings are those of the level's exit views (LevelExits), and the escape
// panel is the one set on the level or else the one the level's presentation registered
// (IExitPanel), so the presentation is made before this manager. With no exit views the
// exit queries answer 0, and with no panel no place. Main thread only.

#include <cstdint>
#include <vector>

#include "core/MonoSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "sim/systems/data/ExitData.h"

namespace Engine {
class Transform;
}

namespace Game {

class LevelManagerLockstep : public Framework::MonoSingleton<LevelManagerLockstep> {
public:
    static constexpr float BannerDuration = 3;
    // The level's child that marks the loot box the first-time match points at.
    static constexpr const char* FirstLootBoxName = "FirstLootBoxToCatch";

    // The level's geometry root and the loot box the tutorial points at first.
    Engine::Handle<Engine::GameObject> map;
    Engine::Handle<Engine::GameObject> firstLootBoxToCatch;
    // The scene object of the level's escape panel, deactivated at the start (the
    // registered panel's when the level sets none).
    Engine::Handle<Engine::GameObject> exitInfo;
    // The settings of the level's exits, in the order of the scene's exit views.
    std::vector<const Match::ExitData*> exits;

    // Of the first exit; 0 without one.
    std::int32_t GetExitPlacesNumber() const;
    std::int32_t GetExitMoney() const;
    // Where the escape animation goes; null without an escape panel.
    Engine::Transform* GetExitPlace() const;

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine StartUp();

    std::int64_t _tokenCollected = 0;
    std::int64_t _tokenReleased = 0;
    std::int64_t _inmateNumber = 0;
    std::int64_t _copNumber = 0;
};

}  // namespace Game
