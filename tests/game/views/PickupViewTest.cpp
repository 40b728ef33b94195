// The pickup views over a viewed match on the default data: each pickup's view as the entity
// views make it, the simulation's pickup, death and room events raised by hand with
// references read from the match's frame, and records edited in the frame where a case
// needs it. At the fixture's tick the map holds weapons and loot boxes, in rooms; the local
// player stands in one of them.

#include <algorithm>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/flow/assets/ClientDataAssets.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/views/PickupView.h"
#include "platform/engine/Application.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/sim/Log.h"
#include "sim/systems/data/WeaponData.h"
#include "tests/core/util/LogCapture.h"
#include "tests/framework/app/RecordingSoundEngine.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Game::GameplayUI;
using Game::PickupView;
using Match::EntityRef;
using Match::PICKUP_TYPES;
using ViewsTesting::ViewedMatch;

// Runs a started match and keeps three references the cases compare with: the local actor, a
// remote actor and the local actor's room. The list of interactable objects is static, so it is
// emptied around each test.
class PickupViewTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        // Has to come before Start(): the views list themselves as they start, and the tests read
        // those entries.
        GameplayUI::allInteractibles.clear();
        Start();
        local = Local()->Actor()->EntityRef();
        remote = Remote()->Actor()->EntityRef();
        // Slot 0 of the actor's room list; the cases take this as the room the local player stands
        // in.
        localRoom = *Local()->Actor()->Fields.rooms(0);
    }
    void TearDown() override {
        // One test installs a sink that writes to a vector on its own stack. The sink is dropped
        // first, so that nothing logged during the teardown reaches that vector.
        Lockstep::Log::SetSink(nullptr);
        ActorViewTest::TearDown();
        GameplayUI::allInteractibles.clear();
    }

    // The views of the live pickups.
    std::vector<PickupView*> Pickups() {
        // Built anew from the frame on each call, so a pickup that has left the match is missing
        // from the next result. One test relies on this to notice a collection.
        std::vector<PickupView*> views;
        for (int32_t i = 0; i < Match::KindTraits<Match::Pickup>::Capacity; ++i) {
            Match::Pickup* pickup = Frame().Entities()->Pickup(i);
            if (!pickup->_entity.Has(Match::EntityFlags::Active)) continue;
            const EntityRef ref = pickup->EntityRef();
            // A live pickup without a view object, or whose object has no PickupView, is left out
            // rather than reported.
            if (Engine::GameObject* o = Lockstep::EntityViews::ViewOf({ref._index, ref._version, static_cast<int32_t>(ref._type)}))
                if (auto* view = o->GetComponent<PickupView>()) views.push_back(view);
        }
        return views;
    }
    // The first pickup of the kind that is (or is not) in the local player's room.
    PickupView* PickupOf(PICKUP_TYPES kind, bool inLocalRoom) {
        // Compares two truth values: with `inLocalRoom` true the rooms must be equal, with false
        // they must differ. The result is null when nothing fits, so callers assert on it first.
        for (PickupView* view : Pickups())
            if (view->pickup.pickupData->type == kind && (view->pickup.room == localRoom) == inLocalRoom) return view;
        return nullptr;
    }

    // Invokes the event's static signal directly, without a match step. The handlers have run when
    // this returns, which is why the tests check right after it. The signal is not addressed to
    // one view, so a view has to filter by the references inside the event.
    template <class E>
    static void Raise(E e) {
        E::OnRaised.Invoke(e);
    }
    // Reads the pickup's data from the match record instead of the view, as the event describes
    // the simulation's side.
    void Enter(PickupView* view, const EntityRef& picker) {
        Match::EventOnPickupTriggerEnter e;
        e._picker = picker;
        e._pickup = view->OwnRef();
        e._data = view->Pickup()->Fields._pickupData;
        Raise(e);
    }
    // Takes the pickup's reference where Enter takes the view, because leaving needs no data from
    // the record.
    static void Exit(const EntityRef& pickup, const EntityRef& picker) {
        Match::EventOnPickupTriggerExit e;
        e._picker = picker;
        e._pickup = pickup;
        Raise(e);
    }
    // Fills in the target alone; the other damage fields keep their defaults.
    static void Died(const EntityRef& target) {
        Match::EventOnActorDied e;
        e._dmg.target = target;
        Raise(e);
    }
    static float Bar(PickupView* view) { return view->fill->fillAmount(); }

    EntityRef local, remote, localRoom;
};

