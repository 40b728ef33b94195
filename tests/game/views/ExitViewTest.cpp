// The exit views and the escape panel over a viewed match on the default data: the level's
// exit views and panel as the presentation makes them, the level manager collecting them,
// the simulation's exit events raised by hand with references read from the match's frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/ExitPanel.h"
#include "game/common/LevelExits.h"
#include "game/progression/UserData.h"
#include "game/views/CameraChopper.h"
#include "game/views/ExitInfo.h"
#include "game/views/ExitSetup.h"
#include "game/views/ExitView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Animation.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "tests/game/views/ActorViewFixture.h"

namespace {

using Game::ExitInfo;
using Game::ExitView;
using Game::GAMEPLAY_STATES;
using Lockstep::FP;

// Builds a level with exit views and the escape panel from the map data, then drives them by
// invoking simulation events directly instead of playing until they occur. Exit references and
// data come from the live frame, and some tests write frame fields first to stage a situation.
// Effects show on the panel, the display's banners, the effects pool and the recorded list of
// gameplay phases. Setup order matters: the wind effect, the settings source, the level's views
// and panel, and the level manager are all in place before Start runs.
class ExitViewTest : public ViewsTesting::ActorViewTest {
protected:
    void SetUp() override {
        ActorViewTest::SetUp();
        Engine::Random::InitState(3);
        // The wind effect as the game's effects list names it.
        Engine::GameObject* wind = Engine::GameObject::CreateTemplate("CopterWindFX");
        wind->AddComponent<Engine::ParticleSystem>();
        fx = Game::FXManager::Instance();
        fx->availableFXs.push_back({"CopterWindFX", true, false});
        // Hands the template straight to the pool under its listed name, so no resource has to be
        // registered for the wind.
        fx->OnAssetIsLoaded(wind);

        // Registered before the level manager is added and started, so the source is there when
        // the manager collects the exits' settings. It is static, hence the Reset in TearDown.
        Game::LevelExits::settings.Register(&ExitView::LevelSettings);
        map = db->Find<Match::ZudiduMapData>("Map");
        Engine::GameObject* level = Engine::GameObject::Create("Level");
        panel = Game::ExitSetup::Build(*level, *map, *db);
        // Written to the field before the phase handler is added, so this starting phase does not
        // appear in phases.
        manager->gameplayState = GAMEPLAY_STATES::COLLECT;
        levelManager = level->AddComponent<Game::LevelManagerLockstep>();
        phaseHandler = Game::GameManager::onGameplayStateChanged().Add([this](GAMEPLAY_STATES s) { phases.push_back(s); });
        Start();
    }
    void TearDown() override {
        // The handler captures this fixture, and the event is static. Left registered, it would
        // push into a destroyed vector when a later test changes the phase.
        Game::GameManager::onGameplayStateChanged().Remove(phaseHandler);
        Game::LevelExits::settings.Reset();
        ActorViewTest::TearDown();
    }

    std::vector<ExitView*> ExitViews() { return Engine::FindObjectsOfType<ExitView>(); }
    // Returns a mutable reference into the match's current frame. Tests write Fields through it to
    // stage a state before raising an event.
    Match::Exit& Exit(int32_t index) { return *Frame().Entities()->Exit(index); }
    Match::EntityRef ExitRef(int32_t index) { return Exit(index).EntityRef(); }
    const Match::ExitData& DataOf(int32_t index) { return *Exit(index).Fields.exitData(Frame()); }
    Engine::GameObject* Chopper() { return panel->chopper.Get(); }

    // Invokes the event type's static OnRaised at once, so handlers have run when this returns and
    // the simulation takes no step.
    template <class E>
    static void Raise(E e) {
        E::OnRaised.Invoke(e);
    }
    static Match::EventOnExitSet ExitSet(Match::EntityRef exit, const Match::RoomData* room) {
        Match::EventOnExitSet e;
        e._exit = exit;
        e._room = room;
        return e;
    }
    template <class E>
    static E About(Match::EntityRef exit) {
        E e;
        e._exit = exit;
        return e;
    }
    template <class E>
    static E About(Match::EntityRef exit, Match::EntityRef actor) {
        E e = About<E>(exit);
        e._actor = actor;
        return e;
    }
    // Raises the set event with the room that the exit's own data points to, looked up by roomId,
    // so that the panel's room name can be checked against the map.
    void SetUpExit(int32_t index) { Raise(ExitSet(ExitRef(index), &map->roomsData.at(DataOf(index).roomId))); }
    int Banners(const std::string& text) const { return static_cast<int>(std::count(banners.begin(), banners.end(), text)); }
    // Takes a pointer to a settings member and reads it from the loaded timers asset, so expected
    // times follow the data instead of being copied into the tests.
    float Timer(FP Match::TimersData::* field) { return Game::ViewFloat(Game::TimersDataAsset::Instance()->Settings.get()->*field); }

