// The actor view on a headless match: local and remote starts, the room and bush rules of
// visibility and the useVisibility switch, weapon views shared by weapon data, the
// target-lock panel's show and fade rules, the 28 subscriptions, and the handlers' own-event
// and local-view tests with the trigger a model lacks.

#include "game/views/ActorView.h"

#include <gtest/gtest.h>

#include "game/flow/hud/MovingReticle.h"
#include "platform/engine/RectLayout.h"

#include "framework/app/AppVersion.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/hud/Lifebar.h"
#include "game/views/WeaponView.h"
#include "platform/engine/Collider.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "sim/systems/data/ActorData.h"
#include "tests/core/util/LogCapture.h"
#include "tests/game/views/ActorViewFixture.h"

using Game::ActorView;
using ViewsTesting::ActorViewTest;

// Starts a seeded headless match, edits actor fields or raises simulation events by hand, and
// checks the state of the views and what the local view writes to the shared display. Event
// handlers are checked right after Invoke, while rules evaluated per frame, such as the bush and
// target-lock ones, are checked after Frames has run. Several tests pair the local view with a
// remote one, because much of the behaviour differs between the two. The last test rebuilds the
// whole fixture inside its loop, since a view chooses its arrow's target when it starts.
TEST_F(ActorViewTest, LocalAndRemoteViewsStartWithTheirModelWeaponsAndSpawnAnnouncement) {
    int spawned = 0;
    // Added before Start, because the views spawn while the match runs its first ticks. It refers
    // to a local counter, so it is removed again further down.
    auto handler = ActorView::onActorViewSpawned().Add([&](ActorView&) { ++spawned; });
    // Pictures no view would show: every slot the local view sets replaces them.
    auto* untouched = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    for (auto& slot : display->inventory) slot.munitionIcon.Get()->SetSprite(untouched);
    display->ammoText.Get()->SetText("-");
    // The index -1 matches none of the slots 0 to 2, so an outline that is lit later was lit by
    // the local view.
    display->SwitchWeaponVisual(-1);
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    ASSERT_NE(local, nullptr);
    ASSERT_NE(remote, nullptr);
    const auto views = Views();
    EXPECT_EQ(spawned, static_cast<int>(views.size()));
    ActorView::onActorViewSpawned().Remove(handler);
    EXPECT_EQ(ActorView::localPlayerActor(), local->Actor());
    EXPECT_EQ(camera->target.Get(), local->gameObject());  // the camera follows the local view
    EXPECT_EQ(local->nickname, "Human 1");
    EXPECT_FALSE(local->characterContainer->GetComponent<Engine::Collider>()->enabled());
    EXPECT_TRUE(remote->characterContainer->GetComponent<Engine::Collider>()->enabled());
    for (ActorView* view : views) {
        EXPECT_TRUE(view->started());
        // Remote views hold the full number of subscriptions too: the handlers meant for the local
        // player test for that when they are called, not when they subscribe.
        EXPECT_EQ(view->Subscriptions(), ActorView::SubscriptionCount);
        const Match::Actor* actor = view->Actor();
        if (actor->Fields.actorType == Match::ACTOR_TYPE::INMATE) {
            ASSERT_NE(view->animator.Get(), nullptr);
            EXPECT_NE(view->characterMesh.Get(), nullptr);
            EXPECT_EQ(view->paramsHashes.count("Shoot"), 1u);
        }
        ASSERT_NE(view->weaponView(), nullptr);
        // Weapon views are keyed by the identifier of their weapon data, which is why two weapons
        // of one kind end up with one view.
        EXPECT_EQ(view->weaponViews.count(view->weaponView()->GetWeaponData()->Guid()), 1u);
    }
    // The local view told the display of its bars, slots and ammunition.
    EXPECT_GT(display->lifebar.Get()->currentValue, 0) << "the life bar shows the local actor's health";
    EXPECT_GE(display->shieldBar.Get()->currentValue, 0);
    for (const auto& slot : display->inventory) EXPECT_NE(slot.munitionIcon.Get()->sprite(), untouched);
    // A weapon with unlimited ammunition may show its own sign instead of a number, so either a
    // replaced text or that sign passes.
    EXPECT_TRUE(display->ammoText.Get()->text() != "-" || display->unlimitedAmmoGO.Get()->activeSelf());
    const int current = local->Actor()->Fields.currentWeaponIndex;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(display->inventory[static_cast<std::size_t>(i)].outline.Get()->activeSelf(), i == current);
}

