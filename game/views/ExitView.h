#pragma once
// ExitView: the view of one exit of the level, made by the level's presentation for each
// exit of the map. index is the entity index of its simulated exit (the exits are the first
// entities of their pool, in the map's order); an event is this view's when the entity index
// of its exit equals index (versions are not compared). On its first frame it subscribes to
// nine simulation events and turns them into calls on the level's escape panel (ExitInfo),
// gameplay phases and the heads-up display; destroyed, it removes all nine:
//   OnExitSet                 own: the panel set at this view with the exit and its room
//   OnChopperTimerChanged     any: the helicopter clock; at 9 s or less the "Here in less
//                             than 10s!" banner, once until the display clears its flag
//   OnEmergencyModeActivated  own: phase CHOPPER_CALLED
//   OnChopperAvailable        own: the helicopter's descent, then phase UNLOCK_ESCAPE
//   OnPlayerGetMoneyForExit   own: the gather at the exit
//   OnExitTriggerEnter        own, the local player's actor: the match record's wentToRescueZone
//   OnPlayerExit              own, an actor: the escape on the panel
//   OnExitTriggerExit         own, the local player's actor: the gather cancelled
//   OnActorDied               any: the gather cancelled when the dead actor is the picker
// The handlers for any exit run once per exit view, with the same result each time.
// It never writes the simulation. Main thread only.

#include <cstdint>
#include <vector>

#include "game/flow/assets/DataAssets.h"
#include "game/views/internal/EventSubscriptions.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "sim/state/EntityRef.h"
#include "sim/state/Events.h"

namespace Game {

class ExitView final : public Engine::Behaviour {
public:
    static constexpr const char* NearArrivalText = "Here in less than 10s!";
    static constexpr int NearArrivalSeconds = 9;
    static constexpr float NearArrivalDuration = 5;

    // The exit's data (the exit view's settings for the level manager); may be none.
    Engine::Handle<ExitDataAsset> exitData;
    std::int32_t index = 0;

    bool IsOwn(const Match::EntityRef& exit) const { return exit._index == index; }
    // The settings of exitData; null without.
    const Match::ExitData* Settings() const;
    // The settings of every live exit view, in the engine's order, those without left out.
    static std::vector<const Match::ExitData*> LevelSettings();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void OnSetExit(const Match::EventOnExitSet& e);
    void OnChopperTimerChanged(const Match::EventOnChopperTimerChanged& e);
    void OnEmergencyModeActivated(const Match::EventOnEmergencyModeActivated& e);
    void OnChopperAvailable(const Match::EventOnChopperAvailable& e);
    void OnPlayerGetMoneyForExit(const Match::EventOnPlayerGetMoneyForExit& e);
    void OnExitTriggerEnter(const Match::EventOnExitTriggerEnter& e);
    void OnPlayerExit(const Match::EventOnPlayerExit& e);
    void OnExitTriggerExit(const Match::EventOnExitTriggerExit& e);
    void OnActorDied(const Match::EventOnActorDied& e);

    bool _subscribed = false;
    Internal::EventSubscriptions _subscriptions;
};

}  // namespace Game
