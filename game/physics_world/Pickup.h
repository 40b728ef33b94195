#pragma once
// A collectable of the engine-physics match world: a weapon, money, a stat bonus, a token or
// a loot box. Its trigger is off until its body lands on a floor (a first contact normal at
// most about 25.8 degrees off the up axis). A live actor entering the trigger starts filling
// it up (one picker at a time; a weapon the actor holds or has a free slot for fills at the
// short time; the same melee weapon is refused); leaving stops the fill. The fill counts
// fixed steps, so the time scale does not change it; at its end a picker still alive gets
// the pickup (Validate), which then respawns after respawnTime or is destroyed. A loot box
// without an entry in the catalogue is logged and gives nothing when opened. Its toHide
// objects show while the main player is in its room. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/common/Ameliorator.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/LootBoxData.h"
#include "game/physics_world/Room.h"
#include "game/physics_world/Weapon.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/ui/Image.h"

namespace Game::PhysicsWorld {

class Pickup : public Engine::Behaviour {
public:
    enum class PICKUP_TYPES : std::int32_t { WEAPON = 0, MONEY = 1, AMELIORATOR = 2, TOKEN = 3, LOOTBOX = 4 };

    static constexpr const char* LogId = "Pickup";
    // The least dot product of the first contact normal with the up axis that lands it.
    static constexpr float LandingDot = 0.9f;

    // Raised for every pickup of the world when it is given, with (pickup, collector).
    static Framework::EventAccess<Pickup*, Actor*> onPickedUp() {
        return {PickedUpList(), Framework::EventAccess<Pickup*, Actor*>::Adding::Combine};
    }

    PICKUP_TYPES type = PICKUP_TYPES::WEAPON;
    std::int32_t spawnRate = 1;
    Engine::Handle<Weapon> weapon;
    std::shared_ptr<const Ameliorator> ameliorator;
    Engine::Handle<Engine::Collider> trigger;
    std::string FXOnPickup;
    std::string SoundFXOnPickup;
    bool pickedUp = false;
    float pickupTime = 1.5f;
    float pickupTimeWhenNoWeapon = 0.2f;
    bool respawn = false;
    float respawnTime = 20;
    Engine::Handle<Engine::UI::Image> fill;
    Engine::Handle<Engine::Rigidbody> rigidbody;
    Engine::Handle<Room> room;
    std::vector<Engine::Handle<Engine::GameObject>> toHide;
    std::int32_t moneyValue = 1;
    Engine::RoutineHandle fillRoutine;
    std::optional<LootBoxData> lootBoxData;
    Engine::Handle<Actor> currentPicker;

    void SwitchVisibility(bool visible);
    void OnPlayerEnteredRoom(Room* enteredRoom, Actor* actor);
    void OnPlayerExitedRoom(Room* exitedRoom, Actor* actor);
    // Gives the pickup to currentPicker, then respawns or destroys it.
    void Validate();

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnCollisionEnter(const Engine::Collision& collision) override;
    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;

private:
    static Framework::HandlerList<Pickup*, Actor*>& PickedUpList();
    Engine::Routine Fillup(float time);
    void SetFill(float amount);
    void Give(Actor& picker);
    void Respawn();

    // What a copy finds again in its own tree when it wakes (set by Clone).
    struct Links;
    std::shared_ptr<Links> _links;
    Framework::Handler<Room*, Actor*> _onEntered;
    Framework::Handler<Room*, Actor*> _onExited;
};

}  // namespace Game::PhysicsWorld
