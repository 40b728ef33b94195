/*
 * Presents one simulated actor in the scene: its model, weapons, life bar, target panel and, for
 * the local player, the display's readouts. Awake binds the child parts and subscribes to match
 * events; Start, which needs the actor to be in the frame, fills everything in once; Update then
 * polls what has to be refreshed each frame. The simulation is only read here, through a fresh
 * lookup of the actor, while handlers first check that an event concerns this view's actor. Three
 * visibility flags, for hiding, bushes and rooms, are merged in one place before the scene objects
 * are switched.
 */
#include "game/views/ActorView.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/ReadOnlyAttribute.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/GameManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/hud/MovingReticle.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/common/Options.h"
#include "game/flow/hud/PredictionCullingManager.h"
#include "game/progression/CharacterData.h"
#include "game/progression/UserData.h"
#include "game/views/CameraManager.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/Lifebar.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewFrame.h"
#include "game/views/WeaponView.h"
#include "game/views/internal/LinkedEntity.h"
#include "platform/engine/Collider.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Time.h"
#include "platform/engine/Waits.h"
#include "sim/systems/ZudiduUtils.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/GameplayData.h"

namespace Game {

namespace {

// The heads-up display's in-match panel.
GameplayUI& Display() { return HUDManager::Instance()->gameplay; }

// The one view of the local actor, shared by all views. Start sets it, OnDestroy clears it, and
// the target queries read it through localPlayerActor, so it is empty until the local view has
// started.
Engine::Handle<ActorView>& LocalView() {
    static Engine::Handle<ActorView> local;
    return local;
}

// Gives null when no descendant has that name. A renamed or removed child therefore leaves an
// empty handle, which the code tests where the part is used.
Engine::GameObject* Part(Engine::GameObject* root, std::string_view name) {
    Engine::Transform* found = Framework::EngineHelper::FindChildRecursively(root->transform(), name);
    return found != nullptr ? found->gameObject() : nullptr;
}

bool IsEmpty(const Match::EntityRef& ref) { return ref == Match::EntityRef::None; }

// The object that holds the floating bar (hidden as a whole for the local actor), or null.
Engine::GameObject* LifebarHolder(const Lifebar* bar) {
    if (bar == nullptr) return nullptr;
    Engine::Transform* parent = bar->gameObject()->transform()->parent();
    return parent != nullptr ? parent->gameObject() : nullptr;
}

const Engine::Color BannerRed{1, 0, 0, 1};
constexpr float BannerSeconds = 1.5f;

}  // namespace

// The list is a function-local static, so it is built on first use and a subscriber may register
// during static initialisation in any order.
Framework::HandlerList<ActorView&>& ActorView::SpawnedList() {
    static Framework::HandlerList<ActorView&> list;
    return list;
}

// Null before the local view has started and after it is destroyed, as well as when its actor
// cannot be found, so callers must test the result.
const Match::Actor* ActorView::localPlayerActor() {
    ActorView* local = LocalView().Get();
    return local != nullptr ? local->Actor() : nullptr;
}

WeaponView* ActorView::weaponView() const { return _weaponView.Get(); }

// Looks the actor up again on each call, from the index and version in the entity link, so the
// view stores no pointer into a frame. A non-null result also proves that there is a view frame.
Match::Actor* ActorView::Actor() const {
    Match::Frame* frame = ViewFrame();
    const Lockstep::EntityLink* link = entityViewRoot.Get();
    if (frame == nullptr || link == nullptr) return nullptr;
    const Lockstep::EntityId& id = link->EntityRef();
    return frame->GetActor(Match::EntityRefActor(id.Index, id.Version));
}

// Match events reach every subscribed view, whichever actor they are about. Handlers call this
// first; without it one actor's shot or reload would play on all of them.
bool ActorView::IsOwn(const Match::EntityRef& actor) const { return Internal::LinksTo(entityViewRoot.Get(), actor); }

// ---- Creation and destruction ----

template <class E>
void ActorView::Subscribe(void (ActorView::*handler)(const E&)) {
    _subscriptions.Add(this, handler);
}

void ActorView::Awake() {
    // The link has to be in place before the subscriptions, since both IsOwn and Actor read it
    // when an event arrives.
    entityViewRoot = Engine::Handle<Lockstep::EntityLink>(gameObject()->GetComponent<Lockstep::EntityLink>());
    BindParts();
    using namespace Match;
    Subscribe<EventOnWeaponInventoryModified>(&ActorView::OnWeaponInventoryModified);
    Subscribe<EventOnWeaponSwitched>(&ActorView::OnWeaponSwitched);
    Subscribe<EventOnWeaponStartReload>(&ActorView::OnWeaponStartReload);
    Subscribe<EventOnWeaponReloaded>(&ActorView::OnWeaponReloaded);
    Subscribe<EventOnAmmunitionLow>(&ActorView::OnAmmunitionLow);
    Subscribe<EventOnAmmunitionEmpty>(&ActorView::OnAmmunitionEmpty);
    Subscribe<EventOnShotDuringReload>(&ActorView::OnShotDuringReload);
    Subscribe<EventOnActorHidden>(&ActorView::OnActorHidden);
    Subscribe<EventOnActorUnhidden>(&ActorView::OnActorUnhidden);
    Subscribe<EventOnActorEnterInBush>(&ActorView::OnActorEnterInBush);
    Subscribe<EventOnActorExitABush>(&ActorView::OnActorExitABush);
    Subscribe<EventOnWeaponFired>(&ActorView::OnFire);
    Subscribe<EventOnActorRoll>(&ActorView::OnRoll);
    Subscribe<EventOnPickupCollected>(&ActorView::OnPickupCollected);
    Subscribe<EventOnActorMoneyChanged>(&ActorView::OnActorMoneyChanged);
    Subscribe<EventOnActorUsedAmeliorator>(&ActorView::OnActorUsedAmeliorator);
    Subscribe<EventOnActorCanceledAmeliorator>(&ActorView::OnActorCanceledAmeliorator);
    Subscribe<EventOnActorAmeliorated>(&ActorView::OnActorAmeliorated);
    Subscribe<EventOnActorDamaged>(&ActorView::OnActorDamaged);
    Subscribe<EventOnActorFragged>(&ActorView::OnActorFragged);
    Subscribe<EventOnCopRevenge>(&ActorView::OnCopRevenge);
    Subscribe<EventOnCopGetHelp>(&ActorView::OnCopGetHelp);
    Subscribe<EventOnKillNumberChanged>(&ActorView::OnKillNumberChanged);
    Subscribe<EventOnCopKillNumberChanged>(&ActorView::OnCopKillNumberChanged);
    Subscribe<EventOnRoomEnter>(&ActorView::OnRoomEnter);
    Subscribe<EventOnRoomExit>(&ActorView::OnRoomExit);
    Subscribe<EventOnActorDied>(&ActorView::OnActorDied);
    Subscribe<EventOnActorWin>(&ActorView::OnActorWin);
}

// Parts are found by their object names in the hierarchy, so these strings must match the prefab.
void ActorView::BindParts() {
    Engine::GameObject* root = gameObject();
    characterContainer = Engine::Handle<Engine::GameObject>(Part(root, "CharacterContainer"));
    weaponLookAt = Engine::Handle<Engine::GameObject>(Part(root, "WeaponLookAt"));
    weaponContainer = Engine::Handle<Engine::GameObject>(Part(root, "WeaponContainer"));
    bountyContainer = Engine::Handle<Engine::GameObject>(Part(root, "BountyContainer"));
    arrowRevengeContainer = Engine::Handle<Engine::GameObject>(Part(root, "ArrowRevenge"));
    arrowChopper = Engine::Handle<Engine::GameObject>(Part(root, "ArrowChopper"));
    reticlePanel = Engine::Handle<Engine::GameObject>(Part(root, "ReticlePanel"));
    Engine::GameObject* bar = Part(root, "Lifebar");
    lifebar = Engine::Handle<Lifebar>(bar != nullptr ? bar->GetComponent<Lifebar>() : nullptr);
    dmgPanel = Engine::Handle<Engine::GameObject>(Part(root, "DmgPanel"));
    dmgTemplate = Engine::Handle<Engine::GameObject>(Part(root, "DmgTemplate"));
    FXRevenge = Engine::Handle<Engine::GameObject>(Part(root, "FXRevenge"));
    // Only the character container is listed here. The weapon in hand is not part of the list,
    // because SwitchVisibility shows or hides it through its own view.
    toHide.clear();
    if (characterContainer) toHide.push_back(characterContainer);
}

void ActorView::OnDestroy() {
    _subscriptions.Clear();
    // The comparison keeps a remote view's destruction, or that of a local view already replaced
    // by a newer one, from clearing the handle of the current local view.
    if (LocalView().Get() == this) LocalView() = {};
}

// ---- Start ----

void ActorView::Start() {
    if (_started) return;  // the engine's start, or the first update's
    // Set before the work, so that the engine's call and the one from Update cannot both build the
    // view.
    _started = true;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    entityRef = actor->EntityIndex();
    isLocal = ViewIsLocalPlayer(*actor);
    nickname = GameManager::GetActorNicknameAsString(actor->Fields);
    const Match::ActorData* data = actor->Fields.actorData(*frame);
    if (isLocal) {
        LocalView() = Engine::Handle<ActorView>(this);
        // The local actor's life shows on the display, not over the actor.
        if (Engine::GameObject* holder = LifebarHolder(lifebar.Get())) holder->SetActive(false);
        // The shield is sent from the local branch only. For a remote actor SetHP ignores the bar
        // it is given and writes the floating one, where a shield value would pass for life.
        if (data != nullptr) SetHP(Display().shieldBar.Get(), ViewFloat(actor->Stats.Shield), ViewFloat(data->baseShield));
        SetArrowRevenge();
        if (Engine::GameObject* container = characterContainer.Get())
            if (auto* collider = container->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
        // The tutorial's arrow points at the level's first loot box; every other match's at
        // its escape panel.
        LevelManagerLockstep* level = LevelManagerLockstep::Instance();
        if (UserData::isFTUE()) {
            if (level != nullptr) FTUEArrowTarget = level->firstLootBoxToCatch;
            SetArrowChopper();
        } else if (level != nullptr) {
            FTUEArrowTarget = level->exitInfo;
        }
    } else if (Lifebar* bar = lifebar.Get()) {
        bar->SetNickname(nickname);
    }
    // The player reference is set before the character is built, and the character before the
    // weapons. Update sets the reference again each frame.
    SetPlayerRef(actor->Fields.player._index);
    SetUpCharacter();
    // The local view writes the display's life bar, a remote one its own bar.
    if (data != nullptr) SetHP(Display().lifebar.Get(), ViewFloat(actor->Stats.HP), ViewFloat(data->baseHP));
    SpawnProtection();
    // The inventory pass creates the views of the carried weapons, all hidden, and the switch
    // below then reveals the current one. False leaves out the swap animation, which belongs to
    // later changes.
    WeaponInventoryModified(false);
    WeaponSwitched();
    // Raised only now, so that listeners receive a view whose model and weapons have been set up.
    SpawnedList().Raise(*this);
    PredictionCullingManager::ActorViewSpawned(isLocal, *gameObject());
    prevPos = transform()->position();
    savedForward = transform()->forward();
    // Listeners have run since the first lookup, so the actor is fetched and tested again instead
    // of relying on the earlier pointer.
    if (const Match::Actor* again = Actor()) RoomVisibilityAtStart(*again);
}

// Decides the room flag from the rooms the actor is in at spawn, before any enter event has come.
// If its first room has no local player but its second has one, the loop passes over the first,
// shows the actor at the second and returns. With no such room a remote actor is hidden, while the
// local one is left as it was.
void ActorView::RoomVisibilityAtStart(const Match::Actor& actor) {
    Match::Frame* frame = ViewFrame();
    // The frame is used untested: the caller has just obtained an actor, which Actor gives only
    // when there is a frame.
    for (int32_t slot = 0; slot < Match::ActorFields::roomsSize; ++slot) {
        const Match::EntityRef& roomRef = *actor.Fields.rooms(slot);
        if (IsEmpty(roomRef)) continue;
        const Match::Room* room = frame->GetRoom(Match::EntityRefRoom(roomRef));
        int32_t player = 0;
        if (room != nullptr && NextLocalPlayerIn(*frame, *room, player) != nullptr) {
            SetRoomVisibility(true);
            return;
        }
    }
    if (!isLocal) SetRoomVisibility(false);
}

// Turns the revenge arrow on for a cop whose recorded killer is an actor of another type. A killer
// that is no longer in the frame, or that is a cop too, leaves the arrow as it is.
void ActorView::SetArrowRevenge() {
    const Match::Actor* actor = Actor();
    Match::Frame* frame = ViewFrame();
    // This return must stay ahead of the first use of frame, since a non-null actor is what shows
    // that the frame exists.
    if (actor == nullptr || actor->Fields.actorType != Match::ACTOR_TYPE::COP) return;
    const Match::Actor* killer = frame->GetActor(actor->Fields.killer);
    if (killer == nullptr || killer->Fields.actorType == Match::ACTOR_TYPE::COP) return;
    if (Engine::GameObject* arrow = arrowRevengeContainer.Get()) arrow->SetActive(true);
}

// The counterpart of the revenge arrow for inmates. Start calls it in the tutorial, after choosing
// the arrow's target.
void ActorView::SetArrowChopper() {
    const Match::Actor* actor = Actor();
    if (actor == nullptr || actor->Fields.actorType != Match::ACTOR_TYPE::INMATE) return;
    if (Engine::GameObject* arrow = arrowChopper.Get()) arrow->SetActive(true);
}

// Builds the model and everything that depends on it: animator, mesh, property block, tint and
// trigger table. An inmate's model follows its character index; any other actor type draws one at
// random from its asset, so two runs of the same match may show different models.
void ActorView::SetUpCharacter() {
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    Engine::GameObject* container = characterContainer.Get();
    if (frame == nullptr || actor == nullptr || container == nullptr) return;
    const Engine::GameObject* model = nullptr;
    if (actor->Fields.actorType == Match::ACTOR_TYPE::INMATE) {
        if (CharacterData* characters = CharacterData::Instance())
            model = characters->GetCharacterStruct(actor->Fields.characterIndex).characterModel.Get();
        if (Engine::GameObject* current = characterGO.Get()) {
            // An inmate that already wears the chosen model keeps its instance, and with it the
            // animator and mesh found earlier. The test compares object names, so two different
            // models must not share one.
            if (model != nullptr && current->name() == model->name()) return;
            Framework::EngineHelper::DestroySafely(current);
        }
    } else if (const ActorDataAsset* asset = ActorDataAssetExts::GetEngineAsset(actor->Fields.actorData(*frame))) {
        const auto& models = asset->characterModels;
        if (!models.empty())  // presentation only: the engine's random source, not the match's
            model = models[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int32_t>(models.size())))].Get();
    }
    // The model may still be null here, when there is no character data, no asset or an empty
    // model list. The instance is tested before use for that reason.
    Engine::GameObject* instance = Framework::EngineHelper::InstantiatePrefabClone(model, container->transform());
    characterGO = Engine::Handle<Engine::GameObject>(instance);
    Engine::Animator* foundAnimator = nullptr;
    Engine::SkinnedMeshRenderer* foundMesh = nullptr;
    if (instance != nullptr) {
        Framework::EngineHelper::Reset(instance->transform());
        foundAnimator = instance->GetComponentInChildren<Engine::Animator>(true);
        foundMesh = instance->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    }
    // Falls back to what the container itself holds when there is no instance or it lacks a
    // component. The two are filled separately, so a model with a mesh but no animator keeps its
    // own mesh.
    if (foundAnimator == nullptr || foundMesh == nullptr) {
        if (foundAnimator == nullptr) foundAnimator = container->GetComponentInChildren<Engine::Animator>(true);
        if (foundMesh == nullptr) foundMesh = container->GetComponentInChildren<Engine::SkinnedMeshRenderer>(true);
    }
    animator = Engine::Handle<Engine::Animator>(foundAnimator);
    characterMesh = Engine::Handle<Engine::SkinnedMeshRenderer>(foundMesh);
    // The block holds the hide colour from the start (white, no tint), so that the bush
    // handlers only overwrite it.
    hideModifier.Clear();
    hideModifier.SetColor(HideColorProperty, Engine::Color::white());
    if (foundMesh != nullptr) foundMesh->SetPropertyBlock(&hideModifier);
    // Hits and spawn protection flash it: made ready with the model.
    if (TintModifier* tints = TintModifier::Instance()) tints->Prepare(foundMesh);
    // The table describes one animator's parameters, so it is emptied and rebuilt with each model.
    // An entry left from an earlier model would let SetTrigger fire a parameter the new controller
    // may not have.
    paramsHashes.clear();
    _animParams = {};
    if (foundAnimator != nullptr)
        for (const Engine::AnimatorControllerParameter& p : foundAnimator->parameters()) paramsHashes[p.name] = p.nameHash;
}

