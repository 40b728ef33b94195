// The destructible views over a viewed match on the default data: static props made here as
// the level places them, dynamic props as the entity views dress them, the simulation's
// destructible events raised by hand with references read from the match's frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/progression/UserData.h"
#include "game/views/DestructibleSetup.h"
#include "game/views/DestructibleView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Application.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/FadeGroup.h"
#include "sim/systems/data/ZudiduMapData.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Game::DestructibleView;
using Lockstep::FP;
using Match::DESTRUCTIBLE_TYPE;

// Sixty of these frames make one second on the manual clock, which is how the waits below are
// sized.
constexpr double FrameSeconds = 1.0 / 60;

// Fixture for both kinds of prop in a running match. StaticProp makes a prop that is addressed by
// its index, while DynamicProp and ViewOf find a simulated prop and the view already attached to
// it. The small raising helpers invoke the static events directly, so a view reacts before the
// helper returns and no frame is needed between raising and checking.
class DestructibleViewTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        // The end-of-game statistics and the list of interactables are static and would carry over
        // from one test to the next. They are cleared before Start() because starting the match
        // makes the dynamic views, and those register their stash-able props in the list.
        Game::UserData::EOGinfo = {};
        Game::GameplayUI::allInteractibles.clear();
        Start();
    }
    void TearDown() override {
        Game::GameplayUI::allInteractibles.clear();
        Game::UserData::EOGinfo = {};
        ActorViewTest::TearDown();
    }

    // A static prop of that index with one mesh, optionally under a parent (its room).
    static DestructibleView* StaticProp(int32_t index, Engine::GameObject* room = nullptr, FP money = FP::One) {
        Match::DestructibleData data;
        data.index = index;
        data.moneyValue = money;
        Engine::GameObject* object = Engine::GameObject::Create("Prop " + std::to_string(index));
        if (room != nullptr) object->SetParent(room);
        // The mesh child has to exist before the view is added at the end: Mesh() reads the first
        // entry of the view's renderers, and at(0) throws when none was collected.
        Engine::GameObject::Create("Mesh")->SetParent(object);
        object->transform()->GetChild(0)->gameObject()->AddComponent<Engine::MeshRenderer>();
        return object->AddComponent<DestructibleView>(data);
    }
    static Engine::Renderer* Mesh(const DestructibleView& view) { return view.rends.at(0).Get(); }
    static bool Flashing(const DestructibleView& view) { return Game::TintModifier::Instance()->IsFlashing(Mesh(view)); }

    // The first live dynamic prop of the match and the view the entity views made for it.
    Match::DynamicDestructible& DynamicProp() {
        // Entity slots may be unused, so the search covers the whole capacity and skips slots
        // without the Active flag. A match without dynamic props ends the test with an exception
        // instead of returning an unusable reference.
        for (int32_t i = 0; i < Match::KindTraits<Match::DynamicDestructible>::Capacity; ++i) {
            Match::DynamicDestructible* prop = Frame().Entities()->DynamicDestructible(i);
            if (prop->_entity.Has(Match::EntityFlags::Active)) return *prop;
        }
        throw std::logic_error("the match has no dynamic prop");
    }
    // Gives null both when the entity has no view object and when that object carries no
    // DestructibleView, so callers assert on the result before using it.
    static DestructibleView* ViewOf(const Match::EntityRef& ref) {
        Engine::GameObject* object = Lockstep::EntityViews::ViewOf(ref.ToEntityId());
        return object != nullptr ? object->GetComponent<DestructibleView>() : nullptr;
    }

    // An effects pool that knows one loaded effect (shown at any distance) of that name.
    Game::FXManager* EffectsWith(const std::string& name) {
        // The pool that came with the match goes first, and one frame passes so that its
        // destruction is complete before the replacement is created.
        Engine::Object::Destroy(Game::FXManager::Instance()->gameObject());
        Frames(1, FrameSeconds);
        auto* fx = Engine::GameObject::Create("Effects")->AddComponent<Game::FXManager>(
            std::vector<Game::FXResource>{{name, true, false}});
        Engine::GameObject* effect = Engine::GameObject::CreateTemplate(name);
        effect->AddComponent<Engine::ParticleSystem>();
        // Handing the template over by hand stands for the end of loading; from then on the pool
        // can clone the effect or play its shared system.
        fx->OnAssetIsLoaded(effect);
        return fx;
    }

    // The index travels as a fixed-point number, so an event can carry a value that lies between
    // two props.
    static void Damaged(FP index) {
        Match::EventOnDestructibleDamaged e;
        e._index = index;
        Match::EventOnDestructibleDamaged::OnRaised.Invoke(e);
    }
    static void BecomeEpic(FP index) {
        Match::EventOnDestructibleBecomeEpic e;
        e._index = index;
        Match::EventOnDestructibleBecomeEpic::OnRaised.Invoke(e);
    }
    // The actor may be EntityRef::None, for a destruction that nobody is credited with.
    static void Destroyed(FP index, const Match::EntityRef& actor) {
        Match::EventOnDestructibleDestroyed e;
        e._index = index;
        e._actor = actor;
        Match::EventOnDestructibleDestroyed::OnRaised.Invoke(e);
    }
};