    Game::FXManager* fx = nullptr;
    const Match::ZudiduMapData* map = nullptr;
    ExitInfo* panel = nullptr;
    Game::LevelManagerLockstep* levelManager = nullptr;
    Game::GameManager::OnGameplayStateChangeHandler phaseHandler;
    std::vector<GAMEPLAY_STATES> phases;
};

TEST_F(ExitViewTest, TheLevelHasAViewPerExitOfTheMapAndTheManagerCollectsTheirSettingsAndPanel) {
    const std::vector<ExitView*> views = ExitViews();
    ASSERT_EQ(views.size(), map->exitMapDatas.size());
    // Later tests use exits 0 and 1, so a map with a single exit could not show that the views
    // tell events apart.
    ASSERT_GE(views.size(), 2u);
    ASSERT_EQ(levelManager->exits.size(), views.size());
    for (std::size_t i = 0; i < views.size(); ++i) {
        EXPECT_EQ(views[i]->index, static_cast<int32_t>(i));
        EXPECT_EQ(ExitRef(static_cast<int32_t>(i)).Index(), views[i]->index) << "the map's exit order is the entity order";
        // Compares addresses: the manager must hold the very data objects that the simulation's
        // exits refer to, in the same order.
        EXPECT_EQ(levelManager->exits[i], &DataOf(static_cast<int32_t>(i)));
    }
    EXPECT_EQ(levelManager->GetExitPlacesNumber(), DataOf(0).maxExitPlaces);
    EXPECT_EQ(levelManager->exitInfo.Get(), panel->gameObject());
    EXPECT_FALSE(panel->gameObject()->activeSelf()) << "inactive until the helicopter is called";
    EXPECT_EQ(Game::IExitPanel::current(), panel);
    EXPECT_EQ(levelManager->GetExitPlace(), panel->exitLadders.front().Get()->transform());
}

TEST_F(ExitViewTest, OnlyTheViewOfAnEventsExitActsOnIt) {
    const std::vector<ExitView*> views = ExitViews();
    EXPECT_EQ(panel->ExitPlacesLeft(), std::nullopt) << "no exit set: the places are not counted";
    // Exit 1 goes first, so the panel has to move for the second round too, and it ends at exit 0,
    // which is the position the stranger events below must leave unchanged.
    for (int32_t index : {1, 0}) {
        SCOPED_TRACE(index);
        SetUpExit(index);
        EXPECT_EQ(panel->ExitPlacesLeft(), DataOf(index).maxExitPlaces) << "what the money escape waits on";
        EXPECT_EQ(panel->transform()->localPosition(), views[index]->transform()->localPosition());
        EXPECT_EQ(panel->CurrentRoomName(), map->roomsData.at(DataOf(index).roomId).roomName);
        EXPECT_EQ(panel->exitPrice->text(), std::to_string(DataOf(index).moneyNeeded));
        EXPECT_EQ(panel->exitPlaces, DataOf(index).maxExitPlaces);
    }
    // No view has this exit: nothing moves, whatever the event.
    Match::EntityRef stranger = ExitRef(0);
    // Only the index is changed. 99 matches no view, while the rest of the reference stays that of
    // a real exit.
    stranger._index = 99;
    Raise(ExitSet(stranger, nullptr));
    Raise(About<Match::EventOnEmergencyModeActivated>(stranger));
    Raise(About<Match::EventOnChopperAvailable>(stranger));
    EXPECT_EQ(panel->transform()->localPosition(), views[0]->transform()->localPosition());
    EXPECT_TRUE(phases.empty());
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    // The version is not compared: an older reference to the same slot is still this exit's.
    Match::EntityRef older = ExitRef(1);
    older._version += 7;
    Raise(About<Match::EventOnEmergencyModeActivated>(older));
    EXPECT_EQ(phases, (std::vector<GAMEPLAY_STATES>{GAMEPLAY_STATES::CHOPPER_CALLED})) << "one view, one change";
}

TEST_F(ExitViewTest, TheHelicopterFliesInDescendsInOneSecondThenLetsTheLastEscapesGoInThatOrder) {
    SetUpExit(0);
    const float fly = panel->chopperYPosFly;
    const Engine::Vector3 start = Chopper()->transform()->localPosition();
    EXPECT_FLOAT_EQ(start.y, fly);
    EXPECT_NEAR(Engine::Vector2(start.x, start.z).magnitude(), panel->distanceChopperExit, 1e-3f);

    Raise(About<Match::EventOnEmergencyModeActivated>(ExitRef(0)));
    EXPECT_TRUE(panel->gameObject()->activeSelf()) << "the game flow shows the panel when the helicopter is called";
    const float coming = Timer(&Match::TimersData::chopperComingDurationNoGold);
    // After half the coming time the helicopter has covered half the way in x, so the approach is
    // linear.
    Frames(1, coming / 2);
    EXPECT_NEAR(Chopper()->transform()->localPosition().x, start.x / 2, 1e-3f);
    // The first of these frames completes the flight; the second runs past its end and shows that
    // the helicopter stays there instead of overshooting.
    Frames(2, coming / 2);
    EXPECT_EQ(Chopper()->transform()->localPosition(), Engine::Vector3(0, fly, 0)) << "it waits above the exit";

    // The descent's first step counts the frame it starts in.
    Frames(1, 0.25);
    Raise(About<Match::EventOnChopperAvailable>(ExitRef(0)));
    // 0.15625 is the smoothstep of a quarter: 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125. The
    // descent therefore eases in and out over its second instead of falling at a constant speed.
    EXPECT_EQ(Chopper()->transform()->localPosition(), Engine::Vector3(0, fly - (fly - panel->chopperYPosCalled) * 0.15625f, 0));
    EXPECT_EQ(panel->FXRecyclingID, ExitInfo::NoRecyclingId);
    // Brings the descent to 0.75 s of its one second, so the height must lie strictly between the
    // two ends.
    Frames(2, 0.25);
    EXPECT_GT(Chopper()->transform()->localPosition().y, panel->chopperYPosCalled);
    EXPECT_LT(Chopper()->transform()->localPosition().y, fly);
    EXPECT_EQ(fx->LiveClones(), 0u) << "no wind before the landing";
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(Chopper()->transform()->localPosition().y, panel->chopperYPosCalled);
    EXPECT_EQ(fx->LiveClones(), 0u) << "the wind starts the frame after the landing";
    Frames(1, 0.25);
    EXPECT_NE(panel->FXRecyclingID, ExitInfo::NoRecyclingId);
    EXPECT_EQ(fx->LiveClones(), 1u);

    // The remote player's escape supplies the last of the three phases; the two before it come
    // from the call and the arrival of the helicopter.
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), Remote()->Actor()->EntityRef()));
    EXPECT_EQ(phases, (std::vector<GAMEPLAY_STATES>{GAMEPLAY_STATES::CHOPPER_CALLED, GAMEPLAY_STATES::UNLOCK_ESCAPE,
                                                    GAMEPLAY_STATES::LAST_ESCAPES}));

    Game::GameManager::SetGameState(Game::GAMESTATES::GAME_OVER, Game::GAMESTATES_INFO::NONE);
    EXPECT_EQ(fx->LiveClones(), 0u) << "game over gives the wind effect back";
}