// Does nothing without a mesh, so it has to follow SetUpCharacter, which finds the mesh and
// prepares it for the tint.
void ActorView::SpawnProtection() {
    Engine::SkinnedMeshRenderer* mesh = characterMesh.Get();
    if (mesh == nullptr) return;
    if (TintModifier* tints = TintModifier::Instance()) tints->Flash(mesh, "spawnProtection");
}

// Fires a trigger only if SetUpCharacter found a parameter of that name.
void ActorView::SetTrigger(std::string_view name) {
    Engine::Animator* a = animator.Get();
    if (a == nullptr) return;
    auto found = paramsHashes.find(name);
    if (found == paramsHashes.end()) {
        // The animator's controller has no such parameter: skip it, and say so once.
        const int hash = Engine::Animator::StringToHash(name);
        // The hashes already reported are kept per view, and SetUpCharacter does not empty them,
        // so a name reported for one model stays silent after a change to another.
        if (std::find(_missingTriggers.begin(), _missingTriggers.end(), hash) == _missingTriggers.end()) {
            _missingTriggers.push_back(hash);
            Framework::Log::Error("ActorView " + gameObject()->name() + ": the animator has no trigger " +
                                  std::string(name));
        }
        return;
    }
    a->SetTrigger(found->second);
}

// ---- Weapons ----

