// The actor of the engine-physics match world in a small scene: hits, regeneration, death with
// its drops and credit, kill points, stat bonuses, the character model and what the lower
// libraries read of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/common/MainPlayer.h"
#include "game/flow/hud/RevengeSystem.h"
#include "game/physics_world/Room.h"
#include "game/progression/CharacterData.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tests/game/physics_world/ActorWorldFixture.h"

namespace {

using namespace WorldTests;
using Game::EndOfGameInfo;
using Game::UserData;

// The tests call the actor's methods directly for rules that act at once, and advance the clock
// for those that need time, such as regeneration, removal and protection.
class ActorTest : public ActorWorldTest {
protected:
    // A revenge marker with its icon and arrow, hidden, on the actor.
    static Game::RevengeSystem* Marker(Actor& actor) {
        auto* marker = actor.gameObject()->AddComponent<Game::RevengeSystem>();
        // Going through pointers to the two handle fields lets one loop give each its own object.
        for (auto* field : {&marker->revengeIcon, &marker->arrowToKiller}) {
            Engine::GameObject* o = Engine::GameObject::Create("mark");
            // Both start hidden, so an active icon in a test proves that a kill switched it on.
            o->SetActive(false);
            *field = Engine::Handle<Engine::GameObject>(o);
        }
        actor.revengeSystem = Engine::Handle<Game::RevengeSystem>(marker);
        return marker;
    }
};

TEST_F(ActorTest, HitsTakeHPOnlyWhereTheRulesAllow) {
    struct Case {
        const char* name;
        ActorType victimType;
        ActorType shooterType;
        float value;
        bool rolling;
        bool protectedBySpawn;
        float hpAfter;
        int damageEvents;
        bool regenDelayRestarted;
        float lostToInmates;
    };
    // The victim starts at 80 HP, so a hit of 30 leaves 50, and a hit of -50 would give 130 but
    // stops at 100. A hit that the rules refuse leaves everything alone, the delay included,
    // whereas a hit of 0 or less is accepted: it restarts the delay but raises no damage event and
    // adds nothing to the lost HP.
    const Case cases[] = {
        {"an inmate hurts an inmate", ActorType::INMATE, ActorType::INMATE, 30, false, false, 50, 1, true, 30},
        {"a cop hurts an inmate", ActorType::INMATE, ActorType::COP, 30, false, false, 50, 1, true, 0},
        {"a cop on a cop does nothing", ActorType::COP, ActorType::COP, 30, false, false, 80, 0, false, 0},
        {"a rolling actor is not hit", ActorType::INMATE, ActorType::INMATE, 30, true, false, 80, 0, false, 0},
        {"a protected actor is not hit", ActorType::INMATE, ActorType::INMATE, 30, false, true, 80, 0, false, 0},
        {"a hit of 0 only restarts the delay", ActorType::INMATE, ActorType::INMATE, 0, false, false, 80, 0, true, 0},
        {"a negative hit heals up to the maximum", ActorType::INMATE, ActorType::INMATE, -50, false, false, 100, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The end-of-game info is static and adds up over hits, so it is cleared to let each case
        // expect its own amount.
        UserData::EOGinfo = {};
        // The victim is the main player because the lost HP checked below are recorded for him,
        // split by the type of the shooter.
        Actor* victim = MakeActor("victim", c.victimType, ActorController::MAIN_PLAYER);
        Actor* shooter = MakeActor("shooter", c.shooterType, ActorController::AI);
        victim->HP(80);
        victim->isRolling = c.rolling;
        victim->isInvincible = c.protectedBySpawn;
        // A timer at 0 makes a restart visible: it either jumps to the full delay or stays where
        // it is.
        victim->hpRegenTimer = 0;
        int events = 0;
        // The handler refers to locals of this pass of the loop. It is added to the victim's own
        // event, and the victim is destroyed before the pass ends.
        victim->onReceivedDamages.Add([&](Actor* from) {
            EXPECT_EQ(from, shooter);
            ++events;
        });
        victim->GetHit(shooter, c.value, "Pistol");
        EXPECT_FLOAT_EQ(victim->HP(), c.hpAfter);
        EXPECT_EQ(events, c.damageEvents);
        EXPECT_FLOAT_EQ(victim->hpRegenTimer, c.regenDelayRestarted ? victim->hpRegenDelay : 0);
        EXPECT_FLOAT_EQ(UserData::EOGinfo.lostHPsByInmates, c.lostToInmates);
        // Only the case of a cop hurting an inmate gives 30 here. The cop who hits a cop raises no
        // event, so nothing is expected although the shooter is a cop.
        EXPECT_FLOAT_EQ(UserData::EOGinfo.lostHPsByPolice,
                        c.shooterType == ActorType::COP && c.damageEvents > 0 ? c.value : 0);
        EXPECT_TRUE(victim->alive());
        Engine::Object::Destroy(victim->gameObject());
        Engine::Object::Destroy(shooter->gameObject());
        // Gives the destroyed pair a step to leave the scene before the next one is made.
        Advance(0.01f);
    }
}

TEST_F(ActorTest, TheMainPlayersHitsAreCountedAndAKillingHitKills) {
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Actor* bot = MakeActor("bot", ActorType::INMATE, ActorController::AI);
    // Set to 0 so that the restart to the full time between cop helps can be seen after the first
    // hit.
    player->currentHelpTimer = 0;
    bot->GetHit(player, 40, "Pistol");
    EXPECT_EQ(UserData::EOGinfo.hits, 1);
    EXPECT_FLOAT_EQ(player->currentHelpTimer, timers->timerBetweenCopsHelp);
    bot->GetHit(player, 0, "Pistol");
    EXPECT_EQ(UserData::EOGinfo.hits, 1) << "a hit of 0 counts nowhere";
    // The bot starts with 100 HP and has 60 left after the first hit, so this one takes it below
    // zero, and the kill is credited through the hit itself without a call to Die by the test.
    bot->GetHit(player, 100, "Pistol");
    EXPECT_FALSE(bot->alive());
    EXPECT_EQ(player->kills, 1);
}

TEST_F(ActorTest, RegenerationHealsInmatesUpToTheMaximumAndNeverCops) {
    struct Case {
        const char* name;
        ActorType type;
        float hp;
        float after;
    };
    // A step heals 10 HP. From 95 that would give 105, so the gain is cut to 5.
    const Case cases[] = {
        {"an inmate at 95 gains 5, not 10", ActorType::INMATE, 95, 100},
        {"an inmate at 50 gains 10 a step", ActorType::INMATE, 50, 60},
        {"a cop never regenerates", ActorType::COP, 50, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Actor* actor = MakeActor("actor", c.type, ActorController::AI);
        actor->HP(c.hp);
        // No delay is left to wait for, so the first step of healing falls one second from now and
        // the second one only after the 1.5 seconds advanced here.
        actor->hpRegenTimer = 0;
        AdvanceBy(1.5f);  // one step of 1 s, the next one not done yet
        EXPECT_FLOAT_EQ(actor->HP(), c.after);
        Engine::Object::Destroy(actor->gameObject());
        Advance(0.01f);
    }
    Actor* hurt = MakeActor("hurt", ActorType::INMATE, ActorController::AI);
    // A hit may come without an attacker. It still takes HP and starts the delay.
    hurt->GetHit(nullptr, 50, "");
    AdvanceBy(5);
    EXPECT_FLOAT_EQ(hurt->HP(), 50) << "the delay after a hit has not passed";
    // Twelve seconds have passed since the hit, which is beyond the delay. Only a rise is checked,
    // as the exact amount depends on how much of the time was left for healing.
    AdvanceBy(7);
    EXPECT_GT(hurt->HP(), 50);
}

TEST_F(ActorTest, ABotDiesOnceDropsInOrderAndIsDestroyedATenthOfASecondLater) {
    Actor* killer = MakeActor("killer", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Actor* bot = MakeActor("bot", ActorType::INMATE, ActorController::AI);
    // Slot 2 is filled before slot 0 on purpose: the drops below come out as knife, then shotgun,
    // so they follow the slots and not the order of arming.
    Arm(*bot, 2, "Shotgun");
    Arm(*bot, 0, "Knife");
    bot->tokens = 2;
    // The bot's two tokens go back into the scene as pick-ups, and the count of those picked up
    // falls with them, from 5 to 3.
    pickups->tokensPickedUp = 5;
    int died = 0;
    Actor* heardKiller = nullptr;
    // The event is shared by all actors, so the handler ignores every death but the bot's. It
    // refers to locals of this test and must be removed before the test returns, or a later death
    // would call it with dead references.
    const auto handler = Actor::onDied().Add([&](Actor* dead, Actor* by) {
        if (dead != bot) return;
        ++died;
        heardKiller = by;
    });
    // Taken after arming, so that the weapons just made are not listed among the drops.
    const std::size_t before = Engine::Runtime::GameObjects().size();
    bot->Die(killer, "Knife");
    // The second call must change nothing: the counts of deaths, drops and kills below would all
    // show a repeat.
    bot->Die(killer, "Knife");
    EXPECT_EQ(died, 1) << "once per life";
    EXPECT_EQ(heardKiller, killer);
    EXPECT_EQ(NamesSince(before),
              (std::vector<std::string>{"KnifePickup", "ShotgunPickup", "HealthPack", "Token", "Token"}));
    EXPECT_EQ(pickups->tokensPickedUp, 3);
    EXPECT_EQ(bot->money, 0) << "reset after the drop";
    EXPECT_EQ(bot->inventory[0].Get(), nullptr);
    EXPECT_EQ(killer->kills, 1);

    // The handle reads as null once the object is destroyed. The plain pointer to the bot would
    // dangle, so nothing may use it after the steps below.
    Engine::Handle<Engine::GameObject> object(bot->gameObject());
    // After 0.05 seconds the object is still there; after 0.15 in all the tenth of a second has
    // passed and it is gone.
    Advance(0.05f);
    EXPECT_NE(object.Get(), nullptr);
    Advance(0.1f);
    EXPECT_EQ(object.Get(), nullptr);
    // The two entries are the killer and the bot, in the order they were made, so the last one is
    // the bot's. Code that walks this list has to expect null entries.
    EXPECT_EQ(manager->actorGOs.size(), 2u) << "the manager keeps its entry";
    EXPECT_EQ(manager->actorGOs.back().Get(), nullptr) << "which reads as absent";
    Actor::onDied().Remove(handler);
}

TEST_F(ActorTest, TheDeadMainPlayerIsDeactivatedAndRemembersTheInmateWhoKilledHim) {
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Actor* killer = MakeActor("killer", ActorType::INMATE, ActorController::AI);
    Game::RevengeSystem* mine = Marker(*player);
    Game::RevengeSystem* theirs = Marker(*killer);
    // One death touches both markers: the victim's remembers the killer, and the killer's shows
    // its icon.
    player->Die(killer, "Pistol");
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_EQ(mine->GetKiller(), killer);
    EXPECT_TRUE(theirs->revengeIcon.Get()->activeSelf());
    const Engine::Handle<Actor> kept(player);
    // Five times the delay after which a dead bot is destroyed, so the main player's object would
    // be gone by now if he were treated the same way.
    AdvanceBy(0.5f);
    EXPECT_NE(kept.Get(), nullptr) << "the main player stays in the scene";

    Actor* cop = MakeActor("cop", ActorType::COP, ActorController::AI);
    Actor* other = MakeActor("other", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Game::RevengeSystem* others = Marker(*other);
    // The cop gets a marker too, so that the check below can see its icon stay hidden; without one
    // there would be nothing to look at.
    Marker(*cop);
    other->Die(cop, "Baton");
    EXPECT_EQ(others->GetKiller(), nullptr) << "only an inmate's kill is remembered";
    EXPECT_FALSE(cop->revengeSystem.Get()->revengeIcon.Get()->activeSelf());
}

TEST_F(ActorTest, ADyingBotCopsMoneyFollowsTheRegisteredInmates) {
    struct Case {
        const char* name;
        int inmates;
        std::vector<int> possible;
    };
    // The fewer inmates are registered, the more a cop is worth: 1 or 2 with 25 of them, 15 or 30
    // with 5.
    const Case cases[] = {{"25 inmates", 25, {1, 2}}, {"5 inmates", 5, {15, 30}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->inmateGOs.clear();
        // Plain objects without an actor are enough here, since what a case varies is the number
        // of entries in the list.
        for (int i = 0; i < c.inmates; ++i)
            manager->inmateGOs.emplace_back(Engine::GameObject::Create("inmate" + std::to_string(i)));
        // The amount is drawn at random from two values, so several cops die per case and each
        // result has to be one of the two.
        for (int draw = 0; draw < 8; ++draw) {
            Actor* cop = MakeActor("cop", ActorType::COP, ActorController::AI);
            // Keeps the list of cops from growing from one draw to the next, so every draw runs
            // under the same conditions.
            manager->copGOs.clear();
            int dropped = -1;
            // The money has to be read inside the handler, while the death is being handled: it is
            // reset after the drop, so reading it once Die has returned would give 0. The starting
            // value of -1 fails the check if the handler never runs.
            const auto handler = Actor::onDied().Add([&](Actor* dead, Actor*) {
                if (dead == cop) dropped = cop->money;
            });
            cop->Die(nullptr, "");
            EXPECT_TRUE(dropped == c.possible[0] || dropped == c.possible[1]) << dropped;
            Actor::onDied().Remove(handler);
        }
    }
}

TEST_F(ActorTest, CopKillPointsRewardTheRevengeKill) {
    struct Case {
        const char* name;
        bool victimIsRemembered;
        int copKills;
        bool revengeSuccess;
    };
    const Case cases[] = {{"the revenge kill", true, 5, true}, {"any other kill", false, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserData::EOGinfo = {};
        Actor* cop = MakeActor("copPlayer", ActorType::COP, ActorController::MAIN_PLAYER);
        Actor* victim = MakeActor("victim", ActorType::INMATE, ActorController::AI);
        // The cop is set to remember this victim as his earlier killer, or nobody. This alone
        // decides between 5 points with the success mark and 1 point without it.
        Marker(*cop)->SetKiller(c.victimIsRemembered ? victim : nullptr);
        // Low enough for the heal of 30 to show in full: 40 becomes 70, well below the maximum.
        cop->HP(40);
        // This total is not part of the info cleared above and carries on from case to case, so it
        // is compared with its value before the kill.
        const int frags = UserData::TotalFrags();
        victim->Die(cop, "Baton");
        EXPECT_EQ(UserData::EOGinfo.copKills, c.copKills);
        EXPECT_EQ(UserData::EOGinfo.revengeSuccess, c.revengeSuccess);
        EXPECT_EQ(UserData::EOGinfo.totalFrags, 1);
        EXPECT_EQ(UserData::EOGinfo.inmateFrags, 1);
        EXPECT_FLOAT_EQ(UserData::EOGinfo.bestWeaponKilledDict["Baton"], EndOfGameInfo::BW_KILL_GAIN);
        EXPECT_EQ(UserData::TotalFrags(), frags + 1);
        EXPECT_FLOAT_EQ(cop->HP(), 70) << "the kill's heal";
        Engine::Object::Destroy(cop->gameObject());
        // Longer than the tenth of a second a dead bot remains, so the victim is gone as well
        // before the next case.
        Advance(0.2f);
    }
}

TEST_F(ActorTest, EveryDeathByAnotherActorCreditsTheKiller) {
    // Missing actors are a valid question and give no credit; neither does a death by one's own
    // hand or without a killer.
    EXPECT_FALSE(Actor::CreditsKill(nullptr, nullptr));
    Actor* a = MakeActor("a", ActorType::INMATE, ActorController::AI);
    Actor* b = MakeActor("b", ActorType::INMATE, ActorController::AI);
    EXPECT_TRUE(Actor::CreditsKill(a, b));
    EXPECT_FALSE(Actor::CreditsKill(a, a));
    EXPECT_FALSE(Actor::CreditsKill(a, nullptr));
    // A victim without tokens shows that the credit does not depend on what the victim carried.
    a->tokens = 0;
    a->Die(b, "");
    EXPECT_EQ(b->kills, 1) << "tokens or none";
    // The count stays at 1, the kill from before, because killer and victim are the same actor
    // here.
    b->Die(b, "");
    EXPECT_EQ(b->kills, 1) << "no credit for oneself";
}

TEST_F(ActorTest, ABonusWithHPAddStopsAtTheMaximum) {
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::MAIN_PLAYER);
    actor->HP(80);
    auto heal = std::make_shared<Game::Ameliorator>();
    // 80 + 50 would be 130, and the heal stops at the maximum of 100.
    heal->HPAdd = 50;
    actor->AddAmeliorator(heal, nullptr);
    EXPECT_FLOAT_EQ(actor->HP(), 100);

    auto armour = std::make_shared<Game::Ameliorator>();
    armour->stats.baseHP = 20;
    armour->stats.moveSpeed = 1;
    // The new maximum has to apply before the heal: 100 + 20 gives 120, and then 100 + 10 gives
    // 110. Against the old maximum the heal would have stopped at 100.
    armour->HPAdd = 10;
    actor->AddAmeliorator(armour, nullptr);
    EXPECT_FLOAT_EQ(actor->BaseHP(), 120);
    EXPECT_FLOAT_EQ(actor->HP(), 110);
    EXPECT_FLOAT_EQ(actor->stats.moveSpeed, 1);
    // Only the maximum goes back to 100. HP may therefore stand above the maximum for a while,
    // here 110 over 100.
    actor->RemoveAmeliorator(armour);
    EXPECT_FLOAT_EQ(actor->BaseHP(), 100);
    EXPECT_FLOAT_EQ(actor->HP(), 110) << "a smaller maximum does not lower HP";
}

TEST_F(ActorTest, StatsAddFieldByField) {
    using Stats = Game::Ameliorator::Stats;
    // Pointers to members let a loop visit the fields by index. The list has 16 entries and both
    // loops use that number, so a field added to the stats has to be added here and the bounds
    // raised, or it goes unchecked.
    constexpr float Stats::*fields[] = {
        &Stats::baseHP,        &Stats::fireRate,        &Stats::projectileSpeed,       &Stats::projectileRange,
        &Stats::meleeRange,    &Stats::ammoCapacity,    &Stats::rareDrop,              &Stats::critical,
        &Stats::damages,       &Stats::damagesAgainstInmates, &Stats::damagesAgainstCops, &Stats::damagesAgainstObjects,
        &Stats::damageReduction, &Stats::healthRegenSpeed, &Stats::moveSpeed,          &Stats::healthPickupSpeed,
    };
    Stats a, b;
    // Each field gets its own pair of values, so a sum that mixes up two fields or skips one is
    // noticed. The third field, for example, holds 3 and 300 and must give 303.
    for (int i = 0; i < 16; ++i) {
        a.*fields[i] = static_cast<float>(i + 1);
        b.*fields[i] = static_cast<float>(100 * (i + 1));
    }
    const Stats sum = a + b;
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(sum.*fields[i], 101.0f * (i + 1)) << i;
}

TEST_F(ActorTest, TheMainPlayersCharacterModelIsKeptWhileTheSelectionStays) {
    UserData::SetSelectedCharacter("Yakuza");
    Engine::GameObject* container = Engine::GameObject::Create("Container");
    // The actor is put together by hand so that its controller and its container are set before
    // its first step, in which the model is made.
    Engine::GameObject* o = Engine::GameObject::Create("player");
    auto* actor = o->AddComponent<Actor>();
    actor->controller = ActorController::MAIN_PLAYER;
    actor->characterContainer = Engine::Handle<Engine::GameObject>(container);
    Advance(0.01f);
    Engine::GameObject* model = actor->characterGO.Get();
    ASSERT_NE(model, nullptr);
    // A handle is kept because the old model is destroyed later in the test, and only a handle can
    // then tell that it is gone.
    const Engine::Handle<Engine::GameObject> old(model);
    const Game::CharacterStruct yakuza = Game::CharacterData::Instance()->GetCharacterStruct("Yakuza");
    EXPECT_EQ(model->name(), yakuza.characterModel.Get()->name());
    EXPECT_EQ(model->transform()->parent(), container->transform());

    // Asking again with an unchanged selection must not build a second model: the pointer itself
    // is compared, not just the name.
    actor->SetupCharacter();
    EXPECT_EQ(actor->characterGO.Get(), model) << "the same character: the model stays";

    const Game::CharacterStruct other = Game::CharacterData::Instance()->GetCharacterStruct(0);
    // The first character in the data has to be a different one, or the change of model below
    // could not be seen.
    ASSERT_NE(other.key, std::optional<std::string>("Yakuza"));
    UserData::SetSelectedCharacter(*other.key);
    // The new selection is looked for only after this change of state and a step. By then the new
    // model is in place and the old one destroyed.
    Game::GameManager::SetGameState(Game::GAMESTATES::MATCHMAKING, Game::GAMESTATES_INFO::NONE);
    Advance(0.01f);
    ASSERT_NE(actor->characterGO.Get(), nullptr);
    EXPECT_EQ(actor->characterGO.Get()->name(), other.characterModel.Get()->name());
    EXPECT_EQ(old.Get(), nullptr) << "the old model is gone";
}

TEST_F(ActorTest, TheLowerLibrariesReadTheActorAsTheMainPlayer) {
    Game::RegisterPhysicsWorldModule();
    Actor* player = MakeActor("player", ActorType::INMATE, ActorController::MAIN_PLAYER);
    // The rest reads the actor through this interface, so it must first be the registered main
    // player.
    ASSERT_EQ(Game::MainPlayer::Get(), player);
    Weapon* pistol = Arm(*player, 1, "Pistol");
    pistol->currentAmmo = 1;  // an empty weapon in hand is dropped
    player->weaponInHand = Engine::Handle<Weapon>(pistol);
    auto* yard = Engine::GameObject::Create("yard")->AddComponent<Game::PhysicsWorld::Room>();
    yard->isOutside = true;
    auto* cell = Engine::GameObject::Create("cell")->AddComponent<Game::PhysicsWorld::Room>();
    player->roomsField = {Engine::Handle<Game::PhysicsWorld::Room>(yard), Engine::Handle<Game::PhysicsWorld::Room>(cell)};
    // The actor's list keeps its handle to the destroyed room. The interface has to leave it out,
    // so one of the two rooms is returned, the yard.
    Engine::Object::Destroy(cell->gameObject());
    Advance(0.01f);
    // Set after the last step of the test, so what the interface returns is this value and not one
    // worked out during a step.
    player->motionField = Engine::Vector3(1, 0, 2);  // the sticks' motion of the frame

    const Game::IActor* read = Game::MainPlayer::Get();
    EXPECT_EQ(read->weapon(), pistol);
    EXPECT_EQ(read->motion(), Engine::Vector3(1, 0, 2));
    EXPECT_TRUE(read->aliveField());
    ASSERT_EQ(read->rooms().size(), 1u) << "a destroyed room reads as absent";
    EXPECT_TRUE(read->rooms().front()->outside());
    EXPECT_EQ(read->Transform(), player->transform());
    // The current main player is static. It is cleared so that no later test finds the actor of
    // this one.
    Game::MainPlayer::current.Reset();
}

TEST_F(ActorTest, GameOverResetsAndReviveProtects) {
    Actor* actor = MakeActor("actor", ActorType::INMATE, ActorController::MAIN_PLAYER);
    Arm(*actor, 1, "Pistol");
    actor->money = 12;
    actor->tokens = 3;
    actor->kills = 2;
    actor->ameliorators.push_back(std::make_shared<Game::Ameliorator>());
    // The reset happens within this call: the checks follow without a step in between. Money,
    // bonuses and weapons go, while tokens and kills stay as they were.
    Game::GameManager::SetGameState(Game::GAMESTATES::GAME_OVER, Game::GAMESTATES_INFO::NONE);
    EXPECT_EQ(actor->money, 0);
    EXPECT_TRUE(actor->ameliorators.empty());
    EXPECT_EQ(actor->inventory[1].Get(), nullptr);
    EXPECT_EQ(actor->tokens, 3);
    EXPECT_EQ(actor->kills, 2);

    // Play is resumed first, so the death and the revival take place in a running match and not
    // after its end.
    Game::GameManager::SetGameState(Game::GAMESTATES::GAMEPLAY, Game::GAMESTATES_INFO::NONE);
    actor->Die(nullptr, "");
    // A revived actor comes back with 50 HP, half of the maximum, and is protected, so the hit of
    // 10 below takes nothing.
    actor->Revive();
    EXPECT_TRUE(actor->alive());
    EXPECT_FLOAT_EQ(actor->HP(), 50);
    EXPECT_TRUE(actor->isInvincible);
    actor->GetHit(nullptr, 10, "");
    EXPECT_FLOAT_EQ(actor->HP(), 50) << "protected";
    // The protection ends with time and not with the first hit, which it has already outlasted
    // above.
    AdvanceBy(3.2f);
    EXPECT_FALSE(actor->isInvincible) << "the protection ran out";
}

}  // namespace
