// The result ledger: one row per actor seen in a frame, in order of appearance, keeping the
// actor's last state; deaths go to the victim and kills to the killer, bots included.

#include <gtest/gtest.h>

#include <vector>

#include "apps/match/ActorLedger.h"
#include "sim/scripted/FrameReader.h"
#include "sim/state/HitEffectParams.h"
#include "tests/apps/match/DefaultMatchData.h"

namespace MatchApp {
namespace {

using Testing::FirstFrame;
using Testing::ShortMatch;

// The first frame of a bots-only match of four: four bots in pool slots 0 to 3.
class ActorLedgerTest : public ::testing::Test {
protected:
    Match::Actor& Bot(int32_t slot) { return *first.frame->Entities()->Actor(slot); }
    Match::EntityRef Ref(int32_t slot) { return Bot(slot).EntityRef(); }
    void Observe() { ledger.Observe(Match::FrameReader(*first.frame)); }

    FirstFrame first{ShortMatch(11, 1, 4, 0)};
    ActorLedger ledger;
};

TEST_F(ActorLedgerTest, EveryLiveActorGetsARowInSlotOrder) {
    Observe();
    const std::vector<ActorResult> rows = ledger.Results();
    ASSERT_EQ(rows.size(), 4u);
    for (int32_t slot = 0; slot < 4; ++slot) {
        const ActorResult& row = rows[static_cast<size_t>(slot)];
        EXPECT_EQ(row.Kind, "inmate");
        EXPECT_FALSE(row.Nickname.empty());
        EXPECT_FALSE(row.Player);
        EXPECT_EQ(row.Kills, 0);
        EXPECT_EQ(row.Deaths, 0);
        EXPECT_FALSE(row.Escaped);
        EXPECT_EQ(row.Points, 0);
    }
}

TEST_F(ActorLedgerTest, ARowFollowsTheActorToItsLastState) {
    Observe();
    Match::Actor& bot = Bot(2);
    bot.Fields.actorType = Match::ACTOR_TYPE::COP;
    bot.Fields.controllerType = Match::CONTROLLER_TYPE::PLAYER;
    bot.Fields.player = Lockstep::PlayerRef::FromPlayer(3);
    bot.Fields.isEscaped = true;
    bot.Properties.copKillNumber = 6;
    Observe();
    const ActorResult row = ledger.Results()[2];
    EXPECT_EQ(row.Kind, "cop");
    EXPECT_EQ(row.Player, 3);
    EXPECT_EQ(row.Points, 6);
    // The end of the match marks winning cops escaped too; the result says only inmates escape.
    EXPECT_FALSE(row.Escaped);
    bot.Fields.actorType = Match::ACTOR_TYPE::INMATE;
    Observe();
    EXPECT_TRUE(ledger.Results()[2].Escaped);
}

TEST_F(ActorLedgerTest, ADestroyedActorKeepsItsRowAndANewOneInItsSlotGetsAnother) {
    Observe();
    Bot(1).Properties.copKillNumber = 2;
    Observe();
    first.frame->DestroyActor(&Bot(1));
    first.frame->PostSimulateCleanup();
    Observe();
    ASSERT_EQ(ledger.Results().size(), 4u);
    EXPECT_EQ(ledger.Results()[1].Points, 2);

    // The freed slot is handed out again, at a new version: a fifth row, last.
    Match::Actor* newcomer = first.frame->CreateActor();
    ASSERT_NE(newcomer, nullptr);
    EXPECT_EQ(newcomer->EntityIndex(), 1);
    Observe();
    EXPECT_EQ(ledger.Results().size(), 5u);
}

TEST_F(ActorLedgerTest, ADeathCountsForTheVictimAndAKillForTheKiller) {
    Observe();
    ledger.OnDied(Ref(0), Ref(3));
    ledger.OnDied(Ref(1), Ref(3));
    const std::vector<ActorResult> rows = ledger.Results();
    EXPECT_EQ(rows[0].Deaths, 1);
    EXPECT_EQ(rows[1].Deaths, 1);
    EXPECT_EQ(rows[3].Kills, 2);
    EXPECT_EQ(rows[3].Deaths, 0);
    EXPECT_EQ(rows[0].Kills, 0);
}

TEST_F(ActorLedgerTest, ADeathByOnesOwnHandOrByNoActorCreditsNobody) {
    Observe();
    ledger.OnDied(Ref(0), Ref(0));
    ledger.OnDied(Ref(1), Match::EntityRef::None);
    Match::EntityRef door{3, 2, Match::EntityTypes::Door};
    ledger.OnDied(Ref(2), door);
    const std::vector<ActorResult> rows = ledger.Results();
    ASSERT_EQ(rows.size(), 4u);
    for (const ActorResult& row : rows) {
        EXPECT_EQ(row.Kills, 0);
    }
    EXPECT_EQ(rows[0].Deaths, 1);
    EXPECT_EQ(rows[1].Deaths, 1);
    EXPECT_EQ(rows[2].Deaths, 1);
}

TEST_F(ActorLedgerTest, DeliveredDeathEventsReachTheLedger) {
    Observe();
    Match::HitEffectParams hit;
    hit.target = Ref(2);
    hit.shooter = Ref(0);
    first.frame->Events().OnActorDied(hit);
    first.Deliver();
    const std::vector<ActorResult> rows = ledger.Results();
    EXPECT_EQ(rows[2].Deaths, 1);
    EXPECT_EQ(rows[0].Kills, 1);
}

TEST_F(ActorLedgerTest, ALedgerGoneHearsNoMoreDeaths) {
    {
        ActorLedger gone;
    }
    Match::HitEffectParams hit;
    hit.target = Ref(2);
    first.frame->Events().OnActorDied(hit);
    first.Deliver();
    Observe();
    EXPECT_EQ(ledger.Results()[2].Deaths, 1);
    EXPECT_EQ(Match::EventOnActorDied::OnRaised.Count(), 1u);
}

}  // namespace
}  // namespace MatchApp