void ActorView::AddWeapon(const Match::Weapon* weapon) {
    Match::Frame* frame = ViewFrame();
    Engine::GameObject* container = weaponContainer.Get();
    if (weapon == nullptr || frame == nullptr || container == nullptr) return;
    const Match::WeaponData* data = weapon->Fields.weaponData(*frame);
    if (data == nullptr) return;
    std::string& path = _weaponResourcePath;
    // The resource is named after the weapon data's identifier, directly under the weapons folder.
    // A weapon whose prefab is not stored under that name ends in the error below.
    path.assign("PREFABS/Weapons/").append(data->Guid());
    Engine::GameObject* copy =
        Framework::EngineHelper::InstantiatePrefabClone(Engine::Resources::Load(path), container->transform());
    // The view may sit on a child of the prefab, and inactive children are searched as well.
    WeaponView* view = copy != nullptr ? copy->GetComponentInChildren<WeaponView>(true) : nullptr;
    if (view == nullptr) {
        Framework::Log::Error("ActorView " + gameObject()->name() + ": no weapon view in the resource " + path);
        // Without this the useless copy would stay under the container, and another would join it
        // at each later attempt, since no entry is added to the map.
        if (copy != nullptr) Framework::EngineHelper::DestroySafely(copy);
        return;
    }
    // The view's own transform, which may be a child of the copy, is put directly under the
    // container and reset only afterwards, so that the reset applies under its final parent.
    view->transform()->SetParent(container->transform());
    Framework::EngineHelper::Reset(view->transform());
    view->Init(this, data);
    // Keyed by weapon data, not by slot or entity: two carried weapons with the same data share
    // one view. Callers look for the key first, as a second call would replace the entry and leave
    // the first view in the scene.
    weaponViews[data->Guid()] = Engine::Handle<WeaponView>(view);
    // New weapons start hidden. WeaponSwitched alone decides which one is in hand, so filling
    // several slots never shows several weapons.
    view->SetVisible(false);
}

