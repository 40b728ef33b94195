// The small view components: the projectile view's impact (effect by hit, quality level and
// blood switch, the sound at every level, other projectiles' hits ignored) and its place on
// the simulated projectiles' objects; the miss hit box, which reacts to other actors' shots
// leaving it only, and its miss marks in a match of the game's level; the facing follower of
// the camera; and the hiding spot's material switch.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/common/Options.h"
#include "game/flow/hud/DmgNumbers.h"
#include "game/views/FXManager.h"
#include "game/views/HideView.h"
#include "game/views/RoomView.h"
#include "game/views/LookAtCamera.h"
#include "game/views/MissHitbox.h"
#include "game/views/ProjectileView.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/BoxCollider.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Material.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Shader.h"
#include "platform/engine/ui/Text.h"
#include "platform/sim_engine/EntityLink.h"
#include "tests/core/util/LogCapture.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/game/views/ActorViewFixture.h"
#include "tests/game/views/GameLevelFixture.h"

namespace {

using Engine::Vector3;
using Game::ProjectileView;
using Match::EntityRef;
using Match::EntityTypes;
using Match::HIT_TYPE;

// The impact table below stores these pointers and picks its expected effect by comparing
// addresses, as in c.effect == EnvFX. A row must therefore name the constant itself; a literal
// with the same text could have another address and match neither effect.
constexpr const char* EnvFX = "SparksFX";
constexpr const char* BodyFX = "BloodFX";
constexpr const char* ImpactSound = "ProjectileImpactTest";

// Compares axis by axis with an absolute tolerance of 1e-4, enough for the rounding of normalised
// directions. The checks are non-fatal, so one call can report up to three wrong axes and the test
// goes on.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The engine's frame pump on a manual clock, without a match.
class SmallViewsTest : public ::testing::Test {
protected:
    // The reset comes first, so that the manual clock is set on a fresh runtime that holds nothing
    // from an earlier test.
    void SetUp() override {
        Engine::Runtime::Reset();
        clock = std::make_shared<Engine::ManualClock>();
        Engine::Runtime::SetClock(clock);
    }
    void TearDown() override { Engine::Runtime::Reset(); }
    // The clock moves before the frame runs, so each frame sees a thirtieth of a second gone by.
    // Nothing else advances this clock: without a call here, engine time stands still.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(1.0 / 30);
            Engine::Runtime::RunFrame();
        }
    }
    // The shader has no passes because nothing is drawn. The tests compare materials by pointer
    // only, and the name serves to tell them apart.
    static Engine::Material* MakeMaterial(const std::string& name) {
        auto* material = Engine::AssetObject::Create<Engine::Material>(
            Engine::AssetObject::Create<Engine::Shader>(name, std::vector<Engine::Shader::Pass>{}));
        material->SetName(name);
        return material;
    }

    // Shared with the runtime, which reads the time that Frames() advances here.
    std::shared_ptr<Engine::ManualClock> clock;
};