// The gather time is picked when the local player enters the trigger, from the pickup's kind and
// the actor's weapon slots 1 and 2 at that moment.
TEST_F(PickupViewTest, AWeaponIsGatheredQuicklyOnlyWithAFreeSecondOrThirdSlot) {
    PickupView* weapon = PickupOf(PICKUP_TYPES::WEAPON, true);
    PickupView* box = PickupOf(PICKUP_TYPES::LOOTBOX, true);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(box, nullptr);
    Match::Actor& actor = *Local()->Actor();
    // The held weapon is a made-up reference (index 40, version 1), not one read from the frame;
    // what matters here is that it differs from None.
    const Match::EntityRefWeapon held(40, 1), none = Match::EntityRefWeapon::None;
    // The quick time needs a weapon pickup and at least one of the two slots empty. The last row
    // keeps both slots empty but uses a loot box, which shows that free slots alone are not
    // enough.
    const struct {
        PickupView* view;
        Match::EntityRefWeapon second, third;
        bool quick;
    } cases[] = {
        {weapon, none, none, true}, {weapon, held, none, true}, {weapon, none, held, true},
        {weapon, held, held, false}, {box, none, none, false},
    };
    for (const auto& c : cases) {
        // The rows share one actor, so both slots are written for every row and nothing carries
        // over from the row before.
        SCOPED_TRACE(testing::Message() << "quick " << c.quick << " second " << c.second._index << " third " << c.third._index);
        *actor.Fields.weapons(1) = c.second;
        *actor.Fields.weapons(2) = c.third;
        Enter(c.view, local);
        const Match::PickupData& data = *c.view->pickup.pickupData;
        EXPECT_EQ(c.view->timeToCollect, c.quick ? data.pickupTimeWhenNoWeapon : data.pickupTime);
        EXPECT_EQ(c.view->picker, local);
        // Ends this gather, so the next row starts without a picker.
        Exit(c.view->OwnRef(), local);
    }
    // The bar follows the frame time against the gather time: a quarter, then half of 1.5 s.
    *actor.Fields.weapons(1) = held;
    *actor.Fields.weapons(2) = held;
    // Pins the number the bar values below are worked out from; if the default data changes, the
    // test stops here instead of failing on a fraction.
    ASSERT_EQ(weapon->pickup.pickupData->pickupTime, [] {
        using namespace Lockstep::Literals;
        return 1.5_FP;
    }());
    // Both slots are held, so the ordinary time applies. Three frames of 0.125 s make 0.375 s, and
    // 0.375 / 1.5 = 0.25; three more make 0.75 s, and 0.75 / 1.5 = 0.5.
    Enter(weapon, local);
    Frames(3, 0.125);
    EXPECT_NEAR(Bar(weapon), 0.25f, 1e-3f);
    Frames(3, 0.125);
    EXPECT_NEAR(Bar(weapon), 0.5f, 1e-3f);
}

// The view decides once at its start whether it is shown, then follows the room events of the
// local player for its own room.
TEST_F(PickupViewTest, APickupInAnotherRoomStartsHiddenAndShowsWhileTheLocalPlayerIsInIt) {
    PickupView* near = PickupOf(PICKUP_TYPES::WEAPON, true);
    PickupView* far = PickupOf(PICKUP_TYPES::WEAPON, false);
    ASSERT_NE(near, nullptr);
    ASSERT_NE(far, nullptr);
    EXPECT_TRUE(near->gameObject()->activeSelf());
    EXPECT_FALSE(far->gameObject()->activeSelf());
    const EntityRef room = far->pickup.room;
    // The steps run in order on one view, and `shown` is the state after all steps so far. A row
    // that expects no change therefore depends on the rows before it: the three leaves after the
    // real enter must keep the pickup visible.
    const struct {
        const char* what;
        bool enter;
        EntityRef actor, room;
        bool shown;
    } steps[] = {
        {"another actor enters", true, remote, room, false},
        {"the local player enters another room", true, local, localRoom, false},
        {"the local player enters", true, local, room, true},
        {"another actor leaves", false, remote, room, true},
        {"a leave without an actor", false, EntityRef::None, room, true},
        {"the local player leaves another room", false, local, localRoom, true},
        {"the local player leaves", false, local, room, false},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.enter) {
            Match::EventOnRoomEnter e;
            e._actor = s.actor;
            e._room = s.room;
            Raise(e);
        } else {
            Match::EventOnRoomExit e;
            e._actor = s.actor;
            e._room = s.room;
            Raise(e);
        }
        // The view hears events while its object is inactive; otherwise the third step could not
        // bring it back.
        EXPECT_EQ(far->gameObject()->activeSelf(), s.shown);
    }
}