// Brings the weapon views and, for the local actor, the display's slots into line with the actor's
// inventory. It does not change which weapon is in hand; WeaponSwitched does that.
void ActorView::WeaponInventoryModified(bool useAnim) {
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    for (int32_t slot = 0; slot < Match::ActorFields::weaponsSize; ++slot) {
        const Match::Weapon* weapon = frame->GetWeapon(*actor->Fields.weapons(slot));
        const Match::WeaponData* data = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
        // Runs for remote actors too, since their weapons are visible in the scene. Nothing is
        // removed here: the view of a dropped weapon stays in the map and is used again if the
        // weapon returns.
        if (data != nullptr && weaponViews.find(data->Guid()) == weaponViews.end()) AddWeapon(weapon);
        if (!isLocal) continue;
        if (data != nullptr) {
            const WeaponDataAsset* asset = WeaponDataAssetExts::GetEngineAsset(data);
            Display().SetInventorySlotState(slot, asset != nullptr ? asset->Icon.Get() : nullptr, data->ammunitionType);
        } else {
            // An empty slot is written as well, with no icon, so that a weapon that has left it
            // does not remain on the display.
            Display().SetInventorySlotState(slot, nullptr, Match::AMMUNITION_TYPES::LIGHT);
        }
    }
    if (useAnim)
        if (Engine::Animator* a = animator.Get()) a->SetTrigger("WeaponSwap");
    const Match::Weapon* current = frame->GetWeapon(*actor->Fields.weapons(actor->Fields.currentWeaponIndex));
    const Match::WeaponData* data = current != nullptr ? current->Fields.weaponData(*frame) : nullptr;
    if (data == nullptr) {
        Framework::Log::Error("weapon null on: " + gameObject()->name());
        return;
    }
    if (isLocal)
        Display().SetWeaponAmmo(data->noAmmoBurn, current->Fields.ammoInMagazine, data->magazineSize,
                                     Match::ZudiduUtils::GetAmmoOfWeapon(*actor, *data), data->ammunitionType);
}

