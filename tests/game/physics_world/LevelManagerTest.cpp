// The level: the start into MENU, the placement at INTRO (players, loot boxes by weight,
// weapon pickups, token props), the cop waves while GAMEPLAY lasts and the death counter.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/physics_world/CopSpawnPoints.h"
#include "game/physics_world/Destructible.h"
#include "game/physics_world/SpawnPoints.h"
#include "platform/engine/Random.h"
#include "tests/game/physics_world/LevelWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::PhysicsWorld::CopSpawnPoints;
using Game::PhysicsWorld::Destructible;
using Game::PhysicsWorld::LootBoxData;
using Game::PhysicsWorld::LootBoxesSpawnPoints;
using Game::PhysicsWorld::PlayerSpawnPoints;
using Game::PhysicsWorld::PickupSpawnPoints;

// Builds the templates and point groups a level places from, switches the game to INTRO, and
// checks the placement by listing objects by name and x position. Points stand 10 apart, so an x
// value identifies its point. Intro() runs a frame after the switch, while Gameplay() only changes
// the state, so tests that repeat a placement go through Gameplay() in between. The wave tests
// instead stay in GAMEPLAY and let time pass.
class LevelManagerTest : public LevelWorldTest {
protected:
    void SetUp() override {
        LevelWorldTest::SetUp();
        MakeLevel();
        manager->inmateTemplate = Template("Bot");
        manager->copTemplate = Template("Cop");
    }
    // A group with points along x, 10 apart, those listed inactive.
    template <class Group>
    static Group* Points(int count, const std::vector<int>& inactive = {}, float z = 0) {
        Engine::GameObject* o = Engine::GameObject::Create("points");
        for (int i = 0; i < count; ++i) {
            Engine::GameObject* p = Engine::GameObject::Create("p" + std::to_string(i));
            p->SetParent(o);
            p->transform()->SetPosition({10.0f * static_cast<float>(i), 0, z});
            for (int off : inactive)
                if (off == i) p->SetActive(false);
        }
        // The group component comes last, when its child points are already in place and switched
        // on or off.
        return o->AddComponent<Group>();
    }
    // Templates are skipped so that only placed copies count. The values follow the runtime's
    // object order, and the tests that compare whole lists depend on that order.
    static std::vector<float> Xs(const std::string& name) {
        std::vector<float> xs;
        for (Engine::GameObject* o : Engine::Runtime::GameObjects())
            if (!o->isTemplate() && o->name() == name) xs.push_back(o->transform()->position().x);
        return xs;
    }
    void Intro() {
        Game::GameManager::SetGameState(GAMESTATES::INTRO, GAMESTATES_INFO::NONE);
        Step();
    }
    // Moving out of INTRO makes the next Intro() a real change of state.
    void Gameplay() {
        Game::GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    }
    void DestroyAll(const std::string& name) {
        for (Engine::GameObject* o : Engine::Runtime::GameObjects())
            if (!o->isTemplate() && o->name() == name) Engine::Object::Destroy(o);
        Step();
    }
};

TEST_F(LevelManagerTest, StartingWaitsForTheFrameworkThenPutsTheGameInMenu) {
    // SetUp() has already brought the game to GAMEPLAY, so it is put back to START for a second
    // level manager to begin from.
    Game::GameManager::SetGameState(GAMESTATES::START, GAMESTATES_INFO::NONE);
    Engine::GameObject::Create("Level2")->AddComponent<LevelManager>();
    Step();
    EXPECT_EQ(Game::GameManager::GameState(), GAMESTATES::MENU);
}

