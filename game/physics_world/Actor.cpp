/*
 * Carries an actor from its scene settings through character setup and play to its reset. The
 * first Update reads the settings and starts StartRoutine, which waits for the framework; later
 * ones do the frame's work only while the actor is alive in GAMEPLAY. Game-state events drive the
 * larger changes, and SetAsPlaying is reached both from them and from StartRoutine, for a match
 * already under way. Stats have to be computed before HP is filled, because full HP depends on
 * them.
 */
#include "game/physics_world/Actor.h"

#include <utility>

#include "core/SystemUpdater.h"
#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/util/EngineHelper.h"
#include "game/common/NicknameGenerator.h"
#include "game/flow/Main.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/PickupsData.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

// One list for all actors, built on first use, so a subscriber that comes early still finds it
// constructed.
Framework::HandlerList<Actor*, Actor*>& Actor::DiedList() {
    static Framework::HandlerList<Actor*, Actor*> list;
    return list;
}

std::vector<const IRoom*> Actor::rooms() const {
    std::vector<const IRoom*> found;
    // A handle to a destroyed room gives null and is left out.
    for (const Engine::Handle<Room>& room : roomsField)
        if (const Room* r = room.Get()) found.push_back(r);
    return found;
}

Engine::Vector3 Actor::DropPosition() const {
    // The cast is there because transform() is not const; the position is only read. The offset
    // follows the world's up axis, not the actor's.
    return const_cast<Actor*>(this)->transform()->position() + Engine::Vector3(0, 1, 0) * height;
}

void Actor::Awake() {
    for (Engine::Handle<Weapon>& slot : inventory) slot = {};
    visible = true;
    lookDirection = Engine::Vector3(0, 0, 1);
    // Room entries come in the fixed steps of play: room for the few an actor can be in at
    // once is made here, so that entering a room allocates nothing.
    roomsField.reserve(kRoomsAtOnce);
    // The handler captures this, so its token is kept for OnDestroy to remove; otherwise the event
    // would call into a destroyed actor.
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
}

void Actor::TakeSceneSettings() {
    if (IsBot()) {
        nickName = NicknameGenerator::Generate();
        if (Lifebar* bar = lifebar.Get()) bar->SetNickname(nickName);
    }
    Engine::GameObject* container = weaponContainer.Get();
    if (container == nullptr) return;
    const PickupsData* pickups = PickupsData::Instance();
    // True takes in inactive weapons too.
    for (Weapon* placed : container->GetComponentsInChildren<Weapon>(true)) {
        Engine::Handle<Weapon> found;
        if (pickups != nullptr) {
            for (const Engine::Handle<Engine::GameObject>& weaponTemplate : pickups->weaps) {
                const Engine::GameObject* t = weaponTemplate.Get();
                // The template object's name is compared with the placed weapon's weaponName(),
                // not with the name of the placed object.
                if (t == nullptr || t->name() != placed->weaponName()) continue;
                found = Engine::Handle<Weapon>(t->GetComponentInChildren<Weapon>(true));
                break;
            }
        }
        // Pushed even when nothing matched; the empty entry later reaches AddWeapon as null and is
        // skipped.
        defaultWeapons.push_back(found);
        // The container may itself carry a weapon component. Destroying it would take away the
        // parent of the weapon copies made later.
        if (placed->gameObject() != container) Engine::Object::Destroy(placed->gameObject());
    }
}

Engine::Routine Actor::StartRoutine() {
    // Character setup reads shared character and user data, so it has to come after this wait.
    co_await Main::EnsureFrameworkIsLoaded(true);
    SetupCharacter();
    // The animator is the one SetupCharacter has just found, so the hashes can only be mapped
    // after it.
    if (Engine::Animator* anim = animator.Get())
        for (const Engine::AnimatorControllerParameter& p : anim->parameters()) paramsHashes[p.name] = p.nameHash;
    gameManager = Engine::Handle<GameManager>(GameManager::Instance());
    if (Engine::CharacterController* cc = characterController.Get()) cc->SetEnabled(true);
    // The GAMEPLAY event may have passed while this routine was waiting; this catches up with it.
    // SetAlive comes afterwards, so its full HP already includes the stats computed there.
    if (GameManager::GameState() == GAMESTATES::GAMEPLAY) SetAsPlaying();
    SetAlive(1);
}

