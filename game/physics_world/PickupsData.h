#pragma once
// The catalogue of the pickups of the engine-physics match world, a data asset loaded once
// from the engine resource "PickupsData" (Init runs on it then): the weapon pickups the level
// places, the templates actors take their default weapons from and drop when they die, the
// money pickups, the loot-box table, and the count of tokens the actors carry.
//
// Init fills the two maps in array order, weapon pickups by the name of the first weapon
// object in the template, loot boxes by the name of their case template; a key met again
// keeps its first entry and is logged. Spawn throws a copy of a pickup template under the
// level's pickups container with an upward push in a random horizontal direction; SpawnMoney
// splits an amount greedily over moneyTemplates in order (a template worth 0 or less is
// logged and skipped) and drops what is left. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/physics_world/LootBoxData.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"

namespace Game::PhysicsWorld {

struct MoneyTemplate {
    std::int32_t moneyValue = 1;
    Engine::Handle<Engine::GameObject> template_;
};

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
    std::map<std::string, LootBoxData> lootBoxesDataByTemplateName;
    std::vector<MoneyTemplate> moneyTemplates;
    std::vector<LootBoxData> lootBoxesData;
    float pickupYForce = 8;
    float pickupXZForce = 3;

    // The catalogue under "PickupsData", loaded (and Init run) on first use; null, logged,
    // without one.
    static PickupsData* Instance();
    void Init();
    // A copy of the template, named as the template, at the position under the level's
    // pickups container (no parent without a level), pushed by the impulse (u.x * XZ,
    // |u.y| * Y, u.z * XZ) for a random unit u when its root pickup has a rigid body; none
    // for an absent template.
    static Engine::GameObject* Spawn(const Engine::Vector3& position, const Engine::GameObject* pickupTemplate);
    static void SpawnMoney(const Engine::Vector3& position, std::int32_t money);

private:
    bool _initialized = false;
};

}  // namespace Game::PhysicsWorld