// Makes the view of the actor's current weapon the one in hand, then, for the local actor,
// refreshes what the display shows about it.
void ActorView::WeaponSwitched() {
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    const Match::Weapon* current = frame->GetWeapon(*actor->Fields.weapons(actor->Fields.currentWeaponIndex));
    const Match::WeaponData* data = current != nullptr ? current->Fields.weaponData(*frame) : nullptr;
    if (data == nullptr) {
        Framework::Log::Error("weapon null on: " + gameObject()->name());
        return;
    }
    // The switch may arrive before the inventory change that brings the weapon, so a missing view
    // is created here. If that fails, the lookup below leaves the handle empty and the later steps
    // test for it.
    if (weaponViews.find(data->Guid()) == weaponViews.end()) AddWeapon(current);
    // Hidden before the handle is replaced, as the old view cannot be reached through it
    // afterwards. When the same weapon is selected again it is hidden here and shown again a few
    // lines down.
    if (WeaponView* previous = _weaponView.Get()) previous->SetVisible(false);
    auto found = weaponViews.find(data->Guid());
    _weaponView = found != weaponViews.end() ? found->second : Engine::Handle<WeaponView>();
    WeaponView* view = _weaponView.Get();
    // Takes the actor's present visibility, not true: a switch made while hidden in a bush must
    // not show a weapon floating there.
    if (view != nullptr) view->SetVisible(visible);
    if (!isLocal) return;
    Display().CancelReload();
    Display().UpdateReticle(Display().reticle.Get(), view != nullptr ? view->reticle.Get() : nullptr, false);
    if (view != nullptr) view->SetAmmoUI(*data, *current, *actor);
    Framework::Log::Debug("Highlight munitions");
    Display().HighlightAmmunition(data->ammunitionType);
    SetInventoryText(*actor);
    Display().SwitchWeaponVisual(actor->Fields.currentWeaponIndex);
}

// Writes the total rounds of the weapons in slots 1 and 2, except the one in hand. With slot 1 in
// hand, and slot 2 holding 12 rounds in the magazine and 30 in reserve, the texts are empty and
// "42".
void ActorView::SetInventoryText(const Match::Actor& actor) {
    Match::Frame* frame = ViewFrame();
    if (frame == nullptr) return;
    std::string texts[2];
    for (int32_t slot = 1; slot <= 2; ++slot) {
        const Match::Weapon* weapon = frame->GetWeapon(*actor.Fields.weapons(slot));
        const Match::WeaponData* data = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
        // A skipped slot keeps its empty text, which clears what the display showed for it before.
        if (data == nullptr || slot == actor.Fields.currentWeaponIndex) continue;
        texts[slot - 1] =
            std::to_string(weapon->Fields.ammoInMagazine + Match::ZudiduUtils::GetAmmoOfWeapon(actor, *data));
    }
    Display().SetInventoryText(texts[0], texts[1]);
}

