/*
 * Carries a pickup from landing to hand-over through engine callbacks. A landing contact enables
 * the trigger, entering it sets currentPicker and starts Fillup, and a completed fill calls
 * Validate. currentPicker is the lock that keeps a second actor out while one is filling. OnEnable
 * resets this state, so a respawn is just a deactivation followed by a later activation. Clone and
 * Awake work as a pair: the first records where the child objects sit, the second finds them in
 * the new tree.
 */
#include "game/physics_world/Pickup.h"

#include <cmath>

#include "core/Log.h"
#include "framework/app/SoundManager.h"
#include "framework/script/ScriptUtils.h"
#include "framework/util/EngineHelper.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/FixedStepClock.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/HierarchyPath.h"
#include "game/physics_world/LevelManager.h"
#include "game/physics_world/PickupsData.h"
#include "game/physics_world/Weapon.h"
#include "game/physics_world/WorldRandom.h"
#include "game/progression/UserData.h"
#include "game/views/FXManager.h"
#include "game/views/internal/QualityTier.h"
#include "platform/engine/Random.h"
#include "platform/engine/physics/Collision.h"

namespace Game::PhysicsWorld {

// Positions in the tree instead of handles, because a copied handle would still point at the
// template's own children.
struct Pickup::Links {
    HierarchyPath trigger, fill, rigidbody;
    std::vector<HierarchyPath> toHide;
};

Framework::HandlerList<Pickup*, Actor*>& Pickup::PickedUpList() {
    static Framework::HandlerList<Pickup*, Actor*> list;
    return list;
}

void Pickup::Awake() {
    if (_links) {
        const Engine::GameObject* root = gameObject();
        trigger = _links->trigger.FollowTo<Engine::Collider>(root);
        fill = _links->fill.FollowTo<Engine::UI::Image>(root);
        rigidbody = _links->rigidbody.FollowTo<Engine::Rigidbody>(root);
        toHide.clear();
        for (const HierarchyPath& path : _links->toHide) toHide.emplace_back(path.Follow(root));
        _links.reset();
    }
    // Must follow the link lookup: in a fresh clone the trigger handle is empty until then, and
    // there would be nothing to switch off.
    if (Engine::Collider* t = trigger.Get()) t->SetEnabled(false);
}

void Pickup::Start() {
    if (type != PICKUP_TYPES::LOOTBOX) return;
    const PickupsData* data = PickupsData::Instance();
    // The table is keyed by the case template's name, so the entry is found only while this object
    // bears exactly that name.
    const std::string& name = gameObject()->name();
    if (data != nullptr) {
        const auto found = data->lootBoxesDataByTemplateName.find(name);
        if (found != data->lootBoxesDataByTemplateName.end()) {
            lootBoxData = found->second;
            return;
        }
    }
    Framework::Log::WarningCategory(LogId, "Loot box {0} has no entry; opening it gives nothing", name);
}

// Runs again after a respawn, so it has to undo what the last pick-up left: the flag, the picker,
// the fill and the enabled trigger. The weapon is searched for here, so Clone can leave it out.
void Pickup::OnEnable() {
    if (type == PICKUP_TYPES::WEAPON) weapon = Engine::Handle<Weapon>(FirstInHierarchy<Weapon>(gameObject()));
    pickedUp = false;
    if (Engine::Collider* t = trigger.Get()) t->SetEnabled(false);
    currentPicker = {};
    SetFill(0);
    if (LevelManager* level = LevelManager::Instance()) level->RegisterPickup(this);
    _onEntered = Room::onPlayerEnteredRoom().Add([this](Room* r, Actor* a) { OnPlayerEnteredRoom(r, a); });
    _onExited = Room::onPlayerExitedRoom().Add([this](Room* r, Actor* a) { OnPlayerExitedRoom(r, a); });
}

void Pickup::OnDisable() {
    if (LevelManager::Exists()) LevelManager::Instance()->UnRegisterPickup(this);
    Room::onPlayerEnteredRoom().Remove(_onEntered);
    Room::onPlayerExitedRoom().Remove(_onExited);
}

void Pickup::SetFill(float amount) {
    if (Engine::UI::Image* image = fill.Get()) image->SetFillAmount(amount);
}

void Pickup::SwitchVisibility(bool visible) {
    for (const Engine::Handle<Engine::GameObject>& o : toHide)
        if (Engine::GameObject* object = o.Get()) object->SetActive(visible);
}

void Pickup::OnPlayerEnteredRoom(Room* enteredRoom, Actor* actor) {
    if (actor != nullptr && actor->IsMainPlayer() && enteredRoom != nullptr && enteredRoom == room.Get())
        SwitchVisibility(true);
}

void Pickup::OnPlayerExitedRoom(Room* exitedRoom, Actor* actor) {
    if (actor != nullptr && actor->IsMainPlayer() && exitedRoom != nullptr && exitedRoom == room.Get())
        SwitchVisibility(false);
}

void Pickup::OnCollisionEnter(const Engine::Collision& collision) {
    // The dot product is the cosine of the slope: a 20 degree ramp gives about 0.94 and lands it,
    // while a 30 degree one gives about 0.87 and a wall 0, and neither of those enables the
    // trigger.
    if (Engine::Vector3::Dot(collision.GetContact(0).normal, Engine::Vector3{0, 1, 0}) < LandingDot) return;
    if (Engine::Collider* t = trigger.Get()) t->SetEnabled(true);
}

void Pickup::OnTriggerEnter(Engine::Collider* other) {
    if (pickedUp || currentPicker.Get() != nullptr || other == nullptr) return;
    Actor* actor = FirstInHierarchy<Actor>(other->gameObject());
    if (actor == nullptr || !actor->alive()) return;
    float time = pickupTime;
    if (const Weapon* w = weapon.Get()) {
        bool sameMelee = false;
        if (actor->HasSameWeaponOrEmptySlot(w, sameMelee)) time = pickupTimeWhenNoWeapon;
        // Leaves before currentPicker is set, so a refused actor does not block the next one.
        if (sameMelee) return;
    }
    // Set before the routine starts because Fillup reads it when the fill ends; for a time of 0
    // the loop is skipped, with no step to wait for.
    currentPicker = Engine::Handle<Actor>(actor);
    StopCoroutine(fillRoutine);
    fillRoutine = StartCoroutine(Fillup(time));
}

void Pickup::OnTriggerExit(Engine::Collider* other) {
    if (other == nullptr || currentPicker.Get() == nullptr) return;
    if (FirstInHierarchy<Actor>(other->gameObject()) != currentPicker.Get()) return;
    currentPicker = {};
    StopCoroutine(fillRoutine);
    fillRoutine = {};
    SetFill(0);
}

Engine::Routine Pickup::Fillup(float time) {
    FixedStepClock clock;
    const Engine::WaitForFixedUpdate step;
    float elapsed = 0;
    while (elapsed < time) {
        co_await step;
        elapsed += clock.Take();
        // The last step can overshoot, so the ratio is capped: 1.51 of 1.5 seconds shows as 1,
        // while 0.3 shows as 0.2.
        SetFill(time > 0 ? std::min(1.0f, elapsed / time) : 1.0f);
    }
    // The picker may have died or been destroyed during the fill, so it is looked up here instead
    // of being kept across the waits.
    const Actor* picker = currentPicker.Get();
    fillRoutine = {};
    if (picker != nullptr && picker->alive()) Validate();
}

void Pickup::Give(Actor& picker) {
    EndOfGameInfo& record = UserData::EOGinfo;
    const bool main = picker.IsMainPlayer();
    switch (type) {
        case PICKUP_TYPES::WEAPON:
            if (Weapon* w = weapon.Get()) {
                picker.AddWeapon(w);
                if (main) ++record.weaponsPicked;
            }
            break;
        case PICKUP_TYPES::MONEY:
            // Money, like a token below, is given only when neither a weapon nor an ameliorator is
            // attached.
            if (weapon.Get() == nullptr && !ameliorator) picker.AddMoney(moneyValue);
            break;
        case PICKUP_TYPES::AMELIORATOR:
            if (ameliorator) {
                const bool heals = ameliorator->HPAdd > 0;
                picker.AddAmeliorator(ameliorator, this);
                if (main && heals) ++record.healthPacksConsumed;
            }
            break;
        case PICKUP_TYPES::TOKEN:
            if (weapon.Get() == nullptr && !ameliorator) picker.AddToken();
            break;
        case PICKUP_TYPES::LOOTBOX: {
            // Leaving here also skips the counter, so a box without data is not recorded as
            // opened.
            if (!lootBoxData) break;
            const Engine::Vector3 at = transform()->position() + Engine::Vector3{0, 0.5f, 0};
            for (const Engine::GameObject* w : lootBoxData->GetWeaponsToSpawn()) PickupsData::Spawn(at, w);
            const Engine::Vector2 range = lootBoxData->moneyValue;
            PickupsData::SpawnMoney(at, RoundUp(Engine::Random::Range(range.x, range.y)));
            if (main) ++record.lootBoxesOpened;
            break;
        }
    }
}

void Pickup::Validate() {
    Actor* picker = currentPicker.Get();
    if (picker == nullptr) return;
    // The contents go over before the event, so listeners run after the gift. Removing the object
    // comes last because the steps between still use this pickup's fields.
    Give(*picker);
    pickedUp = true;
    PickedUpList().Raise(this, picker);
    Engine::Transform* at = picker->transform();
    if (Internal::ViewQualityTier() > 0)
        if (FXManager* fx = FXManager::Instance()) fx->PlayFX(FXOnPickup, at->position(), at->up());
    Framework::SoundManager::Instance()->Play(SoundFXOnPickup, at);
    if (respawn)
        Respawn();
    else
        Framework::EngineHelper::DestroySafely(gameObject());
}

void Pickup::Respawn() {
    gameObject()->SetActive(false);
    // A handle rather than this, because the pickup may be destroyed before the delay ends; Get
    // then gives null and nothing happens.
    const Engine::Handle<Pickup> self(this);
    QuorScript::ScriptUtils::CallDelayed(respawnTime, [self] {
        if (Pickup* pickup = self.Get()) pickup->gameObject()->SetActive(true);
    });
}

// Copies settings only. Weapon and loot data are found again in OnEnable and Start, while room,
// picker and fill routine start empty. The ameliorator is shared, not duplicated.
std::unique_ptr<Engine::Component> Pickup::Clone() const {
    auto copy = std::make_unique<Pickup>();
    copy->type = type;
    copy->spawnRate = spawnRate;
    copy->ameliorator = ameliorator;
    copy->FXOnPickup = FXOnPickup;
    copy->SoundFXOnPickup = SoundFXOnPickup;
    copy->pickupTime = pickupTime;
    copy->pickupTimeWhenNoWeapon = pickupTimeWhenNoWeapon;
    copy->respawn = respawn;
    copy->respawnTime = respawnTime;
    copy->moneyValue = moneyValue;
    const Engine::GameObject* root = gameObject();
    copy->_links = std::make_shared<Links>();
    copy->_links->trigger = HierarchyPath::Of(root, trigger);
    copy->_links->fill = HierarchyPath::Of(root, fill);
    copy->_links->rigidbody = HierarchyPath::Of(root, rigidbody);
    for (const Engine::Handle<Engine::GameObject>& o : toHide) copy->_links->toHide.push_back(HierarchyPath::Of(root, o));
    return copy;
}

}  // namespace Game::PhysicsWorld