// One projectile's view with the two impact effects, a quality manager and a sound engine
// that knows the impact sound.
class ProjectileViewTest : public SmallViewsTest {
protected:
    // The base set-up has to run first because it resets the runtime, and everything built here
    // lives in that runtime. The two effect templates are registered under "FXs/" plus their name
    // before the manager that lists those names is created.
    void SetUp() override {
        SmallViewsTest::SetUp();
        for (const char* name : {EnvFX, BodyFX}) {
            Engine::GameObject* effect = Engine::GameObject::CreateTemplate(name);
            effect->AddComponent<Engine::ParticleSystem>();
            Engine::Resources::Register(std::string("FXs/") + name, effect);
        }
        fx = Engine::GameObject::Create("FX")->AddComponent<Game::FXManager>(
            std::vector<Game::FXResource>{{EnvFX, true, false}, {BodyFX, true, false}});
        Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
        quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
        // The level that holds for tests that set none of their own. Both effects can show at it,
        // so a count of zero in those tests comes from the hit being ignored and not from the
        // quality level.
        quality->ApplyQuality(2);
        Engine::GameObject* object = Engine::GameObject::Create("Projectile 4");
        // The object is given the reference in own, and the tests raise hits with that same value.
        // It is what ties a collision event to this view.
        object->AddComponent<Lockstep::EntityLink>()->SetEntityRef(own.ToEntityId());
        view = object->AddComponent<ProjectileView>();
        view->FXOnEnvImpact = EnvFX;
        view->FXOnBodyImpact = BodyFX;
        view->SoundFXOnEnvImpact = ImpactSound;
    }
    // The options are one instance for the whole process, so the blood switch has to be put back.
    // The table test can stop at a fatal check while its second row has blood off, and later tests
    // would then start without it. The fixture cleans up its own state before the base resets the
    // runtime.
    void TearDown() override {
        sounds->known.clear();
        Game::Options::Instance()->displayBlood = true;
        SmallViewsTest::TearDown();
    }

    // The simulation is flat and the view is not: the second coordinate becomes z. The point (3,
    // -5) is expected at (3, 1, -5), with the height of 1 added on the view's side, and the normal
    // (0, -1) becomes the forward direction (0, 0, -1).
    static Match::EventOnProjectileCollision Hit(EntityRef projectile, HIT_TYPE type, EntityRef target) {
        Match::EventOnProjectileCollision e;
        e._point = Lockstep::FPVector2(Lockstep::FP::FromInt(3), Lockstep::FP::FromInt(-5));
        e._normal = Lockstep::FPVector2(Lockstep::FP::FromInt(0), Lockstep::FP::FromInt(-1));
        e._projectile = projectile;
        e._hitType = type;
        e._target = target;
        return e;
    }
    // An effect without a shared system counts as zero emissions, so the count can be taken before
    // the effect has ever played. The number is a running total; a test with several hits has to
    // compare before and after.
    long long Emitted(const char* name) const {
        const Engine::ParticleSystem* system = fx->SharedSystem(name);
        return system != nullptr ? system->emittedCount() : 0;
    }

    const EntityRef own{4, 2, EntityTypes::Projectile};
    Game::FXManager* fx = nullptr;
    Framework::Diagnostics::QualitySettingsManager* quality = nullptr;
    ProjectileView* view = nullptr;
    // Created with the fixture object, hence before SetUp() runs.
    std::shared_ptr<SoundTesting::RecordingSoundEngine> sounds = SoundTesting::RecordingSoundEngine::Register({ImpactSound});
};

}  // namespace

TEST_F(ProjectileViewTest, AHitOfAnotherProjectileShowsAndPlaysNothing) {
    const EntityRef actor{1, 1, EntityTypes::Actor};
    // Each reference differs from own = {4, 2, Projectile} in exactly one part: the second number,
    // the first number, or the kind. A view that compared only part of the reference would answer
    // to one of them.
    for (const EntityRef other : {EntityRef{4, 3, EntityTypes::Projectile}, EntityRef{5, 2, EntityTypes::Projectile},
                                  EntityRef{4, 2, EntityTypes::Pickup}}) {
        auto e = Hit(other, HIT_TYPE::DYNAMIC, actor);
        Match::EventOnProjectileCollision::OnRaised.Invoke(e);
    }
    EXPECT_EQ(Emitted(EnvFX) + Emitted(BodyFX), 0);
    EXPECT_TRUE(sounds->plays.empty());
}