TEST_F(DestructibleViewTest, AStaticPropTakesOnlyTheEventsOfItsFixedPointIndex) {
    struct Case {
        int64_t raw;
        bool own;
    };
    // Fixed-point values keep 16 fractional bits, so index 3 is raw 3 * 65536 = 196608. The rows
    // 131072 and 262144 are the neighbours 2 and 4, while 196609 and 196607 miss by a single raw
    // unit and would pass if the index were rounded. Raw 3 would pass if the raw value were taken
    // for the index, and -196608 if the sign were dropped.
    const Case cases[] = {{196608, true}, {131072, false}, {262144, false}, {196609, false}, {196607, false},
                          {3, false},     {0, false},      {-196608, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        DestructibleView* view = StaticProp(3);
        // Destruction has to come last, since it deactivates the object and a prop that is not
        // active in the scene does not flash.
        Damaged(FP::FromRaw(c.raw));
        EXPECT_EQ(Flashing(*view), c.own);
        BecomeEpic(FP::FromRaw(c.raw));
        EXPECT_EQ(view->rare, c.own);
        Destroyed(FP::FromRaw(c.raw), Match::EntityRef::None);
        EXPECT_EQ(view->alive, !c.own);
        EXPECT_EQ(view->gameObject()->activeSelf(), !c.own);
        // Each round makes another prop with index 3, so the previous one must be gone or it would
        // answer the next events as well.
        Engine::Object::Destroy(view->gameObject());
        Frames(1, FrameSeconds);
    }
}

TEST_F(DestructibleViewTest, OnlyTheLocalPlayersDestructionOfARarePropCounts) {
    struct Case {
        const char* who;
        bool local;
    };
    // Both rounds run the same steps and differ in the destroyer. The statistics are emptied at
    // the start of each round, so the zeros and the exact sums do not depend on the order of the
    // rows.
    for (const Case c : {Case{"remote", false}, Case{"local", true}}) {
        SCOPED_TRACE(c.who);
        Game::UserData::EOGinfo = {};
        Game::ActorView* destroyer = c.local ? Local() : Remote();
        ASSERT_NE(destroyer, nullptr);
        const Match::Actor& actor = *destroyer->Actor();
        const Match::Weapon* weapon = Frame().GetWeapon(*actor.Fields.weapons(actor.Fields.currentWeaponIndex));
        ASSERT_NE(weapon, nullptr);
        // The statistics are keyed by the guid of the weapon data, here that of the weapon the
        // destroyer currently holds.
        const std::string guid = weapon->Fields.weaponData(Frame())->Guid();
        ASSERT_FALSE(guid.empty());

        // The prop of the first round is not destroyed as an object, so the rounds use different
        // indices, 6 and then 5. The money value is raw 5 * 65536 / 2 = 163840, which is 2.5 and
        // shows that the fraction survives into the statistics.
        DestructibleView* view = StaticProp(c.local ? 5 : 6, nullptr, FP::FromRaw(5 * 65536 / 2));
        // The prop must be rare before it is destroyed, otherwise the destruction would not count
        // as a shiny one.
        BecomeEpic(FP::FromInt(view->data.index));
        Destroyed(FP::FromInt(view->data.index), actor.EntityRef());

        const Game::EndOfGameInfo& stats = Game::UserData::EOGinfo;
        if (c.local) {
            // The held weapon gains 0.3 in both dictionaries, whereas the destruction total grows
            // by the money value of the prop.
            ASSERT_EQ(stats.bestWeaponDict.count(guid), 1u);
            EXPECT_FLOAT_EQ(stats.bestWeaponDict.at(guid), 0.3f);
            ASSERT_EQ(stats.bestWeaponDestructDict.count(guid), 1u);
            EXPECT_FLOAT_EQ(stats.bestWeaponDestructDict.at(guid), 0.3f);
            EXPECT_EQ(stats.shinyDestroyed, 1);
            EXPECT_FLOAT_EQ(stats.destruction, 2.5f);
        } else {
            EXPECT_TRUE(stats.bestWeaponDict.empty());
            EXPECT_TRUE(stats.bestWeaponDestructDict.empty());
            EXPECT_EQ(stats.shinyDestroyed, 0);
            EXPECT_EQ(stats.destruction, 0.0f);
        }
        // The prop is gone whoever destroyed it; the check for the local player guards the
        // statistics alone.
        EXPECT_FALSE(view->alive);
    }
}

TEST_F(DestructibleViewTest, TheSparkleOfARarePropIsClonedFromThePoolAndGivenBack) {
    // The pool has to know the effect by exactly the name the view asks for, or no clone would be
    // made.
    Game::FXManager* fx = EffectsWith("Shinny");

    DestructibleView* destroyed = StaticProp(7);
    DestructibleView* reset = StaticProp(8);
    BecomeEpic(FP::FromInt(7));
    BecomeEpic(FP::FromInt(8));
    EXPECT_EQ(fx->LiveClones(), 2u);
    // Each view keeps the id of its own clone. With a shared id, returning one sparkle could take
    // away the other prop's.
    EXPECT_NE(destroyed->FXRecyclingID, reset->FXRecyclingID);

    Destroyed(FP::FromInt(7), Match::EntityRef::None);
    EXPECT_EQ(fx->LiveClones(), 1u);
    // A reset is the second way to return the clone: it also ends the rare state, without the prop
    // having been destroyed.
    reset->ResetDestructible();
    EXPECT_FALSE(reset->rare);
    EXPECT_EQ(fx->LiveClones(), 0u);
    // Giving back again does nothing.
    reset->ResetDestructible();
    // This view already returned its clone when it was destroyed, so its reset is a second return
    // as well and must leave the count at zero.
    destroyed->ResetDestructible();
    EXPECT_EQ(fx->LiveClones(), 0u);
}

TEST_F(DestructibleViewTest, TheDestructionEffectsPlayAboveTheLowestQualityWhenTheActorIsKnown) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
    auto* quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    Game::FXManager* fx = EffectsWith("CrateBits");
    const Match::EntityRef actor = Remote()->Actor()->EntityRef();
    const struct {
        int32_t tier;
        // The effect needs both a level above 0 and a known destroyer. The first row fails on the
        // level alone and the last on the destroyer alone, so neither condition can hide behind
        // the other.
        Match::EntityRef destroyer;
        long long emitted;
    } cases[] = {{0, actor, 0}, {1, actor, 1}, {2, actor, 1}, {2, Match::EntityRef::None, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        quality->ApplyQuality(c.tier);
        DestructibleView* view = StaticProp(9);
        // The height differs from the width and depth, so a mix-up of axes would show in the two
        // checks of the value 3 below.
        view->transform()->SetLocalScale({2, 3, 2});
        // The effect names are set after the view was made, which works because they are read when
        // the prop is destroyed.
        view->FXOnDestroy = {"CrateBits"};
        // One shared system serves every round and its count keeps growing, so the result of a
        // round is the difference from the count taken here.
        const long long before = fx->SharedSystem("CrateBits")->emittedCount();
        Destroyed(FP::FromInt(9), c.destroyer);
        Engine::ParticleSystem* shared = fx->SharedSystem("CrateBits");
        EXPECT_EQ(shared->emittedCount() - before, c.emitted);
        if (c.emitted > 0) {
            // Above the prop by its height, scaled as the prop.
            EXPECT_FLOAT_EQ(shared->transform()->position().y, 3.0f);
            EXPECT_FLOAT_EQ(shared->shapeScale().y, 3.0f);
        }
        EXPECT_FALSE(view->alive);
        // The next round uses index 9 again; a view left over would hear its event too.
        Engine::Object::Destroy(view->gameObject());
        Frames(1, FrameSeconds);
    }
}

TEST_F(DestructibleViewTest, TheLevelPlacesAViewForEveryStaticPropOfTheMap) {
    const Match::ZudiduMapData* map = db->Find<Match::ZudiduMapData>("Map");
    Engine::GameObject* level = Engine::GameObject::Create("Level");
    Game::DestructibleSetup::Build(*level, *map);
    std::vector<DestructibleView*> views;
    // The running match already has views for its dynamic props, so the search finds both kinds
    // and keeps the static ones for the comparison with the map.
    for (DestructibleView* view : Engine::FindObjectsOfType<DestructibleView>())
        if (view->data.type == DESTRUCTIBLE_TYPE::STATIC) views.push_back(view);
    ASSERT_EQ(views.size(), map->staticDestructiblesData.size());
    for (const Match::DestructibleData& entry : map->staticDestructiblesData) {
        SCOPED_TRACE(entry.index);
        const DestructibleView* placed = nullptr;
        // Views are matched by their index because the order in which the search returns them need
        // not be the order of the map's entries.
        for (const DestructibleView* view : views)
            if (view->data.index == entry.index) placed = view;
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->transform()->parent(), level->transform());
        EXPECT_FLOAT_EQ(placed->transform()->position().x, Game::ViewFloat(entry.position.X));
        // The simulation works on a plane, so its Y becomes the depth axis z of the scene; the
        // height is no part of the map position.
        EXPECT_FLOAT_EQ(placed->transform()->position().z, Game::ViewFloat(entry.position.Y));
        EXPECT_EQ(placed->rends.size(), 1u);
        // A static prop has no entity behind it and is found by index, so its root stays empty. It
        // still subscribes to the same five events as a dynamic one.
        EXPECT_EQ(placed->entityViewRoot.Get(), nullptr);
        EXPECT_EQ(placed->Subscriptions(), 5);
    }
}

