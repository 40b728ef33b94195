/*
 * Builds every template from a few small helpers, and Make() calls them in order of dependency.
 * Weapons come first, because the actors' setups and the weapon pickups both refer to them; the
 * loot boxes come last, because they index into the list of weapon pickups. An actor template
 * carries just an ActorSetup with a type and weapon handles, and the actor itself is built when a
 * copy awakes. Weapon data is shared by pointer, so a change to it reaches each weapon made from
 * it.
 */
#include "apps/world/WorldTemplates.h"

#include <memory>

#include "game/common/Ameliorator.h"
#include "game/physics_world/Pickup.h"
#include "game/physics_world/Projectile.h"
#include "game/physics_world/WeaponData.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SphereCollider.h"
#include "platform/engine/ai/NavMeshAgent.h"
#include "platform/engine/physics/CharacterController.h"
#include "platform/engine/physics/Rigidbody.h"

namespace WorldApp {
namespace {

using namespace Game::PhysicsWorld;

// The intervals pair up by position: Damage(60, 10, 3) sets power 60 at distance 0 and 10 at
// distance 3.
Game::HitEffectModel::DamageEffect Damage(float nearPower, float farPower, float range) {
    Game::HitEffectModel::DamageEffect effect;
    effect.rangeInterval = {0, range};
    effect.powerInterval = {nearPower, farPower};
    return effect;
}

// Writes the shot sound into the caller's data, so `data` must not be null, and weapons that share
// one data object should share the name too. The name is also the weapon's ID: "Pistol" gives the
// sound "ShotPistol".
Weapon* MakeWeapon(const std::string& name, WeaponData* data, Engine::Object* damaging) {
    Engine::GameObject* o = Engine::GameObject::CreateTemplate(name);
    auto* weapon = o->AddComponent<Weapon>();
    data->SoundFXOnShoot = "Shot" + name;
    weapon->data = data;
    weapon->weaponID = name;
    // Taken once, here: changing startAmmo in the data later does not alter this weapon's count.
    weapon->currentAmmo = data->startAmmo;
    // Held as a plain Object because it may be an area effect asset (the knife) or a projectile
    // template (the guns).
    weapon->damagingObjectContainer = Engine::Handle<Engine::Object>(damaging);
    return weapon;
}

// Makes a new data object on each call, so no two weapons share one unless its pointer is passed
// on, as WeaponPickup does.
WeaponData* Data(float fireRate, int ammo, int perShot, float spread) {
    auto* data = Engine::AssetObject::Create<WeaponData>();
    data->fireRate = fireRate;
    data->startAmmo = ammo;
    data->projectilesPerShot = perShot;
    data->spread = spread;
    return data;
}

// Damage falls to half at distance 15: a pistol bullet of 25 has 12.5 there. Gravity is off, so
// the body is not pulled down in flight.
Engine::GameObject* Bullet(const std::string& name, float speed, float damage) {
    Engine::GameObject* bullet = Engine::GameObject::CreateTemplate(name);
    bullet->AddComponent<Engine::SphereCollider>()->SetRadius(0.1f);
    bullet->AddComponent<Engine::Rigidbody>()->SetUseGravity(false);
    auto* projectile = bullet->AddComponent<Projectile>();
    projectile->speed = speed;
    projectile->lifetime = 2;
    projectile->directHitEffectModel.damages = true;
    projectile->directHitEffectModel.damageEffect = Damage(damage, damage / 2, 15);
    projectile->SoundFXOnEnvImpact = "BulletImpact";
    return bullet;
}

// A pickup template on a falling body: a solid box, the trigger box, the pickup.
Pickup* PickupTemplate(const std::string& name, Pickup::PICKUP_TYPES type) {
    Engine::GameObject* o = Engine::GameObject::CreateTemplate(name);
    o->AddComponent<Engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    auto* body = o->AddComponent<Engine::Rigidbody>();
    // The object now has two box colliders, so this pointer is kept for the pickup's handle; a
    // lookup by type could not tell them apart.
    auto* trigger = o->AddComponent<Engine::BoxCollider>();
    trigger->SetSize({1.5f, 1.5f, 1.5f});
    trigger->SetIsTrigger(true);
    // The trigger starts disabled, and nothing here enables it; the pickup gets its handle below.
    trigger->SetEnabled(false);
    auto* pickup = o->AddComponent<Pickup>();
    pickup->type = type;
    pickup->SoundFXOnPickup = "Pickup";
    pickup->rigidbody = Engine::Handle<Engine::Rigidbody>(body);
    pickup->trigger = Engine::Handle<Engine::Collider>(trigger);
    return pickup;
}

// Makes a second weapon under the pickup instead of moving the one passed in, which the actors'
// setups may refer to. Both point to the same WeaponData, so the knife's unlimited ammo holds for
// its pickup as well.
Engine::Handle<Engine::GameObject> WeaponPickup(const Weapon* weapon) {
    Pickup* pickup = PickupTemplate(weapon->weaponName() + "Pickup", Pickup::PICKUP_TYPES::WEAPON);
    Weapon* held = MakeWeapon(weapon->weaponName(), weapon->data, weapon->damagingObjectContainer.Get());
    held->gameObject()->SetParent(pickup->gameObject());
    return Engine::Handle<Engine::GameObject>(pickup->gameObject());
}

}  // namespace

Actor* ActorSetup::MakeActor(Engine::GameObject* object, Actor::ACTOR_TYPES type, Actor::ACTOR_CONTROLLER controller,
                             const std::vector<Engine::Handle<Weapon>>& weapons) {
    auto* controllerShape = object->AddComponent<Engine::CharacterController>();
    Engine::GameObject* container = Engine::GameObject::Create("Weapons");
    container->SetParent(object);
    // Only an AI actor gets an agent; for another controller the actor's agent handle is made from
    // null.
    Engine::AI::NavMeshAgent* agent =
        controller == Actor::ACTOR_CONTROLLER::AI ? object->AddComponent<Engine::AI::NavMeshAgent>() : nullptr;
    // The fields are filled after AddComponent returns, so code that runs inside that call sees
    // their defaults.
    auto* actor = object->AddComponent<Actor>();
    actor->type = type;
    actor->controller = controller;
    actor->height = 1;
    actor->baseSpeed = 4;
    actor->noWeaponSpeed = 4;
    actor->shootingSpeed = 3;
    actor->viewDistance = 12;
    actor->LOSDistance = 12;
    // Cops start with 60 hit points and every other type with 100; the current value is set from
    // it so that the actor begins at full health.
    actor->startHP = type == Actor::ACTOR_TYPES::COP ? 60.0f : 100.0f;
    actor->hpField = actor->startHP;
    actor->characterController = Engine::Handle<Engine::CharacterController>(controllerShape);
    actor->agent = Engine::Handle<Engine::AI::NavMeshAgent>(agent);
    actor->weaponContainer = Engine::Handle<Engine::GameObject>(container);
    actor->defaultWeapons = weapons;
    return actor;
}

// The template must stay a bare setup, so only its copies go on to MakeActor. This path always
// makes an AI actor; any other controller needs a direct call to MakeActor.
void ActorSetup::Awake() {
    if (gameObject()->isTemplate()) return;
    MakeActor(gameObject(), type, Actor::ACTOR_CONTROLLER::AI, weapons);
}

// Every field of the setup must be copied here. One left out falls back to its default on the
// copy: without `type`, a cop's copies would become inmates.
std::unique_ptr<Engine::Component> ActorSetup::Clone() const {
    auto copy = std::make_unique<ActorSetup>();
    copy->type = type;
    copy->weapons = weapons;
    return copy;
}

// Each call builds a new set of objects and registers its catalogue again.
WorldTemplates WorldTemplates::Make() {
    WorldTemplates t;
    auto* cut = Engine::AssetObject::Create<AOE>();
    cut->range = 1.5f;
    cut->delay = 0;
    cut->canHitOwner = false;
    cut->blastEffectModel.damages = true;
    // Equal powers make the damage a flat 35 over the whole reach; the last argument repeats
    // cut->range, so change both together.
    cut->blastEffectModel.damageEffect = Damage(35, 35, 1.5f);
    cut->SoundFXOnBodyImpact = "MeleeHit";
    t.knife = MakeWeapon("Knife", Data(90, 1, 1, 0), cut);
    t.knife->data->unlimitedAmmo = true;
    t.pistol = MakeWeapon("Pistol", Data(240, 60, 1, 0), Bullet("PistolBullet", 25, 25));
    // Five pellets of 12 carry 60 between them at close range, against 25 for the pistol's single
    // bullet.
    t.shotgun = MakeWeapon("Shotgun", Data(70, 24, 5, 30), Bullet("ShotgunPellet", 20, 12));
    t.barrelBlast = Engine::AssetObject::Create<AOE>();
    t.barrelBlast->range = 3;
    t.barrelBlast->blastEffectModel.damages = true;
    t.barrelBlast->blastEffectModel.damageEffect = Damage(60, 10, 3);
    t.barrelBlast->SoundFXOnEnvImpact = "Explosion";
    t.barrelBlast->SoundFXOnBodyImpact = "Explosion";

    const std::vector<Engine::Handle<Weapon>> inmateWeapons{Engine::Handle<Weapon>(t.knife)};
    const std::vector<Engine::Handle<Weapon>> copWeapons{Engine::Handle<Weapon>(t.pistol)};
    t.inmate = Engine::GameObject::CreateTemplate("Inmate");
    // The type is not set because ActorSetup defaults to INMATE.
    auto* inmateSetup = t.inmate->AddComponent<ActorSetup>();
    inmateSetup->weapons = inmateWeapons;
    t.cop = Engine::GameObject::CreateTemplate("Cop");
    auto* copSetup = t.cop->AddComponent<ActorSetup>();
    copSetup->type = Actor::ACTOR_TYPES::COP;
    copSetup->weapons = copWeapons;

    auto* pickups = Engine::AssetObject::Create<PickupsData>();
    // This order fixes the indexes the loot boxes use below: 0 knife, 1 pistol, 2 shotgun.
    for (const Weapon* w : {t.knife, t.pistol, t.shotgun}) {
        pickups->weaponPickups.push_back(WeaponPickup(w));
        pickups->weaps.emplace_back(w->gameObject());
    }
    // The value is kept both on the pickup and beside its handle in the list, and it names the
    // template, as in "Money10".
    for (int value : {10, 5, 1}) {
        Pickup* coin = PickupTemplate("Money" + std::to_string(value), Pickup::PICKUP_TYPES::MONEY);
        coin->moneyValue = value;
        coin->pickupTime = 0.2f;
        pickups->moneyTemplates.push_back({value, Engine::Handle<Engine::GameObject>(coin->gameObject())});
    }
    auto heal = std::make_shared<Game::Ameliorator>();
    heal->HPAdd = 40;
    Pickup* healPack = PickupTemplate("HealthPack", Pickup::PICKUP_TYPES::AMELIORATOR);
    healPack->ameliorator = heal;
    pickups->healthPackPickup = Engine::Handle<Engine::GameObject>(healPack->gameObject());
    auto shield = std::make_shared<Game::Ameliorator>();
    shield->stats.baseHP = 25;
    PickupTemplate("Shield", Pickup::PICKUP_TYPES::AMELIORATOR)->ameliorator = shield;
    pickups->tokenPickup =
        Engine::Handle<Engine::GameObject>(PickupTemplate("Token", Pickup::PICKUP_TYPES::TOKEN)->gameObject());
    // One row of the loot box table below; the two vectors are copied into the box's money and
    // weapon ranges.
    struct Box {
        const char* name;
        int rate;
        Engine::Vector2 money;
        Engine::Vector2 weapons;
    };
    for (const Box& b : {Box{"WoodenCrate", 3, {5, 15}, {1, 1}}, Box{"MetalCase", 1, {20, 40}, {1, 2}}}) {
        LootBoxData box;
        box.name = b.name;
        box.caseTemplate = Engine::Handle<Engine::GameObject>(PickupTemplate(b.name, Pickup::PICKUP_TYPES::LOOTBOX)->gameObject());
        box.spawnRate = b.rate;
        box.moneyValue = b.money;
        // Index 1 is the pistol's pickup and 2 the shotgun's; the knife, at 0, is in neither box.
        box.possibleWeapons.push_back(
            {"guns", b.weapons, {{pickups->weaponPickups[1], {2, 2}}, {pickups->weaponPickups[2], {1, 1}}}});
        pickups->lootBoxesData.push_back(box);
    }
    // Registered once its lists are filled, so a lookup by path finds them complete; t.pickups
    // points to the same object.
    Engine::Resources::Register(PickupsData::ResourcePath, pickups);
    t.pickups = pickups;
    return t;
}

}  // namespace WorldApp
