// The actor view's fight feedback on a headless match: rolls and the local roll button's
// lock, heal and shield packs (gauges, counts, bars, the remote armour icon), hits (the hit
// view's bar, damage numbers on the shooter's device only, impact effects, the red flash, the
// local player's lost health), deaths by quality tier, the bounty marker, kills and their
// statistics, the kill counters and the revenge; and the floating bar over remote actors.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/diagnostics/quality/QualitySettingsManager.h"
#include "game/common/Options.h"
#include "game/flow/hud/DmgNumbers.h"
#include "game/flow/hud/Lifebar.h"
#include "game/progression/UserData.h"
#include "game/views/ActorView.h"
#include "game/views/TintModifier.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Haptics.h"
#include "platform/engine/ui/RichText.h"
#include "sim/systems/data/ActorData.h"
#include "sim/systems/data/PickupData.h"
#include "tests/core/util/LogCapture.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using namespace Lockstep::Literals;
using Game::ActorView;
using Game::UserData;

// Raises the simulation's combat events by hand, through their static OnRaised hooks, and checks
// what the actor views, the local player's display and the end-of-game statistics make of them. A
// test calls Start() before it looks up a view, writes the state the view should read (hit points,
// shield, actor type, nickname) into the actor, then raises the event with Damage, Raise or
// RaiseHit. Checks that need time to pass run Frames first. The statistics and the options outlive
// a single test, so set-up and tear-down put them back to known values.
class ActorViewCombatTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        // Static statistics would carry over from whichever test ran before. The counter checks
        // compare absolute values, so they need this zero start.
        UserData::EOGinfo = {};
    }
    void TearDown() override {
        UserData::EOGinfo = {};
        // The death test switches blood off on the shared options instance. Restoring it here,
        // rather than at the end of that test, also covers an early exit through a failed
        // assertion.
        Game::Options::Instance()->displayBlood = true;
        ActorViewTest::TearDown();
    }

    // The views of the other inmates (bots in this match), at least `count` of them.
    std::vector<ActorView*> Others(std::size_t count) {
        // The order of Views() is kept, so a test can give fixed roles to the indices. Cops are
        // filtered out by their current type, which is why tests that need a cop change an actor's
        // type after this call.
        std::vector<ActorView*> others;
        for (ActorView* view : Views())
            if (!view->isLocal && view->Actor()->Fields.actorType == Match::ACTOR_TYPE::INMATE) others.push_back(view);
        EXPECT_GE(others.size(), count);
        return others;
    }
    static Match::EntityRef Ref(ActorView* view) { return view->Actor()->EntityRef(); }
    // Fills in just the two parties of the hit; all other fields keep their defaults, so a test
    // must not rely on them.
    static Match::HitEffectParams Hit(ActorView* target, ActorView* shooter) {
        Match::HitEffectParams hit;
        hit.target = Ref(target);
        hit.shooter = Ref(shooter);
        return hit;
    }
    // The value travels with the event and is not taken off the target here. A test that checks a
    // bar or a shield sets Stats itself beforehand.
    static void Damage(ActorView* target, ActorView* shooter, Lockstep::FP value, bool onShield, bool onLife,
                       bool isCrit) {
        Match::EventOnActorDamaged e;
        e._dmg = Hit(target, shooter);
        e._value = value;
        e._onShield = onShield;
        e._onLife = onLife;
        e._isCrit = isCrit;
        Match::EventOnActorDamaged::OnRaised.Invoke(e);
    }
    // For events that name a single actor in _actor. Those that carry a target and a shooter in
    // _dmg go through RaiseHit instead.
    template <class E>
    static void Raise(ActorView* view) {
        E e;
        e._actor = Ref(view);
        E::OnRaised.Invoke(e);
    }
    template <class E>
    static void RaiseHit(ActorView* target, ActorView* shooter) {
        E e;
        e._dmg = Hit(target, shooter);
        E::OnRaised.Invoke(e);
    }
    // The effects played while the log was captured: the test scene's effects pool knows no
    // effect, so each play names itself in one error line.
    static std::vector<std::string> Effects(const UtilTest::LogCapture& log) {
        // The name is what remains between the two fixed parts. "FX FxHeal does not exists" has 25
        // characters, less 3 in front and 16 behind, which leaves the 6 of "FxHeal". The wording
        // must match the pool's error line exactly, or the list comes back empty.
        static const std::string prefix = "FX ", suffix = " does not exists";
        std::vector<std::string> names;
        for (const auto& line : log.lines)
            if (line.text.starts_with(prefix) && line.text.ends_with(suffix))
                names.push_back(line.text.substr(prefix.size(), line.text.size() - prefix.size() - suffix.size()));
        return names;
    }
    static void SetNickname(Match::Actor& actor, const std::u16string& name) {
        // Clearing the whole array first ends the new name with a zero and removes the tail of a
        // longer one, as when "Cy" replaces "<b>Rex</b>". An empty name leaves all zeros. The name
        // must be shorter than the array.
        std::fill(std::begin(actor.Fields.nickname), std::end(actor.Fields.nickname), u'\0');
        std::copy(name.begin(), name.end(), actor.Fields.nickname);
    }
    // The actor holds a reference to its data asset, which is resolved through the current frame.
    const Match::ActorData& DataOf(ActorView* view) { return *view->Actor()->Fields.actorData(Frame()); }
    // Visibility is switched on the bar's parent, so a check on the bar's own object would miss
    // it.
    static Engine::GameObject* BarHolder(ActorView* view) {
        return view->lifebar->gameObject()->transform()->parent()->gameObject();
    }
    // The damage numbers shown over every actor.
    int AllNumbers() {
        // Counts children, shown or not, so callers compare the totals before and after a hit
        // instead of expecting an absolute number.
        int count = 0;
        for (ActorView* view : Views()) count += view->dmgPanel->transform()->childCount();
        return count;
    }
    // A pack in use shows the heal animation and puts the weapons away.
    static void ExpectUsingAPack(ActorView* view, bool inUse) {
        EXPECT_EQ(view->animator->GetBool("Heal"), inUse);
        EXPECT_EQ(view->weaponContainer->activeSelf(), !inUse);
    }
    // Both values become floats before the division, the form a bar's currentValue has: 20 of 80
    // gives 0.25.
    static float Share(Lockstep::FP value, Lockstep::FP max) { return Game::ViewFloat(value) / Game::ViewFloat(max); }
};