TEST_F(ActorViewTest, TheRoomRuleHidesOnlyRemoteActorsAndTheSwitchOffShowsEveryone) {
    Start();
    // Counted so that the loop cannot pass with every actor visible, in which case the check on
    // hidden models would not have run at all.
    int hidden = 0;
    for (ActorView* view : Views()) {
        EXPECT_EQ(view->visible, view->roomLogicVisibility || !Game::Options::Instance()->useVisibility);
        if (view->isLocal) {
            EXPECT_TRUE(view->visible);
        }
        if (!view->visible) {
            ++hidden;
            EXPECT_FALSE(view->characterContainer->activeSelf());
        }
    }
    EXPECT_GT(hidden, 0);

    ActorView* remote = Remote();
    // All three flags must be true for the actor to show; true means that this rule lets him be
    // seen, for hide and bush as well. Cases two to four drop one flag each. The last drops all
    // three, but with useVisibility off he still shows.
    const struct {
        bool room, hide, bush, useVisibility, visible;
    } cases[] = {
        {true, true, true, true, true},     {false, true, true, true, false}, {true, false, true, true, false},
        {true, true, false, true, false},   {false, false, false, false, true},
    };
    for (const auto& c : cases) {
        Game::Options::Instance()->useVisibility = c.useVisibility;
        remote->roomLogicVisibility = c.room;
        remote->hideLogicVisibility = c.hide;
        remote->bushLogicVisibility = c.bush;
        // Called directly, without running a frame, so that the flags set here are the ones used.
        remote->SwitchVisibility();
        EXPECT_EQ(remote->visible, c.visible);
        EXPECT_EQ(remote->characterContainer->activeSelf(), c.visible);
        EXPECT_EQ(remote->weaponView()->toHide.front()->activeSelf(), c.visible);
    }
}

TEST_F(ActorViewTest, TheBushRuleShowsAnActorWithinTheInclusiveDistanceToALocalPlayerInABush) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    // The room rule is set to let him through, which leaves the bush rule to decide the result.
    remote->roomLogicVisibility = true;
    remote->isInABush = true;
    Match::Actor* me = local->Actor();
    Match::Actor* other = remote->Actor();
    // The distance comes from the data of the actor being looked at, not from the local player's.
    const Lockstep::FP reach = other->Fields.actorData(Frame())->distanceOfViewInBush;
    other->Fields.visibleInBush = Lockstep::FP::Zero;
    other->Transform2D.Position = me->Transform2D.Position + Lockstep::FPVector2(reach, Lockstep::FP::Zero);
    // The offset is in raw fixed-point units: 0 puts the other actor exactly at the limit, where
    // he still shows, and 256 puts him 1/256 of a unit beyond it, where he is hidden. At the same
    // limit he is hidden too when the local player is not in a bush.
    const struct {
        bool localInBush;
        int64_t extraRaw;
        bool visible;
    } cases[] = {{true, 0, true}, {true, 1 << 8, false}, {false, 0, false}};
    for (const auto& c : cases) {
        me->Fields.hideInBush = c.localInBush;
        other->Transform2D.Position =
            me->Transform2D.Position + Lockstep::FPVector2(reach + Lockstep::FP::FromRaw(c.extraRaw), Lockstep::FP::Zero);
        // The bush flag is worked out by the view's own update, so a frame has to pass before it
        // is read.
        Frames(1, 0.016);
        EXPECT_EQ(remote->bushLogicVisibility, c.visible) << c.localInBush << " " << c.extraRaw;
        EXPECT_EQ(remote->visible, c.visible);
    }
    // The local player is still out of the bush after the last case, so this field alone brings
    // the actor back into view.
    other->Fields.visibleInBush = Lockstep::FP::One;
    Frames(1, 0.016);
    EXPECT_TRUE(remote->visible);
}

