/*
 * Turns game state changes into level contents: INTRO fills the spawn points and GAMEPLAY runs the
 * timed cop waves. Awake subscribes to state changes and actor deaths before Start begins the
 * routine that sets MENU, so the level hears that change as well. Deaths counted during the match
 * feed the size of later waves through numberOfDeadInmates. The placing steps share one pattern:
 * find the group of points, build a list in which an entry appears once per unit of weight, then
 * draw from it for each point.
 */
#include "game/physics_world/LevelManager.h"

#include <algorithm>
#include <cmath>

#include "core/Log.h"
#include "core/util/ContainerHelper.h"
#include "core/util/EngineTypes.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/MinMaxSliderAttribute.h"
#include "framework/util/EngineHelper.h"
#include "game/flow/Main.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/physics_world/Actor.h"
#include "game/physics_world/ActorsManager.h"
#include "game/physics_world/CopSpawnPoints.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/HierarchyLookup.h"
#include "game/physics_world/Pickup.h"
#include "game/physics_world/PickupsData.h"
#include "game/physics_world/SpawnPoints.h"
#include "game/physics_world/WorldRandom.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Random.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Waits.h"

namespace Game::PhysicsWorld {

namespace {

// Null when the level has no such group, after a warning that names it; each caller then gives up
// its own step and the others still run.
template <class Group>
Group* FindGroup(const char* what) {
    Group* group = Engine::FindObjectOfType<Group>();
    if (group == nullptr) Framework::Log::WarningCategory(LevelManager::LogId, "No {0} in the level; nobody placed there", what);
    return group;
}

}  // namespace

void LevelManager::Awake() {
    _onGameState = GameManager::onGameStateChanged().Add(
        [this](GAMESTATES state, GAMESTATES_INFO info) { OnGameStateChanged(state, info); });
    _onDied = Actor::onDied().Add([this](Actor* dead, Actor* killer) { OnActorDied(dead, killer); });
}

// The handlers capture this, so they must come off both events before the object goes; the tokens
// kept in Awake identify them.
void LevelManager::OnDestroy() {
    GameManager::onGameStateChanged().Remove(_onGameState);
    Actor::onDied().Remove(_onDied);
}

void LevelManager::Start() { StartCoroutine(StartRoutine()); }

Engine::Routine LevelManager::StartRoutine() {
    // MENU waits for the framework load to finish, so no state is set from here before that.
    co_await Main::EnsureFrameworkIsLoaded(true);
    GameManager::SetGameState(GAMESTATES::MENU, GAMESTATES_INFO::NONE);
}

void LevelManager::RegisterPickup(Pickup* pickup) { pickups.emplace_back(pickup); }

void LevelManager::UnRegisterPickup(Pickup* pickup) {
    // Handles are compared by the object they resolve to. A pickup that isn't listed is ignored.
    const auto found = std::find_if(pickups.begin(), pickups.end(),
                                    [pickup](const Engine::Handle<Pickup>& p) { return p.Get() == pickup; });
    if (found != pickups.end()) pickups.erase(found);
}

void LevelManager::OnActorDied(Actor* dead, Actor* killer) {
    (void)killer;
    // Cop deaths don't count, as this total is what raises the cop target in CopWaveSize.
    if (dead != nullptr && dead->type == Actor::ACTOR_TYPES::INMATE) ++numberOfDeadInmates;
}

void LevelManager::OnGameStateChanged(GAMESTATES gameState, GAMESTATES_INFO info) {
    (void)info;
    if (gameState == GAMESTATES::GAMEPLAY) {
        // Stopping first keeps a single wave loop alive if GAMEPLAY is announced again; the new
        // loop starts its interval from the beginning.
        StopCoroutine(spawnCopRoutine);
        spawnCopRoutine = StartCoroutine(SpawnCopsTimed());
        return;
    }
    if (gameState == GAMESTATES::INTRO) {
        PlaceAtIntro();
        return;
    }
    StopCoroutine(spawnCopRoutine);
    spawnCopRoutine = {};
}

void LevelManager::PlaceAtIntro() {
    // The count belongs to one match; left over, it would enlarge the first waves of the next.
    numberOfDeadInmates = 0;
    PlacePlayers();
    PlaceLootBoxes();
    PlaceWeaponPickups();
    ChooseTokenProps();
}

void LevelManager::PlacePlayers() {
    const PlayerSpawnPoints* group = FindGroup<PlayerSpawnPoints>("player spawn points");
    ActorsManager* actors = ActorsManager::Instance();
    Actor* player = actors != nullptr ? actors->MainPlayerActor() : nullptr;
    if (group == nullptr) return;
    // A non-null player also proves that actors is non-null, which the loop below relies on for
    // the inmate template.
    if (player == nullptr) {
        Framework::Log::WarningCategory(LogId, "No main player at INTRO; nobody placed on the player points");
        return;
    }
    const std::vector<Engine::Transform*> points = SpawnPointsOf(*group, true);
    // One point goes to the main player and the rest to bots. With 8 points and 3 drawn, he is
    // moved to the fourth and each other active point gets an inmate. An inactive point gets no
    // bot, though the player's own point isn't tested for that. With no points the loop doesn't
    // run and the drawn number goes unused.
    const std::int32_t drawn = Engine::Random::Range(0, static_cast<std::int32_t>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        Engine::Transform* point = points[i];
        if (static_cast<std::int32_t>(i) == drawn)
            player->Teleport(point->position(), point->rotation());
        else if (point->gameObject()->activeInHierarchy())
            Framework::EngineHelper::InstantiatePrefabClone(actors->inmateTemplate.Get(), nullptr, point->position(),
                                                            point->rotation());
    }
}

void LevelManager::PlaceLootBoxes() {
    const LootBoxesSpawnPoints* group = FindGroup<LootBoxesSpawnPoints>("loot-box spawn points");
    const PickupsData* data = PickupsData::Instance();
    if (group == nullptr || data == nullptr) return;
    // Holds each box once per unit of spawnRate: rates 3, 1 and 0 give four entries, three of them
    // the first box. The entries point into data->lootBoxesData, so that list must not change
    // while they are in use.
    std::vector<const LootBoxData*> weighted;
    for (const LootBoxData& box : data->lootBoxesData)
        for (std::int32_t i = 0; i < box.spawnRate; ++i) weighted.push_back(&box);
    const std::vector<Engine::Transform*> points = SpawnPointsOf(*group, false);
    if (weighted.empty()) {
        // Warns only when there are points that will stay empty.
        if (!points.empty()) Framework::Log::WarningCategory(LogId, "No loot box has a weight above 0; none placed");
        return;
    }
    WorldShuffle(weighted);
    for (Engine::Transform* point : points) {
        const LootBoxData* box = Framework::ContainerHelper::RandomElement(weighted);
        Engine::GameObject* copy = Framework::EngineHelper::InstantiatePrefabClone(
            box->caseTemplate.Get(), pickupsContainer.Get(), point->position());
        if (copy == nullptr) continue;
        // The pickup may sit on a child of the case, hence the search through the whole copy.
        if (Pickup* pickup = FirstInHierarchy<Pickup>(copy)) pickup->respawn = true;
    }
}

void LevelManager::PlaceWeaponPickups() {
    const PickupSpawnPoints* group = FindGroup<PickupSpawnPoints>("pickup spawn points");
    const PickupsData* data = PickupsData::Instance();
    if (group == nullptr || data == nullptr) return;
    std::vector<const Engine::GameObject*> weighted;
    for (const Engine::Handle<Engine::GameObject>& t : data->weaponPickups) {
        const Engine::GameObject* pickupTemplate = t.Get();
        if (pickupTemplate == nullptr) continue;
        const Pickup* pickup = pickupTemplate->GetComponent<Pickup>();
        // A template without a Pickup on its own object counts as weight 1; a rate of 0 or less
        // keeps a template out of the draw.
        const std::int32_t rate = pickup != nullptr ? pickup->spawnRate : 1;
        for (std::int32_t i = 0; i < rate; ++i) weighted.push_back(pickupTemplate);
    }
    if (weighted.empty()) return;
    WorldShuffle(weighted);
    for (Engine::Transform* point : SpawnPointsOf(*group, false))
        Framework::EngineHelper::InstantiatePrefabClone(Framework::ContainerHelper::RandomElement(weighted),
                                                        pickupsContainer.Get(), point->position());
}

void LevelManager::ChooseTokenProps() {
    // Shuffling and then marking from the front picks random props without marking one twice.
    // Without pickup data, wanted is 0 and none is marked.
    WorldShuffle(rareDestructibles);
    const PickupsData* data = PickupsData::Instance();
    const std::int32_t wanted = data != nullptr ? data->tokenPerGames : 0;
    std::int32_t marked = 0;
    for (const Engine::Handle<Destructible>& d : rareDestructibles) {
        if (marked >= wanted) break;
        if (Destructible* prop = d.Get()) prop->spawnToken = true;
        ++marked;
    }
}

// Gives how many cops are lacking, never below 0. If the curve gives 4.5, it rounds to the even 4;
// 12 dead inmates with maxCops 10 add 10; with 9 cops present the wave is 4 + 10 - 9 = 5. maxCops
// limits the bonus alone, so the target can be above it.
std::int32_t LevelManager::CopWaveSize(float t) const {
    const std::int32_t wanted = RoundHalfEven(std::max(0.0f, numberOfCopsByTime.Evaluate(t)));
    const std::int32_t bonus = std::min(numberOfDeadInmates, maxCops);
    std::int32_t cops = 0;
    if (const ActorsManager* actors = ActorsManager::Instance())
        for (const Engine::Handle<Engine::GameObject>& cop : actors->copGOs)
            if (cop.Get() != nullptr) ++cops;
    return std::max(0, wanted + bonus - cops);
}

void LevelManager::SpawnCopWave() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    // Without the timers asset the curve is read at 0, its match start.
    const std::int32_t n = CopWaveSize(timers != nullptr ? timers->GetElapsedGameTime() : 0);
    CopSpawnPoints* group = Engine::FindObjectOfType<CopSpawnPoints>();
    if (group == nullptr) {
        Framework::Log::WarningCategory(LogId, "No cop spawn points in the level; the wave places nobody");
        return;
    }
    // Chosen once per wave, so all its cops appear at the same point.
    Engine::Transform* point = group->GetLeastPopulatedSpawnPoint();
    const ActorsManager* actors = ActorsManager::Instance();
    // An empty wave ends here, so onCopsSpawned is never raised with 0.
    if (point == nullptr || actors == nullptr || n == 0) return;
    for (std::int32_t i = 0; i < n; ++i)
        Framework::EngineHelper::InstantiatePrefabClone(actors->copTemplate.Get(), nullptr, point->position(),
                                                        point->rotation());
    onCopsSpawned.Raise(n);
}