TEST_F(ExitViewTest, GameOverBeforeTheLandingHasNothingToRecycle) {
    SetUpExit(0);
    Raise(About<Match::EventOnEmergencyModeActivated>(ExitRef(0)));
    Frames(1, 0.1);
    // A clone the panel does not own, with a duration of 50 s so that it cannot end by itself
    // during the test. Recycling anything but the panel's own id would lower the live count.
    const auto other = fx->CloneFX("CopterWindFX", Engine::Vector3(0, 0, 0), Engine::Vector3(0, 1, 0), 50);
    ASSERT_NE(other.second, nullptr);
    Game::GameManager::SetGameState(Game::GAMESTATES::GAME_OVER, Game::GAMESTATES_INFO::NONE);
    EXPECT_EQ(panel->FXRecyclingID, ExitInfo::NoRecyclingId);
    EXPECT_EQ(fx->LiveClones(), 1u) << "another effect is left alone";
}

TEST_F(ExitViewTest, TheGatherBarFillsWithTheInmatesEscapingThereAndStopsWhenTheGatherIsCancelled) {
    SetUpExit(0);
    // The panel starts inactive and no helicopter call shows it in this test, so it is shown by
    // hand before the bar is measured.
    panel->Show();
    const Match::EntityRef local = Local()->Actor()->EntityRef();
    const float unlock = Game::ViewFloat(DataOf(0).timeToUnlockExit);
    // The fullest row expects 1.0 / unlock, so a time above one second keeps the bar short of
    // full, where a cap could hide a wrong rate.
    ASSERT_GT(unlock, 1.0f);
    // Two frames of 0.25 s give 0.5 s, multiplied by the inmates escaping: none adds 0, one adds
    // 0.5 s and two add 1.0 s of the unlock time.
    const struct {
        int32_t escaping;
        float fill;
    } rows[] = {{0, 0.0f}, {1, 0.5f / unlock}, {2, 1.0f / unlock}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.escaping);
        Exit(0).Fields.escapingInmatesNumber = row.escaping;
        // Raising the event again restarts the bar. The third row expects 1.0 / unlock, not the
        // 1.5 / unlock that carrying on from the second would give.
        Raise(About<Match::EventOnPlayerGetMoneyForExit>(ExitRef(0), local));
        EXPECT_EQ(panel->GetPicker(), local);
        Frames(2, 0.25);
        EXPECT_NEAR(panel->fill->fillAmount(), row.fill, 1e-3f);
    }
    // Leaving the exit, then dying at it, cancel the gather.
    Raise(About<Match::EventOnExitTriggerExit>(ExitRef(0), local));
    EXPECT_EQ(panel->GetPicker(), Match::EntityRef{});
    EXPECT_EQ(panel->fill->fillAmount(), 0.0f);
    // A further frame shows that the gather has really stopped, since a bar that was merely zeroed
    // would start to fill again.
    Frames(1, 0.25);
    EXPECT_EQ(panel->fill->fillAmount(), 0.0f);
    Raise(About<Match::EventOnPlayerGetMoneyForExit>(ExitRef(0), local));
    Match::EventOnActorDied died;
    died._dmg.target = Remote()->Actor()->EntityRef();
    Raise(died);
    EXPECT_EQ(panel->GetPicker(), local) << "another actor's death";
    died._dmg.target = local;
    Raise(died);
    EXPECT_EQ(panel->GetPicker(), Match::EntityRef{});
    // Another player's gather is not the local bar's.
    Raise(About<Match::EventOnPlayerGetMoneyForExit>(ExitRef(0), Remote()->Actor()->EntityRef()));
    EXPECT_EQ(panel->GetPicker(), Match::EntityRef{});
}