// ---- Visibility ----

void ActorView::SwitchVisibility() {
    // All three flags must agree before the actor shows: out of hiding and in a shared room, it is
    // still hidden if the bush flag is false. With the visibility option off the flags no longer
    // count and it is shown.
    const bool wanted = (hideLogicVisibility && bushLogicVisibility && roomLogicVisibility) || !Options::Instance()->useVisibility;
    // Scene objects are touched only on a change, because Update comes here every frame while the
    // actor is in a bush.
    if (wanted != visible) {
        for (const auto& part : toHide)
            if (Engine::GameObject* o = part.Get()) o->SetActive(wanted);
        if (WeaponView* view = _weaponView.Get()) view->SetVisible(wanted);
        // Showing the parts again must not bring back the floating bar that Start turned off for
        // the local actor.
        if (isLocal)
            if (Engine::GameObject* holder = LifebarHolder(lifebar.Get())) holder->SetActive(false);
    }
    visible = wanted;
}

// ---- Every frame ----

void ActorView::Update() {
    if (!_started) Start();
    if (GameManager::GameState() != GAMESTATES::GAMEPLAY) {
        // Called on each frame outside gameplay. HideReticlePanel returns at once when the panel
        // is already fading or gone, so this costs nothing after the first time.
        HideReticlePanel();
        return;
    }
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    SetPlayerRef(actor->Fields.player._index);
    if (isLocal) {
        // The list is a member that is refilled each frame, so its storage is reused. Empty slots
        // are left out, and an empty list is still sent, which tells the display that nothing is
        // in reach.
        _interactibles.clear();
        for (int32_t slot = 0; slot < Match::ActorFields::interactibleObjectsSize; ++slot) {
            const Match::EntityRef& object = *actor->Fields.interactibleObjects(slot);
            if (!IsEmpty(object)) _interactibles.push_back(object);
        }
        Display().ShowInteractableObjects(_interactibles);
        // Shots and distance are running totals in the simulation and are simply copied. The cop's
        // play time is summed here from frame times, so it grows only in gameplay frames in which
        // the actor exists.
        UserData::EOGinfo.shotsFired = actor->Properties.shotsFired;
        UserData::EOGinfo.distanceWalked = ViewFloat(actor->Properties.distanceWalked);
        if (actor->Fields.actorType == Match::ACTOR_TYPE::COP) UserData::EOGinfo.copPlayTime += Engine::Time::deltaTime();
    } else if (CameraManager::Exists()) {
        // The object the camera follows supplies the local view. If it carries no actor view, the
        // panel is left unchanged.
        if (Engine::GameObject* target = CameraManager::Instance()->target.Get())
            if (ActorView* local = target->GetComponent<ActorView>()) ShowReticlePanel(*local);
    }
    if (Options::Instance()->simulationCheats.goldEscape && win) MoveToEscapePoint();
    if (isInABush) {
        // Checked every frame while in a bush, because the local actor's own movements can change
        // the answer without an event for this actor. A positive visibleInBush settles it without
        // the second test.
        bushLogicVisibility = actor->Fields.visibleInBush > Lockstep::FP::Zero || SeenFromLocalBush(*frame, *actor);
        SwitchVisibility();
    }
}

// Only the local actor uses lifeBar, which picks a bar of the display. A remote actor ignores it
// and writes to its own floating bar, if it has one.
void ActorView::SetHP(Lifebar* lifeBar, float hp, float baseHp) {
    if (isLocal) {
        Display().UpdateHP(lifeBar, hp, baseHp);
    } else if (Lifebar* own = lifebar.Get()) {
        own->SetText(hp, baseHp, true);
    }
}

// ---- Target-lock panel ----

void ActorView::ShowReticlePanel(ActorView& localActor) {
    // The panel marks this actor as the local player's target, and goes away as soon as the local
    // player reloads, runs dry or aims at something else.
    const WeaponView* localWeapon = localActor.weaponView();
    if (localActor.isReloading || (localWeapon != nullptr && localWeapon->noAmmoAnymore) || !LocalActorGetActorTarget()) {
        HideReticlePanel();
        return;
    }
    // An alpha of exactly 1 means the panel is already locked, so the calls made on later frames
    // do not restart the lock animation.
    if (_reticleAlpha == 1.0f) return;
    if (Engine::GameObject* panel = reticlePanel.Get()) panel->SetActive(true);
    // A fade still running would go on lowering the alpha set below, so it is stopped first.
    if (!_reticleFade.IsNone()) StopCoroutine(_reticleFade);
    _reticleFade = {};
    _reticleAlpha = 1.0f;
    ++_reticleLocks;
    if (MovingReticle* reticle = PanelReticle()) reticle->LaunchAnimLock(localActor.transform());
}