TEST_F(LevelManagerTest, ThePlayerPointsTakeTheMainPlayerAtTheDrawnOneAndBotsAtTheOtherActiveOnes) {
    struct Case {
        const char* name;
        std::vector<int> inactive;
    };
    const Case cases[] = {{"five active points", {}}, {"two inactive points", {1, 3}}};
    // One player serves all the passes; each INTRO moves him to a newly drawn point.
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (std::int32_t seed = 0; seed < 8; ++seed) {
            // Fixed seeds vary the drawn point while keeping a failure repeatable.
            Engine::Random::InitState(seed);
            auto* group = Points<PlayerSpawnPoints>(5, c.inactive);
            Intro();
            // The drawn point is read from where the player ended up, so the test needs no
            // knowledge of the random sequence.
            const float drawn = player->transform()->position().x;
            std::vector<float> expected;
            for (int i = 0; i < 5; ++i) {
                const float x = 10.0f * static_cast<float>(i);
                const bool off = std::find(c.inactive.begin(), c.inactive.end(), i) != c.inactive.end();
                // With points 1 and 3 inactive and the player drawn to x = 20, the bots are
                // expected at 0 and 40.
                if (x != drawn && !off) expected.push_back(x);
            }
            EXPECT_EQ(Xs("Bot"), expected) << "seed " << seed << ", main player at " << drawn;
            DestroyAll("Bot");
            // The old group goes too, otherwise the next pass would have two groups of player
            // points.
            Engine::Object::Destroy(group->gameObject());
            Gameplay();
        }
    }
}

TEST_F(LevelManagerTest, LootBoxesAreDrawnByWeightNeverAtZeroAndComeBack) {
    // The weights total 4, so A should take about three quarters of the boxes, B one quarter and C
    // none.
    for (auto [name, rate] : std::vector<std::pair<std::string, int>>{{"A", 3}, {"B", 1}, {"C", 0}}) {
        LootBoxData box;
        box.name = name;
        box.caseTemplate = Template(name);
        box.caseTemplate.Get()->AddComponent<Pickup>()->type = Pickup::PICKUP_TYPES::LOOTBOX;
        box.spawnRate = rate;
        pickups->lootBoxesData.push_back(box);
    }
    // Index 39 is inactive, leaving 39 of the 40 points to fill.
    Points<LootBoxesSpawnPoints>(40, {39});
    Intro();
    const std::size_t a = Xs("A").size(), b = Xs("B").size();
    EXPECT_EQ(a + b, 39u) << "one per active point";
    EXPECT_TRUE(Xs("C").empty()) << "weight 0 never placed";
    // The draw is random and no seed is set here, so only the order of the two counts is checked,
    // not their ratio.
    EXPECT_GT(a, b);
    for (const auto& p : level->pickups) EXPECT_TRUE(p.Get()->respawn);
    EXPECT_EQ(level->pickups.size(), 39u);
}

TEST_F(LevelManagerTest, WeaponPickupsFillTheActivePickupPointsAndAnEmptyListPlacesNothing) {
    Points<PickupSpawnPoints>(3);
    Intro();
    EXPECT_TRUE(Xs("Gun").empty());
    Gameplay();
    // The same three points are used again, so the list alone accounts for the different outcome.
    pickups->weaponPickups = {Template("Gun")};
    Intro();
    EXPECT_EQ(Xs("Gun"), (std::vector<float>{0, 10, 20}));
}

TEST_F(LevelManagerTest, TheFirstRarePropsAfterAShuffleDropATokenAndTheDeathCountRestarts) {
    struct Case {
        int rare;
        int tokens;
        int marked;
    };
    // The smaller number decides: 5 props and 2 tokens mark 2, while 1 prop and 2 tokens can mark
    // only 1.
    for (const Case& c : {Case{5, 2, 2}, Case{1, 2, 1}}) {
        SCOPED_TRACE(c.rare);
        level->rareDestructibles.clear();
        pickups->tokenPerGames = c.tokens;
        for (int i = 0; i < c.rare; ++i)
            level->rareDestructibles.emplace_back(Engine::GameObject::Create("prop")->AddComponent<Destructible>());
        // A count above zero is needed to show that INTRO resets it.
        level->numberOfDeadInmates = 4;
        Intro();
        // The shuffle leaves open which props are chosen, so they are counted rather than named.
        int marked = 0;
        for (const auto& d : level->rareDestructibles) marked += d.Get()->spawnToken ? 1 : 0;
        EXPECT_EQ(marked, c.marked);
        EXPECT_EQ(level->numberOfDeadInmates, 0);
        Gameplay();
    }
}