TEST_F(ActorViewCombatTest, TheFloatingBarShowsARemoteActorsNicknameAndLifeAndNeverTheLocalOnes) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    // The local actor has a floating bar too; it is its holder that stays switched off.
    ASSERT_NE(local->lifebar.Get(), nullptr);
    ASSERT_NE(remote->lifebar.Get(), nullptr);
    EXPECT_FALSE(BarHolder(local)->activeSelf());
    EXPECT_TRUE(BarHolder(remote)->activeSelf());
    EXPECT_TRUE(remote->lifebar->useNickname);
    EXPECT_EQ(remote->lifebar->text->text(), remote->nickname);
    const Match::Actor* other = remote->Actor();
    EXPECT_FLOAT_EQ(remote->lifebar->currentValue, Share(other->Stats.HP, DataOf(remote).baseHP));
    // The local player's life is read from the display's bar, in place of the one over the actor.
    EXPECT_FLOAT_EQ(display->lifebar->currentValue, Share(local->Actor()->Stats.HP, DataOf(local).baseHP));

    // A change of the local actor's visibility hides its bar again.
    BarHolder(local)->SetActive(true);
    local->hideLogicVisibility = false;
    // The holder was switched on by hand just before, so the next check passes only if this call
    // really turns it off.
    local->SwitchVisibility();
    EXPECT_FALSE(BarHolder(local)->activeSelf());
}