MovingReticle* ActorView::PanelReticle() const {
    Engine::GameObject* panel = reticlePanel.Get();
    return panel != nullptr ? panel->GetComponentInChildren<MovingReticle>(true) : nullptr;
}

void ActorView::HideReticlePanel() {
    // Anything below 1 means that the fade has begun or is over. Both callers may repeat this
    // every frame, and only the first call after a lock gets past here.
    if (_reticleAlpha < 1.0f) return;
    if (!_reticleFade.IsNone()) StopCoroutine(_reticleFade);
    _reticleFade = StartCoroutine(FadeReticle());
    ++_reticleUnlocks;
    if (MovingReticle* reticle = PanelReticle()) reticle->LaunchAnimDelock();
}

Engine::Routine ActorView::FadeReticle() {
    // From full alpha to none over ReticleFadeSeconds of game time; the first step already
    // takes the panel below full, so a second hide leaves the fade alone.
    _reticleAlpha = std::nextafter(1.0f, 0.0f);
    while (_reticleAlpha > 0) {
        co_await Engine::NextFrame{};
        // The step is the frame's share of the whole fade: a frame lasting a tenth of
        // ReticleFadeSeconds takes off 0.1. The clamp stops a long frame from making the alpha
        // negative.
        _reticleAlpha = std::max(0.0f, _reticleAlpha - Engine::Time::deltaTime() / ReticleFadeSeconds);
    }
    // Cleared at the end so that a later show does not try to stop a coroutine that has finished.
    _reticleFade = {};
}

// ---- Handlers ----

void ActorView::OnFire(const Match::EventOnWeaponFired& e) {
    // Turns the model towards the shot, plays the animation and passes the event to the weapon.
    // Without a target in the frame, the shot follows lookDirection.
    if (!IsOwn(e.actor())) return;
    Engine::Vector3 aim = lookDirection;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    if (!(actor->Fields.actorTarget == Match::EntityRefActor::None))
        if (const Match::Actor* target = frame->GetActor(actor->Fields.actorTarget)) {
            // The simulation's y is the world's z. For a target at (3, 4) seen from the origin,
            // towards is (3, 0, 4) with length 5, and aim becomes (0.6, 0, 0.8).
            const Engine::Vector3 point(ViewFloat(target->Transform2D.Position.X), 0, ViewFloat(target->Transform2D.Position.Y));
            const Engine::Vector3 towards = point - transform()->position();
            // A target at the very same point gives a zero vector, which cannot be normalised; aim
            // then keeps the look direction.
            if (towards.sqrMagnitude() > 0) aim = towards / towards.magnitude();
        }
    if (Engine::GameObject* container = characterContainer.Get()) {
        container->transform()->SetForward(aim);
        savedForward = container->transform()->forward();
    }
    if (Engine::Animator* a = animator.Get()) a->SetTrigger("Shoot");
    if (WeaponView* view = _weaponView.Get()) {
        view->OnFire(e);
        const Match::WeaponData* data = view->GetWeaponData();
        // Tests the two lowest bits of the weapon type: 5 and 6 start the timer, 4 and 8 do not.
        if (data != nullptr && (static_cast<int32_t>(data->weaponType) & 3) != 0) rotationTimer = delayToKeepShootRotationActive;
    }
}

void ActorView::OnWeaponStartReload(const Match::EventOnWeaponStartReload& e) {
    // Reload state is tracked for the local actor alone; this handler leaves isReloading untouched
    // on remote views.
    if (!IsOwn(e.actor()) || !isLocal) return;
    SetTrigger("Reload");
    Display().Reload(ViewFloat(e.reloadTime()));
    isReloading = true;
}

void ActorView::OnWeaponReloaded(const Match::EventOnWeaponReloaded& e) {
    if (!IsOwn(e.actor()) || !isLocal) return;
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr) return;
    // The weapon comes from the event, not from the actor's current slot.
    const Match::Weapon* weapon = frame->GetWeapon(Match::EntityRefWeapon(e.weapon()));
    const Match::WeaponData* data = weapon != nullptr ? weapon->Fields.weaponData(*frame) : nullptr;
    if (data != nullptr)
        Display().SetWeaponAmmo(data->noAmmoBurn, weapon->Fields.ammoInMagazine, data->magazineSize,
                                     Match::ZudiduUtils::GetAmmoOfWeapon(*actor, *data), data->ammunitionType);
    // The four reserves are written whichever weapon was reloaded, even if its data could not be
    // found.
    Display().SetAmmo(actor->Ammunition.light, actor->Ammunition.medium, actor->Ammunition.heavy,
                          actor->Ammunition.special);
    // Also undoes the disabling done by OnAmmunitionEmpty, so the shoot button works again once
    // there are rounds to fire.
    Display().SetButtonInteractable(Display().shootButtonHandler());
    if (ShootButton* shoot = Display().shootButton()) shoot->EndReload();
    SetInventoryText(*actor);
    isReloading = false;
}

