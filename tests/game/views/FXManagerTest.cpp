// The named effects pool: one shared instance per name, moved and replayed; the camera's
// range with bypassDist; the unknown name's log; sized and shape-scaled emissions and the
// low quality level; clones that return to the pool at their duration or at ManualRecycle,
// whichever comes first; and an effect whose resource is missing, marked failed once.

#include "game/views/FXManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/ConstraintSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/QualitySettings.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody2D.h"
#include "platform/engine/Runtime.h"
#include "tests/core/util/LogCapture.h"

using Engine::Vector3;
using Game::FXManager;
using Game::LoadingStatus;

namespace {

// Exercises the effects pool on small templates, with a hand-driven clock so that clone lifetimes
// are exact. Each listed effect is found as a resource under "FXs/" plus its name, except one that
// is listed on purpose without a resource. Plays and emissions go through a single shared instance
// per name, while clones are separate objects with a recycling id that return to a pool container.
// The runtime, clock and system updater must be set up before the FX manager is created.
class FXManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
        Framework::SystemUpdater::Initialize(nullptr);
        Engine::QualitySettings::SetNames({"Low", "Medium", "High"});  // in force: the last one
        Engine::GameObject* camera = Engine::GameObject::Create("Camera");
        // The camera stays at the origin, so the z of a test position is its distance when the
        // effect range is checked.
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();

        // "Spark": an effect with a looping child effect; "Glow": a clone that follows its
        // target through a parent constraint; "Decal": an object without a particle system.
        Engine::GameObject* spark = Engine::GameObject::CreateTemplate("Spark");
        spark->AddComponent<Engine::ParticleSystem>();
        Engine::GameObject* sparkChild = Engine::GameObject::Create("Sparkles");
        sparkChild->SetParent(spark);
        sparkChild->AddComponent<Engine::ParticleSystem>();
        Engine::Resources::Register("FXs/Spark", spark);
        Engine::GameObject* far = Engine::GameObject::CreateTemplate("Flare");
        far->AddComponent<Engine::ParticleSystem>();
        Engine::Resources::Register("FXs/Flare", far);
        Engine::GameObject* glow = Engine::GameObject::CreateTemplate("Glow");
        glow->AddComponent<Engine::ParticleSystem>();
        glow->AddComponent<Engine::ParentConstraint>();
        Engine::Resources::Register("FXs/Glow", glow);
        Engine::Resources::Register("FXs/Decal", Engine::GameObject::CreateTemplate("Decal"));

        fx = Engine::GameObject::Create("FX")->AddComponent<FXManager>(std::vector<Game::FXResource>{
            {"Spark", false, false}, {"Flare", true, false}, {"Glow", false, false}, {"Decal", false, false},
            {"Missing", false, false}});
    }
    void TearDown() override { Engine::Runtime::Reset(); }

    // The clock moves before the frame runs, so that frame already sees the new time and recycles
    // the clones due by then.
    void Frame(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // A recycled clone is not destroyed but put under the pool's container, so the pointer can
    // still be read and its parent tells whether it is in use.
    static bool Pooled(const Engine::GameObject* clone) {
        return clone->transform()->parent() != nullptr &&
               clone->transform()->parent()->name() == "Poolables Container";
    }

    std::shared_ptr<Engine::ManualClock> clock;
    FXManager* fx = nullptr;
};

}  // namespace

TEST_F(FXManagerTest, EffectsShowWithinTheCameraRangeEndsIncludedOrAtAnyDistanceWithBypass) {
    const struct {
        const char* name;
        float distance;
        bool shown;
    } cases[] = {
        {"Spark", 1.9f, false}, {"Spark", 2.0f, true}, {"Spark", 25.0f, true},
        {"Spark", 25.1f, false}, {"Flare", 0.5f, true}, {"Flare", 500.0f, true},
    };
    for (const auto& c : cases) {
        // The shared instance is made on first use, so there may be none yet. Counting the
        // difference keeps a row independent of the plays before it.
        const int before = fx->SharedSystem(c.name) != nullptr ? fx->SharedSystem(c.name)->playCount() : 0;
        fx->PlayFX(c.name, Vector3(0, 0, c.distance));
        Engine::ParticleSystem* shared = fx->SharedSystem(c.name);
        const int after = shared != nullptr ? shared->playCount() : 0;
        EXPECT_EQ(after - before, c.shown ? 1 : 0) << c.name << " at " << c.distance;
    }
    fx->spawnRange = {25, 2};  // either order
    fx->PlayFX("Spark", Vector3(0, 0, 10));
    // Two plays from the table, at 2.0 and 25.0, and this one at 10 with the range reversed.
    EXPECT_EQ(fx->SharedSystem("Spark")->playCount(), 3);
}