TEST_F(ActorViewCombatTest, ARollShowsOnlyWhileTheLocalRollButtonIsFreeAndTheLocalOneLocksItAndCounts) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    Game::RollButton* button = display->rollButton.Get();
    ASSERT_NE(button, nullptr);

    Raise<Match::EventOnActorRoll>(remote);
    // Trigger counts add up over the whole test, so the later expectations are running totals.
    EXPECT_EQ(remote->animator->TriggerCount("Roll"), 1);
    EXPECT_EQ(local->animator->TriggerCount("Roll"), 0);
    EXPECT_TRUE(button->rollButtonAvailable()) << "a remote roll leaves the local button alone";
    EXPECT_EQ(UserData::EOGinfo.rolls, 0);

    Raise<Match::EventOnActorRoll>(local);
    EXPECT_EQ(local->animator->TriggerCount("Roll"), 1);
    EXPECT_FALSE(button->rollButtonAvailable());
    // The lock's length comes from the actor's own data rather than from a constant of the button.
    EXPECT_FLOAT_EQ(button->rollCooldown, Game::ViewFloat(DataOf(local).rollCooldown));
    EXPECT_EQ(UserData::EOGinfo.rolls, 1);

    // While the local button is locked, nobody's roll is shown.
    Raise<Match::EventOnActorRoll>(remote);
    Raise<Match::EventOnActorRoll>(local);
    // Both totals are still 1, and so is the statistic below: a roll raised during the lock is
    // dropped, not queued for later.
    EXPECT_EQ(remote->animator->TriggerCount("Roll"), 1);
    EXPECT_EQ(local->animator->TriggerCount("Roll"), 1);
    EXPECT_EQ(UserData::EOGinfo.rolls, 1);

    // Steps until the button frees itself, with at most 100 frames of 0.1, so a lock that never
    // ends fails the assertion below instead of hanging the test.
    for (int i = 0; i < 100 && !button->rollButtonAvailable(); ++i) Frames(1, 0.1);
    ASSERT_TRUE(button->rollButtonAvailable());
    Raise<Match::EventOnActorRoll>(remote);
    // One roll from the start of the test and one from after the lock; the roll raised in between
    // added nothing.
    EXPECT_EQ(remote->animator->TriggerCount("Roll"), 2);
}

TEST_F(ActorViewCombatTest, PacksShowTheirGaugeAndCountWhenUsedAndTheirBarsAndEffectWhenComplete) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    // The counters are held by pointer so that each check reads the live value. Both cases run in
    // the same match, so the shield case starts from the state the heal case left behind.
    struct Case {
        const char* pack;
        Game::AmelioratorButton* button;
        Game::AmelioratorButton* otherButton;
        const int32_t* consumed;
        Game::Lifebar* bar;
        const char* effect;
        bool shield;
    } cases[] = {
        {"HPPickup", display->healButton.Get(), display->shieldButton.Get(), &UserData::EOGinfo.healthPacksConsumed,
         display->lifebar.Get(), "FxHeal", false},
        {"ShieldPickup", display->shieldButton.Get(), display->healButton.Get(), &UserData::EOGinfo.shieldPackConsumed,
         display->shieldBar.Get(), "FxShield", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pack);
        const auto* pack = db->Find<Match::PickupDataAmeliorator>(c.pack);
        ASSERT_NE(pack, nullptr);
        // The events raised below name only the actor, so the kind of pack has to be set on the
        // actor beforehand. Local and remote get the same one, which makes the remote checks
        // meaningful.
        for (ActorView* view : {local, remote}) view->Actor()->Fields.currentAmelioratorData(pack);
        Engine::GameObject* gauge = c.button->gaugeAction->gameObject();
        Engine::GameObject* otherGauge = c.otherButton->gaugeAction->gameObject();

        // A remote actor's pack shows on its model only.
        Raise<Match::EventOnActorUsedAmeliorator>(remote);
        ExpectUsingAPack(remote, true);
        EXPECT_FALSE(gauge->activeSelf());
        EXPECT_EQ(*c.consumed, 0);

        Raise<Match::EventOnActorUsedAmeliorator>(local);
        ExpectUsingAPack(local, true);
        EXPECT_TRUE(gauge->activeSelf());
        EXPECT_FALSE(otherGauge->activeSelf());
        // The pack is counted when its use begins. Cancelling does not take it back, so the second
        // use below brings the count to 2.
        EXPECT_EQ(*c.consumed, 1);

        Raise<Match::EventOnActorCanceledAmeliorator>(local);
        ExpectUsingAPack(local, false);
        EXPECT_FALSE(gauge->activeSelf());

        // Used again, then completed with new values in the frame.
        Raise<Match::EventOnActorUsedAmeliorator>(local);
        EXPECT_EQ(*c.consumed, 2);
        // Life and shield get different values, and so do the two pack counts, in both cases. A
        // view that mixed them up would show 20 for 70 or "4" for "3" and fail.
        Match::Actor* me = local->Actor();
        me->Stats.HP = 70_FP;
        me->Stats.Shield = 20_FP;
        me->Fields.lifePackNumber = 3;
        me->Fields.shieldPackNumber = 4;
        // Capturing starts after the use events, so the list holds what completing the pack played
        // and nothing earlier.
        UtilTest::LogCapture log;
        Raise<Match::EventOnActorAmeliorated>(local);
        ExpectUsingAPack(local, false);
        const Match::ActorData& data = DataOf(local);
        EXPECT_FLOAT_EQ(c.bar->currentValue, c.shield ? Share(20_FP, data.baseShield) : Share(70_FP, data.baseHP));
        EXPECT_EQ(c.button->numberText->text(), c.shield ? "4" : "3");
        EXPECT_EQ(Effects(log), std::vector<std::string>{c.effect});
        // Twenty frames of 0.1 outlast the gauge. It is not checked straight after completion,
        // because it runs on its own time.
        Frames(20, 0.1);
        EXPECT_FALSE(gauge->activeSelf()) << "the gauge ends with the pack's time";

        // A remote shield shows the armour icon over the actor; a remote heal its bar.
        remote->Actor()->Stats.HP = 40_FP;
        Raise<Match::EventOnActorAmeliorated>(remote);
        // The heal case comes first, when no shield has yet been completed on the remote actor, so
        // the icon is expected to be off there and on in the second case.
        EXPECT_EQ(remote->lifebar->armor->gameObject()->activeSelf(), c.shield);
        if (!c.shield) {
            EXPECT_FLOAT_EQ(remote->lifebar->currentValue, Share(40_FP, DataOf(remote).baseHP));
        }
    }
}