TEST_F(ActorViewTest, WeaponsOfOneDataShareOneViewAndSwitchingBackReusesIt) {
    Start();
    ActorView* local = Local();
    Game::WeaponView* first = local->weaponView();
    const std::size_t views = local->weaponViews.size();
    local->WeaponInventoryModified(true);
    local->WeaponInventoryModified(true);
    EXPECT_EQ(local->weaponViews.size(), views);
    // Each call plays the swap even though the weapons are the same, while the number of views
    // stays put. The total of 2 also means that the start played none.
    EXPECT_EQ(local->animator->TriggerCount("WeaponSwap"), 2);

    // Another slot holding a weapon of the same data: still one view, and back again.
    Match::Actor* me = local->Actor();
    const int32_t slot = me->Fields.currentWeaponIndex;
    // Takes the next slot and wraps at the end, so it always differs from the current one: with
    // three slots, slot 2 is followed by slot 0.
    const int32_t other = (slot + 1) % Match::ActorFields::weaponsSize;
    *me->Fields.weapons(other) = *me->Fields.weapons(slot);
    // The index changes before the call, because WeaponSwitched reads the actor's current weapon
    // to find the view.
    me->Fields.currentWeaponIndex = other;
    local->WeaponSwitched();
    EXPECT_EQ(local->weaponView(), first);
    me->Fields.currentWeaponIndex = slot;
    local->WeaponSwitched();
    EXPECT_EQ(local->weaponView(), first);
    EXPECT_EQ(local->weaponViews.size(), views);
}

TEST_F(ActorViewTest, TheTargetLockPanelShowsForTheLocalTargetAndFadesOnceWhenThatStops) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    camera->target = Engine::Handle<Engine::GameObject>(local->gameObject());
    for (ActorView* view : Views()) EXPECT_FALSE(view->LocalActorGetActorTarget());  // no target yet

    Match::Actor* me = local->Actor();
    const Match::EntityRef target = remote->Actor()->EntityRef();
    me->Fields.actorTarget = Match::EntityRefActor(target);
    // Reloading and an empty weapon are ruled out first, so that the target decides; reloading is
    // switched on again below to close the panel.
    local->isReloading = false;
    local->weaponView()->noAmmoAnymore = false;
    Frames(1, 0.016);
    EXPECT_TRUE(remote->LocalActorGetActorTarget());
    // The panel opens at full strength within a single frame; closing is the part that fades.
    EXPECT_EQ(remote->reticleAlpha(), 1.0f);
    EXPECT_EQ(remote->reticleLocks(), 1);
    // The panel's reticle plays its lock: the arrows show, coming in from their start size.
    Game::MovingReticle* lockReticle = remote->reticlePanel.Get()->GetComponentInChildren<Game::MovingReticle>(true);
    ASSERT_NE(lockReticle, nullptr);
    Engine::RectLayout* arrows = lockReticle->lockArrows.Get();
    ASSERT_NE(arrows, nullptr);
    EXPECT_TRUE(arrows->gameObject()->activeSelf());
    // After one short frame the arrows must be between their start size and 100, so the animation
    // is seen under way, neither waiting nor finished.
    EXPECT_LT(arrows->sizeDelta().x, lockReticle->startSizeDeltaLockAnim.x);
    EXPECT_GT(arrows->sizeDelta().x, 100.0f);
    Frames(1, 0.016);
    EXPECT_EQ(remote->reticleLocks(), 1);  // already shown

    local->isReloading = true;
    // One step of 0.125 seconds must leave the fade begun. With the single step and the four that
    // follow, 0.75 seconds have passed when the alpha is expected to be exactly 0.
    Frames(1, 0.125);
    EXPECT_LT(remote->reticleAlpha(), 1.0f);
    EXPECT_EQ(remote->reticleUnlocks(), 1);
    const float atUnlock = arrows->sizeDelta().x;
    Frames(1, 0.125);
    EXPECT_GT(arrows->sizeDelta().x, atUnlock) << "the unlock widens the arrows";
    // The condition for closing still holds in this frame, so a second unlock would be counted
    // here if the view did not know that it is already fading.
    EXPECT_EQ(remote->reticleUnlocks(), 1);  // a fading panel is not faded again
    Frames(4, 0.125);
    EXPECT_EQ(remote->reticleAlpha(), 0.0f);

    // Outside GAMEPLAY an open panel only fades.
    local->isReloading = false;
    // Opens the panel again, since the GAMEPLAY check below needs an open panel to fade.
    Frames(1, 0.016);
    EXPECT_EQ(remote->reticleAlpha(), 1.0f);
    manager->gameState = Game::GAMESTATES::MENU;
    // A button the panel would drop as stale on any update of the interactables.
    auto& buttons = Game::HUDManager::Instance()->gameplay.interactiblesUI;
    // The entry has neither an object nor an entity, so it survives only if the update of the
    // interactables is skipped.
    buttons.emplace_back(Engine::Handle<Game::InteractibleObject>(), Match::EntityRef::None);
    Frames(1, 0.125);
    EXPECT_LT(remote->reticleAlpha(), 1.0f);
    EXPECT_EQ(buttons.size(), 1u) << "outside GAMEPLAY the local view does not update the interactables";
    buttons.clear();
}