TEST_F(LevelManagerTest, AWaveTopsTheLivingCopsUpToTheCurveWithTheCappedDeadInmateBonus) {
    struct Case {
        const char* name;
        float curve;
        int dead;
        int cops, goneCops;
        int wave;
    };
    const Case cases[] = {
        {"2.5 rounds to 2, plus 3 dead, less 1 cop", 2.5f, 3, 1, 0, 4},
        {"the bonus is capped at maxCops", 2.5f, 12, 1, 0, 11},
        {"destroyed cops do not count", 2.5f, 3, 1, 2, 4},
        {"a curve below 0 counts as 0", -3, 0, 0, 0, 0},
        {"never fewer than none", 1, 0, 5, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both keys hold the same value, so the time passed to CopWaveSize() between them does not
        // matter.
        level->numberOfCopsByTime = Engine::AnimationCurve({{0, c.curve}, {1, c.curve}});
        level->numberOfDeadInmates = c.dead;
        manager->copGOs.clear();
        for (int i = 0; i < c.cops + c.goneCops; ++i) {
            Engine::GameObject* cop = Engine::GameObject::Create("living");
            manager->copGOs.emplace_back(cop);
            // The first c.cops entries stay alive and the rest are destroyed, yet all remain in
            // the list. With 1 living and 2 gone, the wave is still 2 + 3 - 1 = 4.
            if (i >= c.cops) Engine::Object::Destroy(cop);
        }
        Step();
        // The capped case gives 2 + 10 - 1 = 11, so it relies on maxCops being 10. The last case
        // would give 1 + 0 - 5 = -4 and is held at 0.
        EXPECT_EQ(level->CopWaveSize(0.5f), c.wave);
        DestroyAll("living");
    }
}

TEST_F(LevelManagerTest, WavesComeEveryIntervalAtAFreePointAndStopOutsideGameplay) {
    // A flat curve of 2, with no dead inmates and no cops yet, makes the first wave two strong.
    level->numberOfCopsByTime = Engine::AnimationCurve({{0, 2}, {1, 2}});
    level->copsWavesInterval = 5;
    Points<CopSpawnPoints>(2, {}, 50);
    std::vector<int> waves;
    level->onCopsSpawned.Add([&waves](std::int32_t n) { waves.push_back(n); });
    Game::GameManager::SetGameState(GAMESTATES::INTRO, GAMESTATES_INFO::NONE);
    Gameplay();
    AdvanceBy(4.9f, 0.1f);
    EXPECT_TRUE(waves.empty()) << "the first wave waits a frame and the interval";
    // This brings the total to 5.2 seconds, past the interval of 5 and the extra frame.
    AdvanceBy(0.3f, 0.1f);
    EXPECT_EQ(waves, (std::vector<int>{2}));
    EXPECT_EQ(Xs("Cop").size(), 2u);
    EXPECT_EQ(Xs("Cop")[0], Xs("Cop")[1]) << "all at one point";

    Game::GameManager::SetGameState(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DIED);
    // The routine stops with the state change itself, before another frame runs.
    EXPECT_FALSE(level->spawnCopRoutine.IsRunning());
    // Six seconds exceed the interval, so a routine still running would have sent a wave.
    AdvanceBy(6, 0.1f);
    EXPECT_EQ(waves.size(), 1u) << "stopped";
    Gameplay();
    AdvanceBy(4.9f, 0.1f);
    EXPECT_EQ(waves.size(), 1u) << "a fresh first wait";

    // Every cop point has an inmate near it: nobody is sent, even below the target.
    manager->inmateGOs.clear();
    for (float x : {0.0f, 10.0f}) {
        Engine::GameObject* inmate = Engine::GameObject::Create("Inmate");
        // The inmates stand exactly on the two cop points, at x = 0 and 10 with z = 50.
        inmate->transform()->SetPosition({x, 0, 50});
        manager->inmateGOs.emplace_back(inmate);
    }
    // Removing the cops brings the living back to none against a target of 2, so a missing wave
    // can only come from the occupied points.
    DestroyAll("Cop");
    // With the 4.9 seconds already waited, this carries the time past the interval, so a wave does
    // fall due.
    AdvanceBy(5.5f, 0.1f);
    EXPECT_EQ(waves.size(), 1u);
    EXPECT_TRUE(Xs("Cop").empty());
}

}  // namespace