Engine::Routine LevelManager::SpawnCopsTimed() {
    // Built once per run, so a changed copsWavesInterval takes effect when GAMEPLAY next starts
    // the loop.
    const Engine::WaitForSeconds interval(copsWavesInterval);
    // Puts the first state check after the caller has stored the handle in spawnCopRoutine;
    // otherwise that store could overwrite the clearing below.
    co_await Engine::NextFrame{};
    while (true) {
        if (GameManager::GameState() != GAMESTATES::GAMEPLAY) {
            spawnCopRoutine = {};
            co_return;
        }
        // The wait comes before the wave, so with the default of 15 the first cops arrive 15
        // seconds into GAMEPLAY, not at its start.
        co_await interval;
        SpawnCopWave();
    }
}

void LevelManager::Reflect(Framework::TypeBuilder<LevelManager>& t) {
    using Framework::Diagnostics::Annotation;
    using Framework::Diagnostics::MinMaxSliderAttribute;
    // Each Attribute call belongs to the Field before it, so the order of this chain matters.
    t.Name("Game.PhysicsWorld", "LevelManager")
        .Field("baseObjectMoney", &LevelManager::baseObjectMoney)
        .Attribute(Annotation<MinMaxSliderAttribute>(1.0f, 50.0f, true))
        .Field("rareObjectMoney", &LevelManager::rareObjectMoney)
        .Attribute(Annotation<MinMaxSliderAttribute>(10.0f, 100.0f, true))
        .Field("copsWavesInterval", &LevelManager::copsWavesInterval)
        .Field("maxCops", &LevelManager::maxCops);
}

}  // namespace Game::PhysicsWorld