void ActorView::OnWeaponInventoryModified(const Match::EventOnWeaponInventoryModified& e) {
    if (IsOwn(e.actor())) WeaponInventoryModified(true);
}

void ActorView::OnWeaponSwitched(const Match::EventOnWeaponSwitched& e) {
    if (IsOwn(e.actor())) WeaponSwitched();
}

void ActorView::OnAmmunitionLow(const Match::EventOnAmmunitionLow& e) {
    if (IsOwn(e.actor()) && isLocal) Display().DisplayBigInfo("Ammo low!", false, nullptr, BannerSeconds, BannerRed);
}

void ActorView::OnAmmunitionEmpty(const Match::EventOnAmmunitionEmpty& e) {
    if (!IsOwn(e.actor()) || !isLocal) return;
    const float now = Engine::Time::time();
    // The time stamp is shared with OnShotDuringReload, so either message holds back the other as
    // well as itself until MessageThrottleSeconds have passed.
    if (!(now > lastMessageSent + MessageThrottleSeconds)) return;
    lastMessageSent = now;
    Display().SetButtonNotInteractable(Display().shootButtonHandler());
    Display().DisplayBigInfo("No ammo!", false, nullptr, BannerSeconds, BannerRed);
}

void ActorView::OnShotDuringReload(const Match::EventOnShotDuringReload& e) {
    if (!IsOwn(e.actor()) || !isLocal) return;
    const float now = Engine::Time::time();
    if (!(now > lastMessageSent + MessageThrottleSeconds)) return;
    lastMessageSent = now;
    Display().DisplayBigInfo("Reloading..", false, nullptr, BannerSeconds, BannerRed);
}

// ---- Queries ----

bool ActorView::CanActorShoot() const {
    const WeaponView* view = _weaponView.Get();
    return !isReloading && !(view != nullptr && view->noAmmoAnymore);
}

float ActorView::GetWeaponRange() const {
    const WeaponView* view = _weaponView.Get();
    const Match::WeaponData* data = view != nullptr ? view->GetWeaponData() : nullptr;
    // Three times the weapon data's aiRange, so 4 gives 12. Zero stands for no weapon in hand.
    return data != nullptr ? ViewFloat(data->aiRange) * 3 : 0.0f;
}

bool ActorView::LocalActorGetActorTarget() const {
    const Match::Actor* local = localPlayerActor();
    const Match::Actor* actor = Actor();
    if (local == nullptr || actor == nullptr || local->Fields.actorTarget == Match::EntityRefActor::None) return false;
    const Match::EntityRef ref = actor->EntityRef();
    // The version is compared along with the index, because an index can be reused: a target of
    // index 7, version 2 is not the actor now at index 7, version 3.
    return local->Fields.actorTarget._index == ref._index && local->Fields.actorTarget._version == ref._version;
}

bool ActorView::LocalActorGetDynamicTarget(const Match::EntityRefDynamicDestructible& target) const {
    const Match::Actor* local = localPlayerActor();
    if (local == nullptr || local->Fields.dynamicTarget == Match::EntityRefDynamicDestructible::None) return false;
    return local->Fields.dynamicTarget == target;
}

// The angle is in radians and turns from the world's z axis towards negative x: 0 gives (0, 0, 1),
// and a quarter turn gives (-1, 0, 0).
Engine::Vector3 ActorView::CalculateLook(float angle) { return {-std::sin(angle), 0, std::cos(angle)}; }

bool ActorView::IsContraintPush() const {
    Match::Frame* frame = ViewFrame();
    const Match::Actor* actor = Actor();
    if (frame == nullptr || actor == nullptr || !actor->Pushable.blockMovement) return false;
    const Match::GameplayData* gameplay = frame->Global()->gameplayData(*frame);
    if (gameplay == nullptr) return false;
    // The push holds the actor until its speed has dropped far enough. The percent field is used
    // as a plain factor: with an initial speed of 10 and 0.3, this is true above 3 and false from
    // 3 down.
    return actor->Pushable.velocity.Magnitude() >
           actor->Pushable.initialVelocity.Magnitude() * gameplay->pushReleaseContraintPercent;
}

void ActorView::Reflect(Framework::TypeBuilder<ActorView>& t) {
    using Framework::Diagnostics::ReadOnlyAttribute;
    // An Attribute call applies to the Field just before it, so the two must be moved together.
    // The local flag and the nickname carry none.
    t.Name("Game", "ActorView")
        .Field("isLocal", &ActorView::isLocal)
        .Field("nickname", &ActorView::nickname)
        .Field("characterGO", &ActorView::characterGO)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("lifebar", &ActorView::lifebar)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("characterMesh", &ActorView::characterMesh)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("animator", &ActorView::animator)
        .Attribute(ReadOnlyAttribute::Make())
        .Field("motion", &ActorView::motion)
        .Attribute(ReadOnlyAttribute::Make());
}

}  // namespace Game