TEST_F(ExitViewTest, TheFirstGathererWaitsTheUnlockTimeAndALaterOneTheShorterOne) {
    SetUpExit(0);
    const Match::EntityRef local = Local()->Actor()->EntityRef();
    Raise(About<Match::EventOnPlayerGetMoneyForExit>(ExitRef(0), local));
    EXPECT_EQ(panel->timeToCollect, DataOf(0).timeToUnlockExit);
    // Stages one place as taken before the escape is raised; the panel then reads the lower number
    // from the frame, and the next gather gets the shorter time.
    Exit(0).Fields.currentExitPlaces = DataOf(0).maxExitPlaces - 1;
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), Remote()->Actor()->EntityRef()));
    EXPECT_EQ(panel->exitPlaces, DataOf(0).maxExitPlaces - 1);
    Raise(About<Match::EventOnPlayerGetMoneyForExit>(ExitRef(0), local));
    EXPECT_EQ(panel->timeToCollect, DataOf(0).timetoExitAfterFirstOne);
    // Were the two times equal in the data, the checks above could not tell which one was chosen.
    EXPECT_NE(DataOf(0).timeToUnlockExit, DataOf(0).timetoExitAfterFirstOne);
}

TEST_F(ExitViewTest, EscapeBannersNameOtherPlayersAsTypedAndNeverTheLocalOne) {
    SetUpExit(0);
    Match::Actor* remote = Remote()->Actor();
    const std::string hostile = "</color><size=300>BOSS";
    // Clears the whole array first, so nothing of the old name is left after the copy, which
    // writes no terminator. The new name has to fit in the array.
    std::fill(std::begin(remote->Fields.nickname), std::end(remote->Fields.nickname), u'\0');
    std::copy(hostile.begin(), hostile.end(), remote->Fields.nickname);
    // This number comes back in the banner text as the places left.
    Exit(0).Fields.currentExitPlaces = 5;

    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), Local()->Actor()->EntityRef()));
    EXPECT_TRUE(banners.empty()) << "the local player's own escape";
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), Match::EntityRef{}));
    EXPECT_TRUE(banners.empty()) << "no actor";
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), remote->EntityRef()));
    ASSERT_EQ(banners.size(), 1u);
    EXPECT_EQ(display->bigInfoText->displayedText(), hostile + " escaped! Only 5 places left.");

    // In this phase an escape also moves the game on to the last escapes, and the banner speaks of
    // the copter leaving instead of places. The escapes above, raised in the collect phase, added
    // nothing to phases.
    manager->gameplayState = GAMEPLAY_STATES::UNLOCK_ESCAPE;
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), Local()->Actor()->EntityRef()));
    EXPECT_EQ(banners.size(), 1u);
    EXPECT_EQ(phases, (std::vector<GAMEPLAY_STATES>{GAMEPLAY_STATES::LAST_ESCAPES})) << "the own escape still moves the phase";
    // Put back because the local escape has just moved the phase on, and the remote one should
    // meet the same starting point.
    manager->gameplayState = GAMEPLAY_STATES::UNLOCK_ESCAPE;
    Raise(About<Match::EventOnPlayerExit>(ExitRef(0), remote->EntityRef()));
    ASSERT_EQ(banners.size(), 2u);
    EXPECT_EQ(display->bigInfoText->displayedText(), hostile + " escaped! Copter left in 20s.");
    // A single run means the whole text has one style, so the tags in the name were shown as
    // characters and not applied.
    EXPECT_EQ(display->bigInfoText->runs().size(), 1u) << "the name changes nothing of the banner's look";
}