// The start looks through the players listed in the pickup's room. A reference that leads to no
// actor must not end that search.
TEST_F(PickupViewTest, AStartSkipsARoomSlotWithoutAnActorWithAnErrorAndStillFindsTheLocalPlayer) {
    PickupView* far = PickupOf(PICKUP_TYPES::WEAPON, false);
    ASSERT_NE(far, nullptr);
    // The room record is edited in the frame before the second view starts. Slot 0 gets a
    // reference to the last actor index with version 77, which resolves to no actor, and slot 1
    // gets the local player.
    Match::Room& room = *Frame().GetRoom(Match::EntityRefRoom(far->pickup.room));
    *room.Fields.players(0) = EntityRef{Match::KindTraits<Match::Actor>::Capacity - 1, 77, Match::EntityTypes::Actor};
    *room.Fields.players(1) = local;
    std::vector<std::string> errors;
    // Keeps errors only, so other log lines do not disturb the count below. TearDown removes the
    // sink.
    Lockstep::Log::SetSink([&errors](Lockstep::LogLevel level, std::string_view message) {
        if (level == Lockstep::LogLevel::Error) errors.emplace_back(message);
    });
    // A second view of that pickup, started on the next frame.
    Engine::GameObject* object = Engine::GameObject::Create("Again");
    const EntityRef ref = far->OwnRef();
    // The link gets its entity before the view is added, as the view finds its pickup through it
    // when it starts.
    object->AddComponent<Lockstep::EntityLink>()->SetEntityRef({ref._index, ref._version, static_cast<int32_t>(ref._type)});
    auto* again = object->AddComponent<PickupView>();
    Frames(1, 0.02);
    ASSERT_TRUE(again->started());
    // This pickup lies outside the local player's original room, so an active object proves that
    // the search went past slot 0 and found the player in slot 1.
    EXPECT_TRUE(object->activeSelf());
    // One error for the one broken slot; just the beginning of the message is fixed.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with(PickupView::StartFailure)) << errors[0];
}

// A gather belongs to one pair of pickup and local actor. The test first raises events that differ
// in one of the two, then those that match both.
TEST_F(PickupViewTest, TheLocalPlayerLeavingTheTriggerOrDyingCancelsTheBar) {
    PickupView* weapon = PickupOf(PICKUP_TYPES::WEAPON, true);
    PickupView* other = PickupOf(PICKUP_TYPES::LOOTBOX, true);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(other, nullptr);
    Enter(weapon, remote);
    EXPECT_EQ(weapon->picker, EntityRef::None) << "another actor's gather shows no bar";

    Enter(weapon, local);
    Frames(2, 0.05);
    // Kept as a reference point instead of a fixed fraction, because the gather time here depends
    // on the weapon slots the match left.
    const float gathered = Bar(weapon);
    EXPECT_GT(gathered, 0.0f);
    // Three near misses: the right pickup with the wrong actor, the wrong pickup with the right
    // actor, and the death of another actor.
    Exit(weapon->OwnRef(), remote);
    Exit(other->OwnRef(), local);
    Died(remote);
    EXPECT_EQ(weapon->picker, local) << "another actor leaving or dying, or another pickup, changes nothing";
    Frames(1, 0.05);
    // A larger value shows the gather is still running; an unchanged picker alone would also fit a
    // frozen bar.
    EXPECT_GT(Bar(weapon), gathered);

    Exit(weapon->OwnRef(), local);
    EXPECT_EQ(weapon->picker, EntityRef::None);
    EXPECT_EQ(Bar(weapon), 0.0f);
    Frames(2, 0.05);
    EXPECT_EQ(Bar(weapon), 0.0f) << "the remote actor still on it fills nothing";

    // A fresh gather after the cancel, so the death is tested on a bar that is filling again.
    Enter(weapon, local);
    Frames(2, 0.05);
    Died(local);
    EXPECT_EQ(weapon->picker, EntityRef::None);
    EXPECT_EQ(Bar(weapon), 0.0f);
}