TEST_F(ActorViewCombatTest, ARemoteHitOnTheShieldHidesTheArmourIconOnlyWhenNoShieldIsLeft) {
    Start();
    ActorView* remote = Remote();
    ActorView* shooter = Others(2)[1];
    Engine::UI::Image* armor = remote->lifebar->armor.Get();
    // Half a point tests the border: rounding it down to zero would hide the icon too early.
    const struct {
        Lockstep::FP shieldLeft;
        bool hidden;
    } cases[] = {{0.5_FP, false}, {0_FP, true}};
    for (const auto& c : cases) {
        // The icon is made visible and opaque again for each case, since an earlier hit may have
        // faded it.
        armor->gameObject()->SetActive(true);
        armor->SetColor(Engine::Color::white());
        remote->Actor()->Stats.Shield = c.shieldLeft;
        // The damage of 10 exceeds both remaining shields. What counts is the shield left in
        // Stats, not a subtraction done by the view.
        Damage(remote, shooter, 10_FP, true, false, false);
        // The icon fades over time, so frames must pass before its alpha is read. Alpha is checked
        // rather than the active flag.
        Frames(5, 0.1);
        EXPECT_EQ(armor->color().a, c.hidden ? 0.0f : 1.0f) << Game::ViewFloat(c.shieldLeft);
    }
}