void Actor::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

void Actor::PlaceCharacter(const Engine::GameObject* characterTemplate) {
    Engine::GameObject* container = characterContainer.Get();
    // Without a container the model goes directly under the actor.
    Engine::GameObject* model = Framework::EngineHelper::InstantiatePrefabClone(
        characterTemplate, container != nullptr ? container->transform() : transform());
    characterGO = Engine::Handle<Engine::GameObject>(model);
    if (model != nullptr) {
        // Clears any offset the template carries, so the model sits exactly on its parent.
        model->transform()->SetLocalPosition(Engine::Vector3::zero());
        model->transform()->SetLocalRotation(Engine::Quaternion::identity());
    }
    Engine::Animator* anim = model != nullptr ? model->GetComponentInChildren<Engine::Animator>(true) : nullptr;
    auto* mesh = model != nullptr ? model->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true) : nullptr;
    // Whatever the model lacks, or all of it when there is no model, is looked for under the
    // container, so a character placed there by the scene still works.
    if (anim == nullptr && container != nullptr) anim = container->GetComponentInChildren<Engine::Animator>(true);
    if (mesh == nullptr && container != nullptr) mesh = container->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    animator = Engine::Handle<Engine::Animator>(anim);
    characterMesh = Engine::Handle<Engine::SkinnedMeshRenderer>(mesh);
}

void Actor::SetupCharacter() {
    // For an actor that is neither the main player nor given templates, the model already set in
    // characterGO is the one copied.
    Engine::Handle<Engine::GameObject> chosen = characterGO;
    if (IsMainPlayer()) {
        type = ACTOR_TYPES::INMATE;
        const CharacterData* data = CharacterData::Instance();
        const CharacterStruct entry =
            data != nullptr ? data->GetCharacterStruct(UserData::SelectedCharacter().value_or("")) : CharacterStruct{};
        const Engine::GameObject* entryModel = entry.characterModel.Get();
        // characterGO may still hold the template rather than a copy. Only a copy is compared or
        // destroyed, since a template is shared and must survive.
        if (Engine::GameObject* present = characterGO.Get(); present != nullptr && !present->isTemplate()) {
            // The chosen character is already in place, so its animator and mesh stay valid and
            // nothing is rebuilt.
            if (entryModel != nullptr && present->name() == entryModel->name()) return;
            Engine::Object::Destroy(present);
        }
        chosen = entry.characterModel;
    } else if (!characterTemplates.empty()) {
        // The upper bound is excluded: with 3 templates the index is 0, 1 or 2.
        chosen = characterTemplates[static_cast<std::size_t>(
            Engine::Random::Range(0, static_cast<std::int32_t>(characterTemplates.size())))];
    }
    PlaceCharacter(chosen.Get());
}

void Actor::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info) {
    (void)info;
    switch (state) {
        case GAMESTATES::GAME_OVER:
            // SetAsPlaying switches a bot's agent on again.
            if (Engine::AI::NavMeshAgent* a = agent.Get()) a->SetEnabled(false);
            Reset();
            break;
        case GAMESTATES::GAMEPLAY: SetAsPlaying(); break;
        case GAMESTATES::MATCHMAKING:
            if (IsMainPlayer()) SetupCharacter();
            break;
        default: break;
    }
}

void Actor::SetAsPlaying() {
    gameObject()->SetActive(true);
    if (RevengeSystem* revenge = revengeSystem.Get()) revenge->Init();
    // AddWeapon may change the list (a template that is the actor's own weapon): a copy.
    const std::vector<Engine::Handle<Weapon>> templates = defaultWeapons;
    for (const Engine::Handle<Weapon>& w : templates) AddWeapon(w.Get());
    // BaseHP includes the stats' bonus, so this must precede the fill: with startHP 100 and a
    // bonus of 20, HP becomes 120, while stale stats could leave it at 100.
    ComputeStats();
    HP(BaseHP());
    isInvincible = false;
    if (IsBot()) {
        if (Engine::AI::NavMeshAgent* a = agent.Get()) {
            a->SetEnabled(true);
            a->speed = baseSpeed;
        }
    }
}