TEST_F(ProjectileViewTest, TheImpactEffectFollowsTheHitTheQualityLevelAndTheBloodSwitch) {
    const EntityRef actor{1, 1, EntityTypes::Actor};
    const EntityRef crate{2, 1, EntityTypes::DynamicDestructible};
    // The first row meets every condition for the body effect: a dynamic hit, an actor as target,
    // blood on, a level above 0. The next three break one condition each (blood off, a crate as
    // target, a static hit) and fall back to the environment effect. The last two repeat an actor
    // hit and a static hit at level 0, where neither effect may appear.
    const struct {
        int32_t quality;
        bool blood;
        HIT_TYPE type;
        EntityRef target;
        const char* effect;  // none on the lowest level
    } cases[] = {
        {1, true, HIT_TYPE::DYNAMIC, actor, BodyFX},
        {2, false, HIT_TYPE::DYNAMIC, actor, EnvFX},
        {2, true, HIT_TYPE::DYNAMIC, crate, EnvFX},
        {1, true, HIT_TYPE::STATIC, EntityRef::None, EnvFX},
        {0, true, HIT_TYPE::DYNAMIC, actor, nullptr},
        {0, true, HIT_TYPE::STATIC, EntityRef::None, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "quality " << c.quality << " blood " << c.blood << " type "
                                        << static_cast<int>(c.type) << " target kind " << static_cast<int>(c.target.Type()));
        // One view serves all rows, so the level and the switch must take effect at the moment of
        // the hit and not only when the view is created.
        quality->ApplyQuality(c.quality);
        Game::Options::Instance()->displayBlood = c.blood;
        // Totals carry over from row to row: after the fourth row the environment effect has been
        // emitted three times. Only the difference to these values belongs to the current row.
        const long long env = Emitted(EnvFX), body = Emitted(BodyFX);
        const std::size_t played = sounds->plays.size();

        auto e = Hit(own, c.type, c.target);
        Match::EventOnProjectileCollision::OnRaised.Invoke(e);

        // No frame runs between the event and these checks, so the effect and the sound must come
        // out of the Invoke call itself. With a null effect both lines expect 0.
        EXPECT_EQ(Emitted(EnvFX) - env, c.effect == EnvFX ? 1 : 0);
        EXPECT_EQ(Emitted(BodyFX) - body, c.effect == BodyFX ? 1 : 0);
        if (c.effect != nullptr) {
            const Engine::Transform* shown = fx->SharedSystem(c.effect)->transform();
            ExpectNear(shown->position(), {3, 1, -5});
            ExpectNear(shown->forward(), {0, 0, -1});
        }
        // The sound plays at every level, at the impact.
        ASSERT_EQ(sounds->plays.size(), played + 1);
        // The fatal size check above guarantees that a play was recorded for this row, so back()
        // is that play and does not read an empty list.
        EXPECT_EQ(sounds->plays.back().soundId, ImpactSound);
        EXPECT_TRUE(sounds->plays.back().atPosition);
        ExpectNear(sounds->plays.back().pos, {3, 1, -5});
    }
}

TEST_F(ProjectileViewTest, ADestroyedViewHearsNoMoreHits) {
    Engine::Object::Destroy(view->gameObject());
    // The frame lets the destruction run its course before the event is raised. The hit carries
    // the view's own reference, which a living view would answer with an effect and a sound.
    Frames(1);
    auto e = Hit(own, HIT_TYPE::STATIC, EntityRef::None);
    Match::EventOnProjectileCollision::OnRaised.Invoke(e);
    EXPECT_EQ(Emitted(EnvFX), 0);
    EXPECT_TRUE(sounds->plays.empty());
}

