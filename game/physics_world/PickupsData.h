#pragma once
// The catalogue of the pickups of the engine-physics match world, a data asset loaded once
// from the engine resource "PickupsData": the templates actors take their default weapons
// from and drop when they die, and the count of tokens the actors carry. Spawn puts a copy
// of a pickup template at a position (the throw and landing come with the pickups' own
// code); SpawnMoney turns an amount into money pickups (that code fills it in; here it
// drops nothing). Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Game::PhysicsWorld {

class PickupsData final : public Engine::AssetObject {
public:
    static constexpr const char* ResourcePath = "PickupsData";
    static constexpr const char* LogId = "PickupsData";

    std::vector<Engine::Handle<Engine::GameObject>> weaponPickups;
    std::vector<Engine::Handle<Engine::GameObject>> weaps;
    Engine::Handle<Engine::GameObject> healthPackPickup;
    Engine::Handle<Engine::GameObject> tokenPickup;
    std::int32_t tokenPerGames = 2;
    std::int32_t tokensPickedUp = 0;
    std::map<std::string, Engine::Handle<Engine::GameObject>> pickupTemplatesByWeaponName;
    float pickupYForce = 8;
    float pickupXZForce = 3;

    // The catalogue under "PickupsData", loaded on first use; null, logged, without one.
    static PickupsData* Instance();
    // A copy of the template, named as the template, at the position with no parent; none
    // for an absent template.
    static Engine::GameObject* Spawn(const Engine::Vector3& position, const Engine::GameObject* pickupTemplate);
    static void SpawnMoney(const Engine::Vector3& position, std::int32_t money);
};

}  // namespace Game::PhysicsWorld