TEST_F(FXManagerTest, OneSharedInstanceIsLoadedOnFirstUseMovedAndReplayed) {
    EXPECT_EQ(fx->StatusOf("Spark"), LoadingStatus::NOT_LOADED);
    fx->PlayFX("Spark", Vector3(3, 0, 0), Vector3(1, 0, 0), 2.0f);
    ASSERT_EQ(fx->StatusOf("Spark"), LoadingStatus::LOADED);
    Engine::ParticleSystem* shared = fx->SharedSystem("Spark");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->playCount(), 1);
    EXPECT_EQ(shared->gameObject()->name(), "Spark");
    EXPECT_EQ(shared->transform()->parent(), fx->transform());
    EXPECT_EQ(shared->transform()->localScale(), Vector3(2, 2, 2));
    // The child effect is included: a looping child would keep a shared instance running after its
    // effect should have ended.
    for (auto* system : shared->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true))
        EXPECT_FALSE(system->main().loop);

    fx->PlayFX("Spark", Vector3(0, 0, 5));
    EXPECT_EQ(fx->SharedSystem("Spark"), shared);
    EXPECT_EQ(shared->playCount(), 2);
    EXPECT_EQ(shared->transform()->position(), Vector3(0, 0, 5));
    // The first play pointed the instance along x. With no direction given it must turn back to z
    // and not keep the old one.
    EXPECT_NEAR(shared->transform()->forward().z, 1.0f, 1e-5);
    // Index 0 is the effect's own system and 1 its child, so this shows that playing the parent
    // plays the child as well.
    EXPECT_TRUE(fx->SharedSystem("Spark")->gameObject()->GetComponentsInChildren<Engine::ParticleSystem>()[1]->isPlaying());

    fx->PlayFX("Decal", Vector3(0, 0, 5));  // loaded, but nothing to play
    EXPECT_EQ(fx->StatusOf("Decal"), LoadingStatus::LOADED);
    EXPECT_NE(fx->SharedObject("Decal"), nullptr);
}

TEST_F(FXManagerTest, AnUnknownNameIsLoggedByPlaysAndEmitsButNotByClones) {
    UtilTest::LogCapture log;
    fx->PlayFX("Nope", Vector3(0, 0, 5));
    fx->EmitFX("Nope", 3, Vector3(0, 0, 5));
    fx->PlayFX("", Vector3(0, 0, 5));
    const auto clone = fx->CloneFX("Nope", Vector3(0, 0, 5), Vector3(0, 0, 1), 1.0f);
    EXPECT_EQ(clone.first, FXManager::NoRecyclingId);
    EXPECT_EQ(clone.second, nullptr);
    int unknown = 0;
    // Each matching line adds one. Two are expected, from the play and the emission, and the clone
    // request adds none.
    for (const auto& line : log.lines) unknown += line.text.find("FX Nope does not exists") != std::string::npos;
    EXPECT_EQ(unknown, 2);
}

TEST_F(FXManagerTest, SizedEmissionsChangeOnlyTheAxesGivenAndNothingOnTheLowQualityLevel) {
    fx->transform()->SetPosition({0, 0, 10});
    // Sizes for x, y and z in turn: zero and negative leave an axis as it is, so only y changes,
    // from 1 to 2.
    fx->EmitFX("Spark", 4, fx->transform(), 0.0f, 2.0f, -1.0f);
    Engine::ParticleSystem* shared = fx->SharedSystem("Spark");
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared->emittedCount(), 4);
    EXPECT_EQ(shared->main().startSizeX.constantMax, 1.0f);
    EXPECT_EQ(shared->main().startSizeY.constantMax, 2.0f);
    EXPECT_EQ(shared->main().startSizeZ.constantMax, 1.0f);

    // The vector scales the emission shape and not the object, whose own scale stays at 1. The
    // count goes from 4 to 6.
    fx->EmitFX("Spark", 2, Vector3(0, 0, 5), Vector3(0, 0, 1), Vector3(3, 1, 1));
    EXPECT_EQ(shared->emittedCount(), 6);
    EXPECT_EQ(shared->shapeScale(), Vector3(3, 1, 1));
    EXPECT_EQ(shared->transform()->localScale(), Vector3(1, 1, 1));

    // Level 0 is "Low", the first of the names given in SetUp. Both scaled forms then do nothing
    // at all, so the count stays at 6 and the sizes are not touched either.
    Engine::QualitySettings::SetQualityLevel(0);
    fx->EmitFX("Spark", 5, fx->transform(), 3.0f, 3.0f, 3.0f);
    fx->EmitFX("Spark", 5, Vector3(0, 0, 5), Vector3(0, 0, 1), Vector3(9, 9, 9));
    EXPECT_EQ(shared->emittedCount(), 6);
    EXPECT_EQ(shared->main().startSizeX.constantMax, 1.0f);
    fx->EmitFX("Spark", 5, Vector3(0, 0, 5));  // plain emissions go on
    // 6 + 5: emissions without size or scale do not depend on the quality level.
    EXPECT_EQ(shared->emittedCount(), 11);
}