TEST_F(DestructibleViewTest, APropHiddenWithItsRoomDoesNotFlash) {
    Engine::GameObject* room = Engine::GameObject::Create("Room");
    DestructibleView* view = StaticProp(2, room);
    // Only the room is switched off; the prop's own active flag stays set. The view must therefore
    // look at its state in the whole hierarchy, because activeSelf alone would let the flash
    // start.
    room->SetActive(false);
    Damaged(FP::FromInt(2));
    EXPECT_FALSE(Flashing(*view));

    // The same event on the same view now works, which shows that the hidden room, not a wrong
    // index, stopped the first flash.
    room->SetActive(true);
    Damaged(FP::FromInt(2));
    EXPECT_TRUE(Flashing(*view));
    // The flash ends on the manual clock.
    Frames(60, FrameSeconds);
    EXPECT_FALSE(Flashing(*view));
}

TEST_F(DestructibleViewTest, TheEntityViewsDressEveryDynamicPropWithItsLinkAndData) {
    const Match::ZudiduMapData* map = db->Find<Match::ZudiduMapData>("Map");
    int dressed = 0;
    for (int32_t i = 0; i < Match::KindTraits<Match::DynamicDestructible>::Capacity; ++i) {
        const Match::DynamicDestructible* prop = Frame().Entities()->DynamicDestructible(i);
        if (!prop->_entity.Has(Match::EntityFlags::Active)) continue;
        SCOPED_TRACE(i);
        DestructibleView* view = ViewOf(prop->EntityRef());
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(view->IsOwnEntity(prop->EntityRef()));
        EXPECT_EQ(view->data.type, DESTRUCTIBLE_TYPE::DYNAMIC);
        // The entry of the map is chosen by the index stored in the entity, not by the slot i,
        // which may differ from it.
        EXPECT_EQ(view->data.canStash, map->dynamicDestructiblesData.at(prop->Fields.index).canStash);
        EXPECT_EQ(view->Subscriptions(), 5);
        // Only stash-able props enter the interactables, so membership has to agree with the flag
        // in both directions.
        EXPECT_EQ(Game::GameplayUI::allInteractibles.contains(prop->EntityRef()), view->data.canStash);
        ++dressed;
    }
    // Without this check the test would pass on a match with no active prop, since the loop would
    // then have verified nothing.
    EXPECT_GT(dressed, 0);
}

