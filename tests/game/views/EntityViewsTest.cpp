// The entity views of a headless match through the runner: every presented entity has its
// view while it lives, a slot used again gets a new view, the views go with their runner,
// and a match shown with views has the same checksums as one without.

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/views/EntityViewSetup.h"
#include "platform/engine/Runtime.h"
#include "platform/sim_engine/EntityLink.h"
#include "platform/sim_engine/EntityViewUpdater.h"
#include "platform/sim_engine/EntityViews.h"
#include "tests/game/views/ViewedMatch.h"

using Lockstep::EntityViews;

namespace {

// Runs seeded headless matches and compares the registered entity views with the entities that the
// current frame presents, sampled between ticks. The view registry is static, so the fixture
// empties it along with the engine runtime on both sides of a test, and registers the game's view
// setup after the reset. One test follows slots across versions, one compares checksums with and
// without views, and the last lets a scene component do the refreshing.
class EntityViewsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        EntityViews::Clear();
        Game::EntityViewSetup::Register();
    }
    void TearDown() override {
        EntityViews::Clear();
        Engine::Runtime::Reset();
    }

    static std::vector<Lockstep::PresentedEntity> Presented(const Lockstep::FrameBase& frame) {
        std::vector<Lockstep::PresentedEntity> presented;
        Game::EntityViewSetup::PresentedEntities(frame, presented);
        return presented;
    }
};

}  // namespace

TEST_F(EntityViewsTest, ViewsComeAndGoWithTheirEntitiesAndAReusedSlotGetsANewView) {
    ViewsTesting::ViewedMatch match(7, 16, 2, true);
    // The object's id is kept rather than a pointer, as the earlier view may be gone by the time
    // its slot is seen with a new version.
    std::map<std::pair<int32_t, int32_t>, std::pair<int32_t, Engine::SlotId>> lastSeen;  // kind, index -> version, object
    int reused = 0;
    std::map<int32_t, int> kinds;
    for (int32_t tick = 30; tick <= 60 * 40; tick += 30) {
        match.RunTo(tick);
        const auto presented = Presented(*match.Runner().CurrentFrame());
        ASSERT_EQ(EntityViews::Count(), static_cast<int>(presented.size())) << "tick " << tick;
        for (const Lockstep::PresentedEntity& p : presented) {
            Engine::GameObject* view = EntityViews::ViewOf(p.Entity);
            ASSERT_NE(view, nullptr) << "tick " << tick;
            const auto* link = view->GetComponent<Lockstep::EntityLink>();
            ASSERT_NE(link, nullptr);
            EXPECT_EQ(link->EntityRef(), p.Entity);
            ++kinds[p.Entity.Type];
            auto& seen = lastSeen[{p.Entity.Type, p.Entity.Index}];
            // A slot met for the first time has a value-initialised entry, so version 0 means
            // there is nothing to compare with yet.
            if (seen.first != 0 && seen.first != p.Entity.Version) {
                ++reused;
                EXPECT_NE(seen.second, Engine::IdOf(view));
            }
            seen = {p.Entity.Version, Engine::IdOf(view)};
        }
    }
    EXPECT_GT(kinds[static_cast<int32_t>(Match::EntityTypes::Actor)], 0);
    EXPECT_GT(kinds[static_cast<int32_t>(Match::EntityTypes::Pickup)], 0);
    EXPECT_EQ(kinds.count(static_cast<int32_t>(Match::EntityTypes::Weapon)), 0u);
    EXPECT_GT(reused, 0);

    // The count is read after an explicit Refresh, since no RunTo follows the shutdown.
    match.Runner().Shutdown();
    EntityViews::Refresh();
    EXPECT_EQ(EntityViews::Count(), 0);
}

TEST_F(EntityViewsTest, AMatchShownWithViewsHasTheSameChecksumsAsOneWithout) {
    std::vector<uint64_t> checksums[2];
    for (bool views : {false, true}) {
        ViewsTesting::ViewedMatch match(11, 16, 1, views);
        for (int32_t tick = 600; tick <= 60 * 60; tick += 600) {
            match.RunTo(tick);
            // The bool picks the row: 0 without views, 1 with them. Sampling ticks 600 to 3600
            // gives six checksums a row, taken from the verified frame.
            checksums[views].push_back(match.Runner().VerifiedFrame()->CalculateChecksum());
        }
        // Without this check the comparison below could pass with no view ever made.
        if (views) {
            EXPECT_GT(EntityViews::Created(), 0);
        }
    }
    EXPECT_EQ(checksums[0], checksums[1]);
}

TEST_F(EntityViewsTest, ASceneUpdaterRefreshesTheViewsAfterTheFramesUpdates) {
    ViewsTesting::ViewedMatch match(5, 6, 0, false);  // the match itself refreshes nothing
    match.RunTo(10);
    EXPECT_EQ(EntityViews::Count(), 0);
    Engine::GameObject::Create("Views")->AddComponent<Lockstep::EntityViewUpdater>();
    match.Step();  // one engine frame
    EXPECT_EQ(EntityViews::Count(), static_cast<int>(Presented(*match.Runner().CurrentFrame()).size()));
    // Rules out that the equality above only compared two zeros.
    EXPECT_GT(EntityViews::Count(), 0);
}