TEST_F(PickupViewTest, ButtonsShowTheChestIconForALootBoxTheWeaponsIconForAWeaponAndNothingOtherwise) {
    auto* chest = Engine::AssetObject::Create<Engine::Texture2D>(8, 8);
    // Registered under the path the view loads from, before any picture is asked for.
    Engine::Resources::Register(PickupView::ChestIconPath, chest);
    PickupView* weapon = PickupOf(PICKUP_TYPES::WEAPON, true);
    PickupView* box = PickupOf(PICKUP_TYPES::LOOTBOX, true);
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(box, nullptr);
    const auto* given = weapon->pickup.pickupData->As<Match::PickupDataWeapon>();
    ASSERT_NE(given, nullptr);
    auto* icon = Engine::AssetObject::Create<Engine::Texture2D>(4, 4);
    // The icon is set on the engine-side asset of the weapon's data, so the view has to go from
    // pickup data to weapon data to that asset to find it.
    Game::WeaponDataAssetExts::GetEngineAsset(given->weapon.Instance(Frame().Assets()))->Icon = Engine::MakeHandle(icon);

    // Every weapon and loot box is an interactable object while its view lives.
    int interactables = 0;
    for (PickupView* view : Pickups()) {
        ++interactables;
        // The entry refers to the view's root, not to the PickupView component.
        EXPECT_EQ(GameplayUI::allInteractibles.at(view->OwnRef()).Get(), view->_entityViewRoot.Get());
    }
    // (Dynamic props that hide actors are listed too; count the pickups only.)
    const auto pickupEntries = std::count_if(GameplayUI::allInteractibles.begin(), GameplayUI::allInteractibles.end(),
                                             [](const auto& entry) { return entry.first._type == Match::EntityTypes::Pickup; });
    // The loop proved that each view has its entry; equal counts prove there are no further pickup
    // entries.
    EXPECT_EQ(static_cast<int>(pickupEntries), interactables);

    // A stashable prop has a view without a picture.
    Engine::GameObject* prop = Engine::GameObject::Create("Prop");
    // A made-up reference that needs no entity in the match, as the entry below gives it an object
    // to stand for it.
    const EntityRef stash{3, 1, Match::EntityTypes::DynamicDestructible};
    GameplayUI::allInteractibles[stash] = Engine::MakeHandle(prop->AddComponent<Lockstep::EntityLink>());
    display->ShowInteractableObjects({box->OwnRef(), weapon->OwnRef(), stash});
    const struct {
        EntityRef ref;
        const Engine::Texture2D* picture;
    } cases[] = {{box->OwnRef(), chest}, {weapon->OwnRef(), icon}, {stash, nullptr}};
    ASSERT_EQ(display->interactiblesUI.size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ref._index);
        // Buttons are looked up by entity, so the test does not depend on their order. An entry
        // pairs the button's handle with the entity it stands for.
        const auto found = std::find_if(display->interactiblesUI.begin(), display->interactiblesUI.end(),
                                        [&c](const auto& entry) { return entry.second == c.ref; });
        ASSERT_NE(found, display->interactiblesUI.end());
        Game::InteractibleObject* button = found->first.Get();
        EXPECT_EQ(button->img->sprite(), c.picture);
        // The border goes with the picture: on for the chest and the weapon, off for the prop.
        EXPECT_EQ(button->border->activeSelf(), c.picture != nullptr);
    }

    // The other kinds have no picture.
    for (const char* kind : {"Coin_BigPickup", "AmmoLightPickup", "HPPickup", "Token_BigPickup"}) {
        SCOPED_TRACE(kind);
        // Swaps the data held by the view and leaves the match's record alone, so one loot box
        // view can stand in for all four kinds.
        box->pickup.pickupData = db->Find<Match::PickupData>(kind);
        ASSERT_NE(box->pickup.pickupData, nullptr);
        EXPECT_EQ(box->GetSprite(), nullptr);
    }
}