TEST_F(DestructibleViewTest, AStashablePropLeavesTheInteractablesWhenItIsDestroyed) {
    const Match::ZudiduMapData* map = db->Find<Match::ZudiduMapData>("Map");
    for (int32_t i = 0; i < Match::KindTraits<Match::DynamicDestructible>::Capacity; ++i) {
        const Match::DynamicDestructible* prop = Frame().Entities()->DynamicDestructible(i);
        if (!prop->_entity.Has(Match::EntityFlags::Active) || !map->dynamicDestructiblesData.at(prop->Fields.index).canStash)
            continue;
        ASSERT_TRUE(Game::GameplayUI::allInteractibles.contains(prop->EntityRef()));
        Match::EventOnDynamicDestructibleDestroyed destroyed;
        // The destroying actor is left unset, so leaving the list cannot depend on knowing who
        // destroyed the prop.
        destroyed._destructible = prop->EntityRef();
        Match::EventOnDynamicDestructibleDestroyed::OnRaised.Invoke(destroyed);
        EXPECT_FALSE(Game::GameplayUI::allInteractibles.contains(prop->EntityRef()));
        // One stash-able prop is enough. The failure after the loop is reached only when the match
        // offers none, so missing data cannot pass unnoticed.
        return;
    }
    FAIL() << "the match has no stash-able dynamic prop";
}