TEST_F(ActorViewTest, HandlersActOnTheirOwnActorsEventsAndTheLocalOnesOnlyInTheLocalView) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    const Match::EntityRef mine = local->Actor()->EntityRef();
    const Match::EntityRef theirs = remote->Actor()->EntityRef();

    Match::EventOnWeaponStartReload reload;
    // The remote actor's event comes first, while neither view is reloading, so a handler that
    // skipped the test for its own actor would show up on the local view.
    reload._actor = theirs;
    reload._reloadTime = Lockstep::FP::FromInt(2);
    Match::EventOnWeaponStartReload::OnRaised.Invoke(reload);
    EXPECT_FALSE(local->isReloading);
    EXPECT_FALSE(remote->isReloading);  // remote: not local
    // The same event is raised again with just the actor changed, so that is what makes the local
    // view react.
    reload._actor = mine;
    Match::EventOnWeaponStartReload::OnRaised.Invoke(reload);
    EXPECT_TRUE(local->isReloading);
    Game::GameplayUI& panel = Game::HUDManager::Instance()->gameplay;
    ASSERT_NE(panel.shootButton()->reloadTween, nullptr);
    // The 2 seconds put into the event as fixed-point come back as the length of the button's
    // animation.
    EXPECT_EQ(panel.shootButton()->reloadTween->Duration(), 2.0f) << "the shoot button shows the reload's time";
    EXPECT_FALSE(panel.shootButtonHandler()->interactable);
    EXPECT_EQ(local->animator->TriggerCount("Reload"), 1);
    EXPECT_FALSE(local->CanActorShoot());

    Match::EventOnWeaponReloaded reloaded;
    reloaded._actor = mine;
    // The event takes a copy of the weapon in the actor's current slot.
    reloaded._weapon = *local->Actor()->Fields.weapons(local->Actor()->Fields.currentWeaponIndex);
    Match::EventOnWeaponReloaded::OnRaised.Invoke(reloaded);
    EXPECT_FALSE(local->isReloading);
    EXPECT_TRUE(panel.shootButtonHandler()->interactable);
    EXPECT_FALSE(panel.shootButton()->lockImage.Get()->activeSelf()) << "the reload display ended";

    // The shared throttle of "No ammo!" and "Reloading..".
    Match::EventOnAmmunitionEmpty empty;
    empty._actor = mine;
    Match::EventOnShotDuringReload during;
    during._actor = mine;
    // Three seconds let an earlier message run out. Then "No ammo!" shows at 0, the reload message
    // at 1.0 and the empty one at 1.9 are dropped, and the one at 2.15 shows. The pause is thus
    // longer than 1.9 seconds and over by 2.15, and dropped messages do not prolong it.
    Frames(1, 3.0);
    Match::EventOnAmmunitionEmpty::OnRaised.Invoke(empty);
    Frames(1, 1.0);
    Match::EventOnShotDuringReload::OnRaised.Invoke(during);
    Frames(1, 0.9);
    Match::EventOnAmmunitionEmpty::OnRaised.Invoke(empty);
    Frames(1, 0.25);
    Match::EventOnAmmunitionEmpty::OnRaised.Invoke(empty);
    Match::EventOnAmmunitionLow low;
    low._actor = mine;
    // Raised at the same moment as the second "No ammo!" and still shown, so this message does not
    // share the pause.
    Match::EventOnAmmunitionLow::OnRaised.Invoke(low);
    EXPECT_EQ(banners, (std::vector<std::string>{"No ammo!", "No ammo!", "Ammo low!"}));
}