TEST_F(ActorViewCombatTest, AHitShowsOnTheHitViewAndItsNumberOnlyOnTheDeviceOfThePlayerWhoDealtIt) {
    Start();
    ActorView* local = Local();
    const std::vector<ActorView*> others = Others(2);
    ActorView* bot = others[0];
    ActorView* otherBot = others[1];
    // Numbers are rounded to the nearest whole: 12.6 shows as 13 and 30.4 as 30. The shield case
    // also sets the critical flag, and the shield wins both for the number's type and for the
    // effect.
    const struct {
        const char* name;
        ActorView* target;
        ActorView* shooter;
        Lockstep::FP value;
        bool onShield, isCrit;
        const char* number;  // null: no number
        Game::DMG_TYPE type;
        const char* effect;
    } cases[] = {
        {"local hits a bot", bot, local, 12.6_FP, false, false, "13", Game::DMG_TYPE::NEUTRAL, "BodyImpactWhite"},
        {"critical", bot, local, 30.4_FP, false, true, "30", Game::DMG_TYPE::CRIT, "BodyImpactYellow"},
        {"on the shield", bot, local, 5_FP, true, true, "5", Game::DMG_TYPE::SHIELD, "BodyImpactArmor"},
        {"a bot hits a bot", bot, otherBot, 12.6_FP, false, false, nullptr, Game::DMG_TYPE::NEUTRAL, "BodyImpactWhite"},
        {"a bot hits the local player", local, bot, 12.6_FP, false, true, nullptr, Game::DMG_TYPE::NEUTRAL,
         "BodyImpactYellow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Match::Actor* target = c.target->Actor();
        // The bar has to show this value from the frame as it is. With a hit of 12.6 it still
        // reads 55, not 42.4.
        target->Stats.HP = 55_FP;
        Engine::Transform* panel = c.target->dmgPanel->transform();
        // Numbers from earlier cases may still hang on the panel, so the checks use the
        // difference. A new number is appended last and is therefore found at this index.
        const int numbers = panel->childCount();
        const int pulses = Engine::Haptics::pulseCount();
        const int allNumbers = AllNumbers();
        UtilTest::LogCapture log;
        Damage(c.target, c.shooter, c.value, c.onShield, true, c.isCrit);

        // A hit on the local player moves the bar on the display; hits on others move the bar over
        // the actor.
        Game::Lifebar* bar = c.target->isLocal ? display->lifebar.Get() : c.target->lifebar.Get();
        EXPECT_FLOAT_EQ(bar->currentValue, Share(55_FP, DataOf(c.target).baseHP));
        if (c.number != nullptr) {
            ASSERT_EQ(panel->childCount(), numbers + 1);
            Engine::GameObject* shown = panel->GetChild(numbers)->gameObject();
            EXPECT_TRUE(shown->activeSelf());
            EXPECT_EQ(shown->GetComponent<Engine::UI::Text>()->text(), c.number);
            EXPECT_EQ(shown->GetComponent<Game::DmgNumbers>()->dmgType, c.type);
        } else {
            EXPECT_EQ(panel->childCount(), numbers);
        }
        EXPECT_EQ(Effects(log), std::vector<std::string>{c.effect});
        // Read at once, with no frame in between, while the tint is still full red. The colour
        // sits in the mesh's property block.
        EXPECT_EQ(c.target->characterMesh->propertyBlock().GetColor(Game::TintModifier::TintProperty),
                  Engine::Color(1, 0, 0, 1))
            << "the red flash";
        // The device vibrates when its own player is hit, not when that player hits someone else.
        EXPECT_EQ(Engine::Haptics::pulseCount(), pulses + (c.target->isLocal ? 1 : 0));
        EXPECT_EQ(AllNumbers(), allNumbers + (c.number != nullptr ? 1 : 0)) << "no number over any other actor";
    }
}

// Only hits on the local player's own actor count as health it lost, by the shooter's side
// (whole points); hits on the other actors shown on this device count nothing.
TEST_F(ActorViewCombatTest, OnlyHitsOnTheLocalPlayersActorCountAsItsLostHealth) {
    Start();
    ActorView* local = Local();
    const std::vector<ActorView*> others = Others(3);
    ActorView* inmate = others[0];
    ActorView* cop = others[1];
    // Changed after the list was built, because Others keeps inmates only.
    cop->Actor()->Fields.actorType = Match::ACTOR_TYPE::COP;
    // The expected sums are running totals, and each hit is cut to whole points before it is
    // added. 12.6 adds 12 and 7.9 adds 7, while 0.5 adds nothing; summing first would give 13.1
    // and show 13.
    const struct {
        ActorView* target;
        ActorView* shooter;
        Lockstep::FP value;
        float byInmates, byPolice;
    } cases[] = {
        {others[2], local, 12.6_FP, 0, 0},   {others[2], inmate, 12.6_FP, 0, 0}, {others[2], cop, 12.6_FP, 0, 0},
        {local, inmate, 12.6_FP, 12, 0},     {local, cop, 7.9_FP, 12, 7},        {local, inmate, 0.5_FP, 12, 7},
    };
    for (const auto& c : cases) {
        Damage(c.target, c.shooter, c.value, false, true, false);
        // Both sums are checked after each hit, so damage credited to the wrong side shows up too.
        EXPECT_EQ(UserData::EOGinfo.lostHPsByInmates, c.byInmates);
        EXPECT_EQ(UserData::EOGinfo.lostHPsByPolice, c.byPolice);
    }
}

TEST_F(ActorViewCombatTest, ADeathShowsItsEffectByQualityTierAndBloodSwitchAndHidesTheView) {
    Engine::Application::SetPlatform(Engine::RuntimePlatform::LinuxPlayer);  // no device tier: the level in force
    auto* quality = Engine::GameObject::Create("Quality")->AddComponent<Framework::Diagnostics::QualitySettingsManager>();
    Start();
    const std::vector<ActorView*> others = Others(4);
    // Tier 0 plays no death effect even with blood on. In the tiers above it the switch is tested
    // both ways, on at 1 and off at 2.
    const struct {
        int32_t tier;
        bool blood;
        std::vector<std::string> effects;
    } cases[] = {
        {0, true, {}},
        {1, true, {"DeathFX"}},
        {2, false, {"DeathFXNonViolent"}},
    };
    // Each case takes its own victim, since a death leaves the view switched off. The killer is
    // others[3] throughout and is never a victim.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.tier);
        quality->ApplyQuality(c.tier);
        Game::Options::Instance()->displayBlood = c.blood;
        ActorView* victim = others[i];
        UtilTest::LogCapture log;
        RaiseHit<Match::EventOnActorDied>(victim, others[3]);
        EXPECT_EQ(Effects(log), c.effects);
        EXPECT_FALSE(victim->gameObject()->activeSelf());
        // The test leaves the victim's hit points alone, so the empty bar must come from the death
        // event itself.
        EXPECT_EQ(victim->lifebar->currentValue, 0.0f);
        EXPECT_TRUE(others[3]->gameObject()->activeSelf()) << "the killer's view stays";
    }
}