// Kills and tokens are kept. Stats are not recomputed here although the ameliorators are gone;
// SetAsPlaying does that before the next play.
void Actor::Reset() {
    money = 0;
    ameliorators.clear();
    for (Engine::Handle<Weapon>& slot : inventory) {
        if (Weapon* w = slot.Get()) Engine::Object::Destroy(w->gameObject());
        slot = {};
    }
    // A separate handle to one of the weapons just destroyed, so it is cleared as well.
    weaponInHand = {};
}

void Actor::Update() {
    if (!_started) {
        _started = true;
        // Must come before the routine, whose SetAsPlaying hands out the default weapons gathered
        // here.
        TakeSceneSettings();
        StartCoroutine(StartRoutine());
        return;
    }
    if (!alive() || GameManager::GameState() != GAMESTATES::GAMEPLAY) return;
    const float dt = Engine::Time::deltaTime();
    if (hpRegenTimer > 0) hpRegenTimer -= dt;
    // Each routine adds one portion and ends, and a later frame starts the next. With the
    // defaults, 75 HP goes to 85, 95 and 100 at about one-second steps. The running test keeps
    // portions from overlapping.
    if (hpRegenTimer <= 0 && HP() < BaseHP() && !hpRegenRoutine.IsRunning()) hpRegenRoutine = StartCoroutine(AddHPRoutine());
    if (IsMainPlayer())
        InputStep();
    else
        BotStep();
    HandleAnimations();
    if (currentInvincibleTimer > 0) currentInvincibleTimer -= dt;
    // Runs on every playing frame, so setting isInvincible without also setting the timer protects
    // only until the next Update.
    if (currentInvincibleTimer <= 0) isInvincible = false;
    if (type == ACTOR_TYPES::COP) {
        // Cop bots are done here; a cop main player goes on to the help timer and then to its
        // target.
        if (!IsMainPlayer()) return;
        UserData::EOGinfo.copPlayTime += dt;
        currentHelpTimer -= dt;
        if (currentHelpTimer <= 0) {
            // The timer restarts even when there is no manager to pick an inmate.
            ResetHelpTimer();
            if (ActorsManager* manager = ActorsManager::Instance()) manager->PickRandomInmate();
        }
    }
    if (IsMainPlayer()) FindTarget();
}

Engine::Routine Actor::AddHPRoutine() {
    // Update starts this routine for cops too; this test is what keeps them from regenerating.
    if (type == ACTOR_TYPES::COP) {
        hpRegenRoutine = {};
        co_return;
    }
    Engine::WaitForSeconds interval(hpRegenInterval);
    co_await interval;
    // Caps the last portion: 95 + 10 gives 100 when BaseHP is 100.
    HP(std::min(BaseHP(), HP() + hpRegenPerInterval));
    hpRegenRoutine = {};
}

void Actor::StopRegeneration() {
    // Stopping during the wait drops the pending portion, since HP is added only after it.
    if (!hpRegenRoutine.IsNone()) StopCoroutine(hpRegenRoutine);
    hpRegenRoutine = {};
}

void Actor::SetAlive(float hpRatio) {
    gameObject()->SetActive(true);
    if (ActorsManager* manager = ActorsManager::Instance()) manager->RegisterActor(this);
    alive(true);
    // The ratio is a share of BaseHP, bonus included: 0.5 of 120 gives 60.
    HP(BaseHP() * hpRatio);
}

void Actor::Reflect(Framework::TypeBuilder<Actor>& t) {
    using Framework::Diagnostics::ReadOnlyAttribute;
    // Each Attribute call applies to the Field before it, so a new field must not be put between
    // the two.
    t.Name("Game.PhysicsWorld", "Actor")
        .Field("characterGO", &Actor::characterGO)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("weapon", &Actor::weaponInHand)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("inventory", &Actor::inventory)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("defaultWeapons", &Actor::defaultWeapons)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("lifebar", &Actor::lifebar)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("target", &Actor::target)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("hpField", &Actor::hpField)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("motion", &Actor::motionField)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("LOSDistance", &Actor::LOSDistance)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("kills", &Actor::kills)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("money", &Actor::money)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("tokens", &Actor::tokens)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Game::PhysicsWorld