// The sound and the removal from the interactable list do not depend on quality; the effect is
// dropped at tier 0.
TEST_F(PickupViewTest, ACollectionPlaysItsSoundAlwaysAndItsEffectAboveTheLowestQuality) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
    auto* quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    auto sounds = SoundTesting::RecordingSoundEngine::Register({"PickupTestCollect"});
    const std::vector<PickupView*> views = Pickups();
    const struct {
        int32_t tier;
        bool effect;
    } cases[] = {{0, false}, {1, true}, {2, true}};
    // Each tier collects a different pickup, because a collection takes the pickup off the list
    // and the test checks that entry.
    ASSERT_GE(views.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].tier);
        quality->ApplyQuality(cases[i].tier);
        PickupView* view = views[i];
        view->FXOnPickup = "PickupTestFX";
        view->SoundFXOnPickup = "PickupTestCollect";
        sounds->plays.clear();
        // A new capture for each tier, so the effect line of an earlier one is not counted again.
        // The request for an effect is recognised by the pool's complaint about the unknown name.
        UtilTest::LogCapture log;
        view->OnPickupCollected();
        const bool played = std::any_of(log.lines.begin(), log.lines.end(), [](const auto& line) {
            return line.text == "FX PickupTestFX does not exists";  // the test scene's pool knows no effect
        });
        EXPECT_EQ(played, cases[i].effect);
        ASSERT_EQ(sounds->plays.size(), 1u);
        EXPECT_EQ(sounds->plays[0].soundId, "PickupTestCollect");
        EXPECT_TRUE(sounds->plays[0].atPosition);
        // The distance must be exactly zero: the sound is played at the view's own position.
        EXPECT_EQ(Engine::Vector3::Distance(sounds->plays[0].pos, view->transform()->position()), 0.0f);
        EXPECT_FALSE(GameplayUI::allInteractibles.contains(view->OwnRef())) << "a collected pickup has no button";
    }
}

// Here nothing calls OnPickupCollected directly; the match removes the pickup, and the view must
// play its sound as it goes.
TEST_F(PickupViewTest, APickupGoneFromTheMatchPlaysItsCollectionWhenItsViewGoes) {
    auto sounds = SoundTesting::RecordingSoundEngine::Register({"PickupTestGone"});
    const std::vector<PickupView*> views = Pickups();
    // Every view gets the sound, as it is not known beforehand which pickup a bot will take.
    for (PickupView* view : views) view->SoundFXOnPickup = "PickupTestGone";
    const std::size_t before = views.size();
    // Stops at the first tick with fewer pickups. The limit is the fixture's tick 90 plus 60
    // seconds' worth of ticks, so a match without a collection ends in the assertion below.
    match->RunUntil(90 + 60 * ViewedMatch::TicksPerSecond, [&] { return Pickups().size() < before; });
    ASSERT_LT(Pickups().size(), before) << "the bots collect something within a minute";
    Frames(1, 0.02);
    // One sound for each missing view: with 20 views before and 19 now, one play is expected.
    EXPECT_EQ(sounds->plays.size(), before - Pickups().size());
}

// Listing the same pickup again must neither fail nor add a second entry.
TEST_F(PickupViewTest, RegisteringAPickupAlreadyListedReplacesItsEntry) {
    PickupView* weapon = PickupOf(PICKUP_TYPES::WEAPON, true);
    ASSERT_NE(weapon, nullptr);
    Engine::GameObject* stale = Engine::GameObject::Create("Stale");
    GameplayUI::allInteractibles[weapon->OwnRef()] = Engine::MakeHandle(stale->AddComponent<Lockstep::EntityLink>());
    // Taken after the stale entry was written, so the comparison covers AddPickupInteractable
    // alone.
    const std::size_t listed = GameplayUI::allInteractibles.size();
    weapon->AddPickupInteractable();
    EXPECT_EQ(GameplayUI::allInteractibles.size(), listed);
    EXPECT_EQ(GameplayUI::allInteractibles.at(weapon->OwnRef()).Get(), weapon->_entityViewRoot.Get());
}

}  // namespace