TEST_F(ActorViewCombatTest, TheBountyMarkerShowsOnlyOverTheInmateWhoKilledTheLocalPlayer) {
    Start();
    ActorView* local = Local();
    const std::vector<ActorView*> others = Others(4);
    // The type is changed after the lookup, which would otherwise have left this actor out.
    others[2]->Actor()->Fields.actorType = Match::ACTOR_TYPE::COP;
    // Each case has a different killer, so a marker left over from one case cannot pass for the
    // result of the next.
    const struct {
        ActorView* victim;
        ActorView* killer;
        bool marked;
    } cases[] = {
        {others[3], others[0], false},  // another actor's death
        {local, others[2], false},      // killed by a cop
        {local, others[1], true},
    };
    for (const auto& c : cases) {
        RaiseHit<Match::EventOnActorDied>(c.victim, c.killer);
        EXPECT_EQ(c.killer->bountyContainer->activeSelf(), c.marked);
    }
    // Checked again after the marked case: the marker goes to the killer of that death and not to
    // earlier killers, nor to the victim.
    EXPECT_FALSE(others[0]->bountyContainer->activeSelf());
    EXPECT_FALSE(local->bountyContainer->activeSelf());
}

TEST_F(ActorViewCombatTest, TheLocalPlayersKillsShowTheVictimAndCountTheFragsAndTheWeapon) {
    Start();
    ActorView* local = Local();
    const std::vector<ActorView*> others = Others(4);
    Match::Actor* me = local->Actor();
    // The weapon in the current slot is the one that scores. Its data asset's Guid is the key in
    // both weapon tables.
    const Match::Weapon* weapon = Frame().GetWeapon(*me->Fields.weapons(me->Fields.currentWeaponIndex));
    ASSERT_NE(weapon, nullptr);
    const std::string weaponId = weapon->Fields.weaponData(Frame())->Guid();
    Engine::UI::Text* killText = display->killText.Get();
    // A known placeholder, so that the first expected text can only come from the kill event.
    killText->SetText("-");
    const Game::EndOfGameInfo& stats = UserData::EOGinfo;

    // All expected numbers are running totals. Each kill by the local player adds 0.8 to the
    // weapon, so four give 3.2, including the one without a nickname. The first name contains
    // markup, which must be escaped so that it appears as typed instead of formatting the text.
    const struct {
        ActorView* victim;
        ActorView* killer;
        std::u16string nickname;
        bool asCop;
        std::string text;
        int32_t total, cops, inmates;
        float weaponScore;
    } cases[] = {
        {others[0], local, u"<b>Rex</b>", false,
         std::string(Game::GameplayUI::KillTextPrefix) + Engine::UI::RichText::Escape("<b>Rex</b>") + "</color>", 1, 0, 1, 0.8f},
        {others[1], local, u"Ann", true, "YOU KILLED <color=red>Ann</color>", 2, 1, 1, 1.6f},
        {others[2], local, u"Bo", false, "YOU KILLED <color=red>Bo</color>", 3, 1, 2, 2.4f},
        // Without a nickname: no text and no kill, but the weapon scores.
        {others[3], local, u"", false, "YOU KILLED <color=red>Bo</color>", 3, 1, 2, 3.2f},
        // Another actor's kill counts nothing here.
        {others[0], others[1], u"Cy", false, "YOU KILLED <color=red>Bo</color>", 3, 1, 2, 3.2f},
    };
    for (const auto& c : cases) {
        SetNickname(*c.victim->Actor(), c.nickname);
        // It is the killer whose side is set here, not the victim's: copKills counts frags made
        // while playing as a cop, inmateFrags those made as an inmate.
        c.killer->Actor()->Fields.actorType = c.asCop ? Match::ACTOR_TYPE::COP : Match::ACTOR_TYPE::INMATE;
        RaiseHit<Match::EventOnActorFragged>(c.victim, c.killer);
        EXPECT_EQ(killText->text(), c.text);
        EXPECT_EQ(stats.totalFrags, c.total);
        EXPECT_EQ(stats.copKills, c.cops);
        EXPECT_EQ(stats.inmateFrags, c.inmates);
        // A single entry proves that no score went to another weapon, and it must exist before the
        // lookups below.
        ASSERT_EQ(stats.bestWeaponDict.size(), 1u);
        ASSERT_EQ(stats.bestWeaponKilledDict.size(), 1u);
        // The score is a float built up by repeated addition, so it is compared with a tolerance.
        EXPECT_NEAR(stats.bestWeaponDict.at(weaponId), c.weaponScore, 1e-5);
        EXPECT_NEAR(stats.bestWeaponKilledDict.at(weaponId), c.weaponScore, 1e-5);
    }
}