TEST_F(DestructibleViewTest, ADynamicViewWithADataIndexTakesNoLinkAndIgnoresDynamicEvents) {
    const Match::EntityRef prop = DynamicProp().EntityRef();
    const Match::EntityRef actor = Local()->Actor()->EntityRef();
    struct Case {
        int32_t index;
        bool linked;
    };
    // All three objects carry the same valid link and differ only in the index of their data: 0
    // takes the link, 1 and 4 refuse it.
    for (const Case c : {Case{1, false}, Case{4, false}, Case{0, true}}) {
        SCOPED_TRACE(c.index);
        Engine::GameObject* object = Engine::GameObject::Create("Dynamic");
        // The link has to be in place before the view is added, so that the view can find it on
        // its own object.
        object->AddComponent<Lockstep::EntityLink>()->SetEntityRef(prop.ToEntityId());
        Engine::GameObject::Create("Mesh")->SetParent(object);
        object->transform()->GetChild(0)->gameObject()->AddComponent<Engine::MeshRenderer>();
        Match::DestructibleData data;
        data.type = DESTRUCTIBLE_TYPE::DYNAMIC;
        data.index = c.index;
        DestructibleView* view = object->AddComponent<DestructibleView>(data);
        EXPECT_EQ(view->entityViewRoot.Get() != nullptr, c.linked);

        Match::EventOnDynamicDestructibleDamaged damaged;
        damaged._destructible = prop;
        Match::EventOnDynamicDestructibleDamaged::OnRaised.Invoke(damaged);
        // A view without the link has nothing to compare the event's prop with, so all three
        // events below must leave it unchanged.
        EXPECT_EQ(Flashing(*view), c.linked);
        Match::EventOnActorHidden hidden;
        hidden._actor = actor;
        hidden._destructible = prop;
        Match::EventOnActorHidden::OnRaised.Invoke(hidden);
        EXPECT_EQ(view->actorHide == actor, c.linked);
        Match::EventOnDynamicDestructibleDestroyed destroyed;
        destroyed._destructible = prop;
        destroyed._actor = actor;
        Match::EventOnDynamicDestructibleDestroyed::OnRaised.Invoke(destroyed);
        EXPECT_EQ(view->alive, !c.linked);
        Engine::Object::Destroy(object);
        // The frame completes the destruction, so that the view of one round does not hear the
        // events of the next.
        Frames(1, FrameSeconds);
    }
}