TEST_F(FXManagerTest, AClonesReturnsAtItsDurationOrAtManualRecycleWhicheverComesFirst) {
    Engine::GameObject* body = Engine::GameObject::Create("Crate");
    body->AddComponent<Engine::Rigidbody2D>();
    const auto timed = fx->CloneFX("Glow", body->transform(), 0.5f);
    ASSERT_NE(timed.second, nullptr);
    // Ids count up from just above the lowest 32-bit integer, so the next clone gets -2147483646.
    EXPECT_EQ(timed.first, -2147483647);
    const auto* constraint = timed.second->GetComponent<Engine::ParentConstraint>();
    ASSERT_EQ(constraint->sourceCount(), 1);
    EXPECT_EQ(constraint->sources()[0].sourceTransform(), body->transform());
    EXPECT_EQ(constraint->sources()[0].weight, 1.0f);

    const auto kept = fx->CloneFX("Glow", Engine::GameObject::Create("NoBody")->transform(), Vector3(1, 0, 0),
                                  Vector3(0, 0, -1), 777.0f);
    EXPECT_EQ(kept.first, -2147483646);
    // This target has no Rigidbody2D, unlike the crate, and no constraint source is expected on
    // the clone.
    EXPECT_EQ(kept.second->GetComponent<Engine::ParentConstraint>()->sourceCount(), 0);
    EXPECT_EQ(kept.second->transform()->localPosition(), Vector3(1, 0, 0));
    EXPECT_EQ(fx->LiveClones(), 2u);

    Frame(0.25);
    EXPECT_FALSE(Pooled(timed.second));
    // 0.25 + 0.3 = 0.55 s passes the 0.5 s duration of the first clone, while the second has 777 s
    // and stays out.
    Frame(0.3);
    EXPECT_TRUE(Pooled(timed.second));
    EXPECT_FALSE(Pooled(kept.second));
    EXPECT_EQ(fx->LiveClones(), 1u);

    fx->ManualRecycle(kept.first);
    EXPECT_TRUE(Pooled(kept.second));
    EXPECT_EQ(fx->LiveClones(), 0u);
    // Taken out again for a new clone, the object must not be recycled by the old ids.
    const auto again = fx->CloneFX("Glow", Vector3(0, 0, 0), Vector3(0, 0, 0), 777.0f);
    // Ids belong to one use of an object, not to the object. Both old ids are spent, so recycling
    // them must not pull the new clone back into the pool.
    fx->ManualRecycle(kept.first);
    fx->ManualRecycle(timed.first);
    fx->ManualRecycle(FXManager::NoRecyclingId);
    EXPECT_FALSE(Pooled(again.second));
    // 800 s is beyond the new clone's own 777 s, so it returns by its duration.
    Frame(800);  // the manual recycle cancelled the timed one of `kept`
    EXPECT_TRUE(Pooled(again.second));
    EXPECT_EQ(fx->LiveClones(), 0u);
}

TEST_F(FXManagerTest, AnEffectWithoutItsResourceFailsOnceWithOneLogAndKeepsNothing) {
    UtilTest::LogCapture log;
    // Five rounds of five different calls, 25 in all, may produce a single report: after the first
    // failure the status answers for the rest.
    for (int i = 0; i < 5; ++i) {
        fx->PlayFX("Missing", Vector3(0, 0, 5));
        fx->EmitFX("Missing", 2, Vector3(0, 0, 5));
        fx->EmitFX("Missing", 2, fx->transform(), 1.0f, 1.0f, 1.0f);
        // The cast gives the null renderer a type, so that the overload taking a skinned mesh is
        // the one called.
        fx->PlayFX("Missing", fx->transform(), static_cast<const Engine::SkinnedMeshRenderer*>(nullptr));
        EXPECT_EQ(fx->CloneFX("Missing", Vector3(0, 0, 5), Vector3(0, 0, 1), 1.0f).second, nullptr);
    }
    EXPECT_EQ(fx->StatusOf("Missing"), LoadingStatus::FAILED);
    // Calls made while an effect loads can be held back for later; after a failure none may
    // remain, as nothing would ever run them.
    EXPECT_EQ(fx->DeferredCount("Missing"), 0u);
    int reports = 0;
    for (const auto& line : log.lines) reports += line.text.find("Missing") != std::string::npos;
    EXPECT_EQ(reports, 1);
}