TEST_F(ActorViewCombatTest, KillCountersShowOnlyTheLocalPlayersNumbers) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    Match::EventOnKillNumberChanged kills;
    kills._killNumber = 7;
    kills._actor = Ref(remote);
    Match::EventOnKillNumberChanged::OnRaised.Invoke(kills);
    // The remote event comes first. After the local one the text would already be "07", and a
    // wrongly shown remote count could not be told apart.
    EXPECT_NE(display->killCount->text(), "07");
    kills._actor = Ref(local);
    Match::EventOnKillNumberChanged::OnRaised.Invoke(kills);
    // This counter is padded to two digits, 7 becoming "07", whereas the cop's counter below shows
    // a plain "4".
    EXPECT_EQ(display->killCount->text(), "07");

    Match::EventOnCopKillNumberChanged stopped;
    stopped._copKillNumber = 4;
    stopped._valueEarned = 5;
    stopped._actor = Ref(remote);
    Match::EventOnCopKillNumberChanged::OnRaised.Invoke(stopped);
    // Frames run before the negative check as well, so an amount that appears with a delay would
    // still be caught.
    Frames(5, 0.1);
    EXPECT_NE(display->prisonerValueEarned->text(), "+5");
    stopped._actor = Ref(local);
    Match::EventOnCopKillNumberChanged::OnRaised.Invoke(stopped);
    Frames(5, 0.1);
    EXPECT_EQ(display->prisonerValueEarned->text(), "+5");
    EXPECT_EQ(display->prisonerText->text(), "4");
}

TEST_F(ActorViewCombatTest, TheLocalCopsRevengePlaysInFrontOfTheCameraAndShowsThePanel) {
    Start();
    ActorView* local = Local();
    ActorView* remote = Remote();
    Engine::Camera* camera = Engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera may already have children, so the effect is recognised by the count going up by
    // one and by its place at the end.
    const int children = camera->transform()->childCount();

    Raise<Match::EventOnCopRevenge>(remote);
    EXPECT_EQ(camera->transform()->childCount(), children);
    EXPECT_FALSE(display->revengePanel->activeSelf());
    EXPECT_FALSE(UserData::EOGinfo.revengeSuccess);

    Raise<Match::EventOnCopRevenge>(local);
    ASSERT_EQ(camera->transform()->childCount(), children + 1);
    Engine::Transform* copy = camera->transform()->GetChild(children);
    // A copy is played, and the view's own FXRevenge object stays where it is.
    EXPECT_NE(copy->gameObject(), local->FXRevenge.Get());
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    // The position is relative to the camera, 1.2 up and 4.5 ahead, so the effect stays in view
    // wherever the camera looks.
    EXPECT_EQ(copy->localPosition(), Engine::Vector3(0, 1.2f, 4.5f));
    EXPECT_EQ(copy->localScale(), Engine::Vector3::one());
    EXPECT_TRUE(display->revengePanel->activeSelf());
    EXPECT_TRUE(UserData::EOGinfo.revengeSuccess);
}

}  // namespace
