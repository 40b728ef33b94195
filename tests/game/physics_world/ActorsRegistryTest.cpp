// The actors manager's lists as actors come alive, revive and are destroyed, its random
// inmate, and its reaction to matchmaking.

#include <gtest/gtest.h>

#include "tests/game/physics_world/ActorWorldFixture.h"

namespace {

using namespace WorldTests;

class ActorsRegistryTest : public ActorWorldTest {};

TEST_F(ActorsRegistryTest, AnActorRegisteredTwiceIsListedOnce) {
    // MakeActor runs a frame, so both actors are already registered before the revivals below
    // bring them alive a second time.
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Actor* bot = MakeActor("bot", ActorType::INMATE, ActorController::AI);
    player->Die(nullptr, "");
    player->SetAlive(1);
    // The bot never died, so this covers a repeated SetAlive on a living actor, next to the
    // player's real death and revival.
    bot->SetAlive(1);
    EXPECT_EQ(manager->actors.size(), 2u);
    EXPECT_EQ(manager->inmateGOs.size(), 2u);
    EXPECT_EQ(manager->actorGOs.size(), 2u);
    EXPECT_TRUE(manager->copGOs.empty());
    EXPECT_EQ(manager->MainPlayerActor(), player);
    // A null actor is ignored: the list keeps its two entries.
    manager->RegisterActor(nullptr);
    EXPECT_EQ(manager->actors.size(), 2u);
}

TEST_F(ActorsRegistryTest, AMainPlayerRevivedAsACopIsInBothLists) {
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    player->Die(nullptr, "");
    // The type changes from inmate to cop here, but the inmate entry made at the first
    // registration is not removed. That is why one object stands in both lists below.
    manager->ResetPlayerAsCop();
    EXPECT_EQ(player->type, ActorType::COP);
    EXPECT_TRUE(player->alive());
    EXPECT_FLOAT_EQ(player->HP(), player->BaseHP()) << "half HP raised at once to full";
    EXPECT_TRUE(player->isInvincible);
    EXPECT_TRUE(Game::UserData::EOGinfo.revengeCop);
    ASSERT_EQ(manager->copGOs.size(), 1u);
    ASSERT_EQ(manager->inmateGOs.size(), 1u);
    EXPECT_EQ(manager->copGOs[0], manager->inmateGOs[0]);
    // The list of all actors does not grow with the change of side: one actor, one entry.
    EXPECT_EQ(manager->actors.size(), 1u);
}

TEST_F(ActorsRegistryTest, ThereIsNoRandomInmateWithoutALiveOne) {
    EXPECT_EQ(manager->PickRandomInmate(), nullptr) << "none registered";
    Actor* a = MakeActor("a", ActorType::INMATE, ActorController::AI);
    Actor* b = MakeActor("b", ActorType::INMATE, ActorController::AI);
    // The draw is random, so it is repeated. Ten draws make it very likely that both entries are
    // picked at least once.
    for (int i = 0; i < 10; ++i) {
        Actor* drawn = manager->PickRandomInmate();
        EXPECT_TRUE(drawn == a || drawn == b);
    }
    Engine::Object::Destroy(a->gameObject());
    Engine::Object::Destroy(b->gameObject());
    Advance(0.01f);
    // Destroying an actor does not shrink the list, so code that walks it must expect handles that
    // read as null.
    ASSERT_EQ(manager->inmateGOs.size(), 2u) << "entries stay";
    for (int i = 0; i < 10; ++i) EXPECT_EQ(manager->PickRandomInmate(), nullptr) << "destroyed entries read as none";
}

TEST_F(ActorsRegistryTest, MatchmakingRevivesTheMainPlayerOnlyWhenThereIsOne) {
    // With no actor registered, the state change must pass without a player to revive and must not
    // create one.
    Game::GameManager::SetGameState(Game::GAMESTATES::MATCHMAKING, Game::GAMESTATES_INFO::NONE);
    EXPECT_TRUE(manager->actors.empty());
    EXPECT_EQ(manager->mainPlayer.Get(), nullptr);

    Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    player->Die(nullptr, "");
    // The main player's death switches its object off. Without this check the activeSelf test
    // after matchmaking could pass on a player that had never been inactive.
    ASSERT_FALSE(player->gameObject()->activeSelf());
    Game::GameManager::SetGameState(Game::GAMESTATES::MATCHMAKING, Game::GAMESTATES_INFO::NONE);
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_TRUE(player->alive());
    EXPECT_FLOAT_EQ(player->HP(), player->BaseHP());
}

}  // namespace