TEST_F(DestructibleViewTest, TheHidingActorsMotionDrivesTheMoveParameter) {
    Match::DynamicDestructible& prop = DynamicProp();
    DestructibleView* view = ViewOf(prop.EntityRef());
    ASSERT_NE(view, nullptr);
    Match::Actor& actor = *Local()->Actor();
    Match::EventOnActorHidden hidden;
    hidden._actor = actor.EntityRef();
    hidden._destructible = prop.EntityRef();
    // This event tells the view which actor is inside the prop; from then on it takes the motion
    // of that actor each frame.
    Match::EventOnActorHidden::OnRaised.Invoke(hidden);

    // The motion is written straight into the frame, and one engine frame lets the view carry it
    // over to the animator. Zero motion must clear the parameter again, not just leave it as it
    // was.
    actor.KCC.finalMotion = {FP::One, FP::Zero};
    Frames(1, FrameSeconds);
    EXPECT_TRUE(view->animator.Get()->GetBool(DestructibleView::MoveParameter));
    actor.KCC.finalMotion = {};
    Frames(1, FrameSeconds);
    EXPECT_FALSE(view->animator.Get()->GetBool(DestructibleView::MoveParameter));
}

TEST_F(DestructibleViewTest, OutsideGameplayTheReticlePanelFadesOutAndStaysHidden) {
    Match::DynamicDestructible& prop = DynamicProp();
    DestructibleView* view = ViewOf(prop.EntityRef());
    ASSERT_NE(view, nullptr);
    Engine::GameObject* panel = view->reticlePanel.Get();
    ASSERT_NE(panel, nullptr);
    const auto* group = panel->GetComponent<Engine::UI::FadeGroup>();
    // Precondition for the panel: the camera follows the local player, so it is that actor's
    // target that decides what is shown.
    ASSERT_EQ(camera->target.Get(), Local()->gameObject());

    // Targeted by the local player: the panel shows at once.
    Local()->Actor()->Fields.dynamicTarget =
        Match::EntityRefDynamicDestructible(prop.EntityRef()._index, prop.EntityRef()._version);
    Frames(1, FrameSeconds);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(group->alpha(), 1.0f);

    manager->gameState = Game::GAMESTATES::GAME_OVER;
    Frames(1, FrameSeconds);
    // One frame only begins the fade, which tells fading out apart from switching off at once. The
    // next 40 frames, about 0.67 s, are enough to bring it to zero.
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(40, FrameSeconds);
    EXPECT_EQ(group->alpha(), 0.0f);
    // Still targeted, but outside GAMEPLAY it never shows again.
    Frames(60, FrameSeconds);
    EXPECT_EQ(group->alpha(), 0.0f);
}

TEST_F(DestructibleViewTest, RegisteringAnInteractableAlreadyListedReplacesItsEntry) {
    Match::DynamicDestructible& prop = DynamicProp();
    DestructibleView* view = ViewOf(prop.EntityRef());
    ASSERT_NE(view, nullptr);
    // The first dynamic prop need not be stash-able in the map, and registration depends on this
    // flag, so it is forced on here.
    view->data.canStash = true;
    auto& listed = Game::GameplayUI::allInteractibles;
    // A stale registration of the same entity (a link that is gone).
    listed[prop.EntityRef()] = Engine::Handle<Lockstep::EntityLink>();
    const std::size_t before = listed.size();

    view->AddStaticInteractable();
    view->AddStaticInteractable();
    // Two registrations leave the size alone, as each one overwrites the entry under the same
    // entity reference.
    EXPECT_EQ(listed.size(), before);
    ASSERT_TRUE(listed.contains(prop.EntityRef()));
    EXPECT_EQ(listed.at(prop.EntityRef()).Get(), view->entityViewRoot.Get());

    view->RemoveStaticInteractable();
    EXPECT_FALSE(listed.contains(prop.EntityRef()));
    // With the flag off the same call must add nothing; the entry was removed just before, so one
    // found here would be new.
    view->data.canStash = false;
    view->AddStaticInteractable();
    EXPECT_FALSE(listed.contains(prop.EntityRef()));
}

}  // namespace