TEST_F(ActorViewTest, ATriggerTheModelLacksIsSkippedWithOneErrorLog) {
    Start();
    ActorView* local = Local();
    // The view looks up a trigger here before it plays it, so removing the entry makes the model
    // appear to lack it.
    local->paramsHashes.erase("Reload");
    UtilTest::LogCapture log;
    Match::EventOnWeaponStartReload reload;
    reload._actor = local->Actor()->EntityRef();
    Match::EventOnWeaponStartReload::OnRaised.Invoke(reload);
    // The second event meets the same missing trigger, so a view that did not remember its report
    // would log it twice.
    Match::EventOnWeaponStartReload::OnRaised.Invoke(reload);
    // A missing trigger costs the animation alone; the rest of the handler still runs.
    EXPECT_TRUE(local->isReloading);
    int reports = 0;
    // Each matching line adds 1, since the comparison yields a bool.
    for (const auto& line : log.lines) reports += line.text.find("has no trigger Reload") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(ActorViewTest, DestroyingAViewRemovesAllItsCallbacks) {
    Start();
    ActorView* remote = Remote();
    // Other views listen to these events as well, so the counts are taken beforehand and must fall
    // by exactly one, not to zero.
    const size_t fired = Match::EventOnWeaponFired::OnRaised.Count();
    const size_t won = Match::EventOnActorWin::OnRaised.Count();
    const size_t inventory = Match::EventOnWeaponInventoryModified::OnRaised.Count();
    Engine::Object::Destroy(remote->gameObject());
    // Destruction takes effect with the frame, so one has to run before the callbacks are counted
    // again.
    Frames(1, 0.016);
    EXPECT_EQ(Match::EventOnWeaponFired::OnRaised.Count(), fired - 1);
    EXPECT_EQ(Match::EventOnActorWin::OnRaised.Count(), won - 1);
    EXPECT_EQ(Match::EventOnWeaponInventoryModified::OnRaised.Count(), inventory - 1);
}

TEST_F(ActorViewTest, ACopTakesOneOfItsActorDatasModelsAtEachSetUp) {
    Start();
    ActorView* view = Remote();
    Match::Actor* actor = view->Actor();
    const Match::ActorData* data = actor->Fields.actorData(Frame());
    // The lookup gives a const asset that belongs to the actor data, not to this view. It is
    // changed in place, which is why its model list is emptied again at the end.
    auto* asset = const_cast<Game::ActorDataAsset*>(Game::ActorDataAssetExts::GetEngineAsset(data));
    ASSERT_NE(asset, nullptr);
    // The two names make it possible to tell from the created model which entry was taken.
    asset->characterModels = {Engine::Handle<Engine::GameObject>(Game::ViewTemplates::MakeCharacterModel("CopA")),
                              Engine::Handle<Engine::GameObject>(Game::ViewTemplates::MakeCharacterModel("CopB"))};
    actor->Fields.actorType = Match::ACTOR_TYPE::COP;
    // The choice may differ from one round to the next, so either name is accepted. Repeating the
    // set-up also checks that the model, its parent and its animator are right when a character
    // already exists.
    for (int i = 0; i < 8; ++i) {
        view->SetUpCharacter();
        ASSERT_NE(view->characterGO.Get(), nullptr);
        const std::string& name = view->characterGO->name();
        EXPECT_TRUE(name == "CopA" || name == "CopB") << name;
        EXPECT_EQ(view->characterGO->transform()->parent(), view->characterContainer->transform());
        EXPECT_NE(view->animator.Get(), nullptr);
    }
    asset->characterModels.clear();
}

// The local view's arrow: the tutorial match points it at the level's first loot box and
// shows the chopper arrow; any other match points it at the level's escape panel.
TEST_F(ActorViewTest, TheLocalArrowTargetIsTheFirstLootBoxInTheTutorialAndTheEscapePanelOtherwise) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "tutorial" : "other match");
        // The test framework has already run SetUp once, so each pass tears down first and builds
        // afresh. The second pass leaves a fixture standing for the framework's own TearDown.
        TearDown();
        SetUp();
        // The switches and the level come before Start, because the view chooses its arrow's
        // target as it starts.
        Framework::AppVersion::SetEnvironment("DEV");
        Game::Options::Instance()->forceFTUE = tutorial;
        auto* level = Engine::GameObject::Create("Level")->AddComponent<Game::LevelManagerLockstep>();
        Engine::GameObject* lootBox = Engine::GameObject::Create("FirstLootBox");
        Engine::GameObject* panel = Engine::GameObject::Create("ExitInfo");
        level->firstLootBoxToCatch = Engine::Handle<Engine::GameObject>(lootBox);
        level->exitInfo = Engine::Handle<Engine::GameObject>(panel);
        Start();
        ActorView* local = Local();
        ASSERT_NE(local, nullptr);
        EXPECT_EQ(local->FTUEArrowTarget.Get(), tutorial ? lootBox : panel);
        // The helicopter arrow is checked for an inmate only; the target above is expected on
        // either side.
        if (local->Actor()->Fields.actorType == Match::ACTOR_TYPE::INMATE) {
            ASSERT_NE(local->arrowChopper.Get(), nullptr);
            EXPECT_EQ(local->arrowChopper->activeSelf(), tutorial);
        }
        // The base TearDown does not restore these two, so they are put back here for the next
        // pass and for later tests.
        Game::Options::Instance()->forceFTUE = false;
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
    }
}