TEST_F(SmallViewsTest, TheObjectTurnsWithTheMainCameraWhileUpdateIsSet) {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->AddComponent<Engine::Camera>();
    cameraObject->transform()->SetPosition({0, 10, -10});
    // This direction is not of unit length, so the first check compares with the direction read
    // back from the camera and not with these numbers.
    cameraObject->transform()->SetForward({0, -1, 1});
    Engine::GameObject* sign = Engine::GameObject::Create("Sign");
    sign->transform()->SetPosition({5, 0, 5});
    auto* follower = sign->AddComponent<Game::LookAtCamera>();

    Frames(1);
    // The sign copies the camera's direction; it does not point at the camera. From (5, 0, 5) the
    // camera at (0, 10, -10) lies towards (-5, 10, -15), quite another direction than (0, -1, 1).
    ExpectNear(sign->transform()->forward(), cameraObject->transform()->forward());

    cameraObject->transform()->SetForward({1, 0, 0});
    Frames(1);
    ExpectNear(sign->transform()->forward(), {1, 0, 0});

    // With the flag off the sign keeps its last direction, (1, 0, 0), while the camera turns on to
    // (0, 0, 1).
    follower->update = false;
    cameraObject->transform()->SetForward({0, 0, 1});
    Frames(1);
    ExpectNear(sign->transform()->forward(), {1, 0, 0});
}

TEST_F(SmallViewsTest, AHidingSpotSwapsItsFirstRenderersMaterialAndRestoresIt) {
    Engine::Material* normal = MakeMaterial("Bush");
    Engine::Material* low = MakeMaterial("BushLow");
    Engine::GameObject* spot = Engine::GameObject::Create("Bush");
    Engine::GameObject* leaves = Engine::GameObject::Create("Leaves");
    // The renderers sit on child objects, so the view has to search below its own object. The
    // leaves are attached before the trunk, which makes theirs the first renderer found.
    leaves->SetParent(spot);
    auto* first = leaves->AddComponent<Engine::MeshRenderer>();
    first->SetSharedMaterial(normal);
    Engine::GameObject* trunk = Engine::GameObject::Create("Trunk");
    trunk->SetParent(spot);
    auto* second = trunk->AddComponent<Engine::MeshRenderer>();
    second->SetSharedMaterial(normal);
    auto* view = spot->AddComponent<Game::HideView>();
    view->normalMaterial = Engine::MakeHandle(normal);
    view->lowMaterial = Engine::MakeHandle(low);

    view->SetLowHide(true);
    EXPECT_EQ(first->sharedMaterial(), low);
    EXPECT_EQ(second->sharedMaterial(), normal) << "only the first renderer switches";
    view->SetLowHide(false);
    EXPECT_EQ(first->sharedMaterial(), normal);
}

TEST_F(SmallViewsTest, AHidingSpotWithoutRendererSwitchesNothingAndSaysSo) {
    auto* view = Engine::GameObject::Create("Empty bush")->AddComponent<Game::HideView>();
    view->lowMaterial = Engine::MakeHandle(MakeMaterial("BushLow"));
    // The capture starts after the view is built, so the single expected line must come from
    // SetLowHide().
    UtilTest::LogCapture log;
    view->SetLowHide(true);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].level, Framework::LogSeverity::Warning);
    // The warning has to name the object, so that a reader of the log can find the hiding spot
    // concerned.
    EXPECT_NE(log.lines[0].text.find("Empty bush"), std::string::npos);
}

TEST_F(SmallViewsTest, AHidingSpotFindsTheNearestRoomViewAtStart) {
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    level->AddComponent<Game::RoomView>();
    Engine::GameObject* room = Engine::GameObject::Create("Room");
    room->SetParent(level);
    auto* nearest = room->AddComponent<Game::RoomView>();
    Engine::GameObject* spot = Engine::GameObject::Create("Bush");
    spot->SetParent(room);
    auto* inRoom = spot->AddComponent<Game::HideView>();
    auto* outside = Engine::GameObject::Create("Lone bush")->AddComponent<Game::HideView>();

    // The lookup belongs to the start of the component, which happens in the first frame. By then
    // the parents are set; the spot has two room views above it, and the one on Room is closer
    // than the one on Level.
    Frames(1);
    EXPECT_TRUE(inRoom->started());
    EXPECT_EQ(inRoom->roomview.Get(), nearest);
    // A spot with no room view among its parents stays without one, even though others exist in
    // the scene.
    EXPECT_EQ(outside->roomview.Get(), nullptr);
}