TEST_F(ExitViewTest, TheNearArrivalBannerComesOnceUntilTheDisplayClearsItsFlag) {
    Match::EventOnChopperTimerChanged timer;
    // The event carries no exit, so no view can filter it by index. Timer, icon and asset are
    // checked after the last value, 1.
    for (int32_t seconds : {12, 10, 9, 5, 1}) {
        timer._timer = seconds;
        Raise(timer);
    }
    EXPECT_EQ(Banners(ExitView::NearArrivalText), 1) << "every exit view hears it, one banner shows";
    EXPECT_EQ(display->chopperTimer->text(), "00:01");
    EXPECT_EQ(Game::TimersDataAsset::Instance()->currentChopperTimer, 1.0f);
    EXPECT_EQ(display->bgChopperIcon->color(), display->emergencyColor);
    display->UpdateChopperTimerInfosDisplayed(false);
    // The same event, still at 1 second, is enough for a second banner once the flag is cleared.
    Raise(timer);
    EXPECT_EQ(Banners(ExitView::NearArrivalText), 2);
}

TEST_F(ExitViewTest, TheLocalPlayerAtTheExitIsRecordedAndTheEndAnimationsPlay) {
    // Static data that outlives a test, so it is cleared before the remote player's entry is shown
    // to leave it alone.
    Game::UserData::EOGinfo.wentToRescueZone = false;
    Raise(About<Match::EventOnExitTriggerEnter>(ExitRef(0), Remote()->Actor()->EntityRef()));
    EXPECT_FALSE(Game::UserData::EOGinfo.wentToRescueZone);
    Raise(About<Match::EventOnExitTriggerEnter>(ExitRef(0), Local()->Actor()->EntityRef()));
    EXPECT_TRUE(Game::UserData::EOGinfo.wentToRescueZone);

    panel->StartEndAnimation();
    EXPECT_EQ(Chopper()->GetComponent<Engine::Animation>()->plays(), (std::vector<std::string>{"Leave"}));
    Game::IHelicopterCamera* camera = Game::IHelicopterCamera::current();
    ASSERT_NE(camera, nullptr);
    camera->StartEndAnimation(true);
    camera->StartEndAnimation(false);
    // Both calls made through the current camera interface must reach the panel's own chopper
    // camera, with their arguments in order.
    EXPECT_EQ(panel->defaultChopperCam->GetComponent<Game::CameraChopper>()->endAnimations(), (std::vector<bool>{true, false}));

    panel->MoveToTutorialHeight();
    EXPECT_EQ(panel->exitInfos->transform()->localPosition().z, panel->exitInfosPosZFTUE);
    panel->MoveToMatchHeight();
    EXPECT_EQ(panel->exitInfos->transform()->localPosition().z, panel->exitInfosPosZ);
}

}  // namespace
