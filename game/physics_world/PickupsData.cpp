/*
 * Turns the authored pickup arrays into lookup maps and throws pickups into the level. Instance is
 * the way in for the static Spawn and SpawnMoney, which read their forces and money templates from
 * the asset it returns, and it is also where Init gets run. SpawnMoney breaks an amount into a
 * series of Spawn calls.
 */
#include "game/physics_world/PickupsData.h"

#include <cmath>

#include "core/Log.h"
#include "framework/util/EngineHelper.h"
#include "game/common/CachedResource.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/Pickup.h"
#include "game/physics_world/Weapon.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/Rigidbody.h"

namespace Game::PhysicsWorld {

namespace {

template <class Value>
void AddFirst(std::map<std::string, Value>& map, const std::string& key, const Value& value) {
    if (!map.emplace(key, value).second)
        Framework::Log::WarningCategory(PickupsData::LogId, "Key {0} met again; its first entry is kept", key);
}

}  // namespace

PickupsData* PickupsData::Instance() {
    static CachedResource<PickupsData> cached;
    PickupsData* data = cached.Get(ResourcePath, LogId);
    // When the play check fails, the asset is handed out without running Init; the flag stays
    // false, so a later call during play still fills the maps.
    if (data != nullptr && !data->_initialized && Framework::EngineHelper::IsPlayingInEditorOrInBuild()) data->Init();
    return data;
}

void PickupsData::Init() {
    _initialized = true;
    for (const Engine::Handle<Engine::GameObject>& pickup : weaponPickups) {
        const Engine::GameObject* object = pickup.Get();
        const Weapon* weapon = object != nullptr ? FirstInHierarchy<Weapon>(object) : nullptr;
        if (weapon != nullptr) AddFirst(pickupTemplatesByWeaponName, weapon->weaponName(), pickup);
    }
    for (const LootBoxData& box : lootBoxesData)
        if (const Engine::GameObject* box_case = box.caseTemplate.Get())
            AddFirst(lootBoxesDataByTemplateName, box_case->name(), box);
}

Engine::GameObject* PickupsData::Spawn(const Engine::Vector3& position, const Engine::GameObject* pickupTemplate) {
    LevelManager* level = LevelManager::Instance();
    Engine::Transform* parent = level != nullptr ? level->pickupsContainer.Get() : nullptr;
    Engine::GameObject* copy = Framework::EngineHelper::InstantiatePrefabClone(pickupTemplate, parent, position);
    if (copy == nullptr) return nullptr;
    const Engine::Vector3 u = Engine::Random::onUnitSphere();
    const Pickup* pickup = copy->GetComponent<Pickup>();
    // In a cloned pickup Awake fills this handle, so the push depends on the copy having woken by
    // now.
    Engine::Rigidbody* body = pickup != nullptr ? pickup->rigidbody.Get() : nullptr;
    const PickupsData* data = Instance();
    // Taking the absolute y turns a downward roll upward: with the default forces, u (0.6, -0.8,
    // 0) gives an impulse of (1.8, 6.4, 0).
    if (body != nullptr && data != nullptr)
        body->AddForce({u.x * data->pickupXZForce, std::fabs(u.y) * data->pickupYForce, u.z * data->pickupXZForce},
                       Engine::ForceMode::Impulse);
    return copy;
}

void PickupsData::SpawnMoney(const Engine::Vector3& position, std::int32_t money) {
    const PickupsData* data = Instance();
    if (data == nullptr) return;
    for (const MoneyTemplate& entry : data->moneyTemplates) {
        if (entry.moneyValue <= 0) {
            Framework::Log::WarningCategory(LogId, "A money template worth {0} is skipped", entry.moneyValue);
            continue;
        }
        if (money <= 0) break;
        // Order matters: with templates worth 10, 5 and 1, an amount of 27 gives two tens, one
        // five and two ones, but with the 1 first it gives 27 ones.
        const std::int32_t count = money / entry.moneyValue;
        for (std::int32_t i = 0; i < count; ++i) Spawn(position, entry.template_.Get());
        money -= count * entry.moneyValue;
    }
}

}  // namespace Game::PhysicsWorld