namespace {

// The live "Miss" marks over the view.
int MissMarks(Game::ActorView* view) {
    // Counts the texts below the damage panel that read exactly "Miss", so other damage texts
    // there are left out. It tells what is present now and not how many were ever shown, hence
    // callers compare before and after around a single step.
    int marks = 0;
    for (auto* text : view->dmgPanel->GetComponentsInChildren<Engine::UI::Text>())
        if (text->text() == "Miss") ++marks;
    return marks;
}

// The components on a match's views.
class SmallViewsMatchTest : public ViewsTesting::ActorViewTest {};

}  // namespace

TEST_F(SmallViewsMatchTest, OnlyAShotLeavingTheMissBoxShowsTheMissMark) {
    Start();
    Game::ActorView* remote = Remote();
    ASSERT_NE(remote, nullptr);
    auto* box = remote->gameObject()->AddComponent<Game::MissHitbox>();
    // The box is added by hand here, so its actor has to be set by hand too; the mark appears over
    // that actor.
    box->_actorView = Engine::MakeHandle(remote);
    const struct {
        int layer;
        int marks;
    } cases[] = {{8, 0}, {0, 0}, {Game::MissHitbox::ShotLayer, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.layer);
        Engine::GameObject* shot = Engine::GameObject::Create("Shot");
        shot->SetLayer(c.layer);
        const int before = MissMarks(remote);
        // The exit callback is called directly, so no movement or physics step is involved. The
        // shot is a bare object with no entity behind it: the layer alone decides here, and an
        // unknown shooter does not suppress the mark.
        box->OnTriggerExit(shot->AddComponent<Engine::BoxCollider>());
        EXPECT_EQ(MissMarks(remote) - before, c.marks);
    }
    // Passes if the call returns: an exit without a collider must be tolerated.
    box->OnTriggerExit(nullptr);
}

TEST_F(SmallViewsMatchTest, TheSimulatedProjectilesObjectsCarryTheirView) {
    Start();
    Lockstep::EntityId shown{};
    // The search stops at the first active projectile that already has an object on the view side.
    // A projectile can be active before its view exists, so being active is not enough.
    match->RunUntil(3600, [&] {
        for (int32_t i = 0; i < Match::KindTraits<Match::Projectile>::Capacity; ++i) {
            const Match::Projectile* projectile = Frame().Entities()->Projectile(i);
            // The slots are a fixed array of the kind's full capacity, and those not in use must
            // be skipped.
            if (!projectile->_entity.Has(Match::EntityFlags::Active)) continue;
            shown = projectile->EntityRef().ToEntityId();
            if (Lockstep::EntityViews::ViewOf(shown) != nullptr) return true;
        }
        return false;
    });
    // Looked up again because the run may end without a match. The id is then still the default
    // one or that of a projectile without a view, and the assertion below reports it.
    Engine::GameObject* object = Lockstep::EntityViews::ViewOf(shown);
    ASSERT_NE(object, nullptr) << "no projectile was shown";
    const ProjectileView* view = object->GetComponent<ProjectileView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->entityViewRoot.Get(), object->GetComponent<Lockstep::EntityLink>());
}

// A projectile's view is a shot the miss boxes hear: leaving the box of an actor it flies
// past shows that actor's miss mark; leaving its own shooter's box (it starts inside) shows
// nothing.
TEST_F(SmallViewsMatchTest, AShotLeavingAnotherActorsMissBoxShowsItsMarkButNotTheShootersOwn) {
    Start();
    Engine::GameObject* shot = nullptr;
    Game::ActorView* shooter = nullptr;
    // Runs until one projectile has both its own object and a shooter with an actor view. Both
    // variables are overwritten for every active projectile, so they belong together only when the
    // search has returned true.
    match->RunUntil(3600, [&] {
        for (int32_t i = 0; i < Match::KindTraits<Match::Projectile>::Capacity; ++i) {
            const Match::Projectile* projectile = Frame().Entities()->Projectile(i);
            if (!projectile->_entity.Has(Match::EntityFlags::Active)) continue;
            shot = Lockstep::EntityViews::ViewOf(projectile->EntityRef().ToEntityId());
            const Match::EntityRef by = projectile->Fields.shooter;
            // The view registry is keyed by the plain id, so the shooter's reference is taken
            // apart into index, version and kind. The lookup may give nothing, hence the null
            // check on the next line.
            Engine::GameObject* view = Lockstep::EntityViews::ViewOf({by._index, by._version, static_cast<int32_t>(by._type)});
            shooter = view != nullptr ? view->GetComponent<Game::ActorView>() : nullptr;
            if (shot != nullptr && shooter != nullptr) return true;
        }
        return false;
    });
    ASSERT_NE(shot, nullptr) << "nobody fired";
    ASSERT_NE(shooter, nullptr);
    auto* volume = shot->GetComponent<Engine::Collider>();
    ASSERT_NE(volume, nullptr);
    // A trigger volume on the shot layer is what makes the projectile count for the miss boxes; on
    // another layer its exits would be ignored.
    EXPECT_TRUE(volume->isTrigger());
    EXPECT_EQ(shot->layer(), Game::MissHitbox::ShotLayer);
    Game::ActorView* other = nullptr;
    // Keeps the last view that is not the shooter's; any other actor would do.
    for (Game::ActorView* view : Views())
        if (view != shooter) other = view;
    ASSERT_NE(other, nullptr);
    for (Game::ActorView* view : {shooter, other}) {
        // The box is found below the actor's object and is not added by the test, so this also
        // checks that a match's actors come with one linked to their own view.
        auto* box = view->gameObject()->GetComponentInChildren<Game::MissHitbox>();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->_actorView.Get(), view);
        const int before = MissMarks(view);
        // Both boxes get the same real projectile volume, so the result differs only by whose box
        // it is: 0 new marks for the shooter, 1 for the other actor.
        box->OnTriggerExit(volume);
        EXPECT_EQ(MissMarks(view) - before, view == shooter ? 0 : 1) << (view == shooter ? "shooter" : "other");
    }
}

namespace {

class MissLevelTest : public ViewsTesting::GameLevelTest {};

}  // namespace

// Bots fight on the game's level: a shot that flies through another actor's miss box and out
// again puts a miss mark over that actor. The marks and bars turn with the camera.
TEST_F(MissLevelTest, InAMatchAShotFlyingPastAnActorPutsAMissMarkOverIt) {
    StartMatch(7, 16);
    Game::ActorView* marked = nullptr;
    // No exit is called by hand in this test: the mark has to arise from the shots, colliders and
    // movement of the running match. Play ends as soon as a view has a mark, or at its limit with
    // marked still null.
    Play(60 * 90, [&] {
        for (Game::ActorView* view : Views())
            if (MissMarks(view) > 0) marked = view;
        return marked != nullptr;
    });
    ASSERT_NE(marked, nullptr) << "no shot went past an actor";
    // One more frame after the mark appears lets the panel take on the camera's current direction
    // before the two are compared.
    Frames(1, 1.0 / ViewsTesting::ViewedMatch::TicksPerSecond);
    const Engine::Camera* main = Engine::Camera::main();
    ASSERT_NE(main, nullptr);
    ExpectNear(marked->dmgPanel->transform()->forward(), main->transform()->forward());
    // The local actor's bar is on the display, its holder off.
    const Engine::Transform* holder = marked->lifebar->transform()->parent();
    // A holder that is switched off gets no updates, so its direction says nothing and is compared
    // only while it is active.
    if (holder->gameObject()->activeInHierarchy()) ExpectNear(holder->forward(), main->transform()->forward());
}
