// The music by game state: the fade up and delayed start of the menus and the game over, the
// fade down and pause of the intro, a fade stopped where it stands, the states that leave the
// music alone, the end of listening, and the first scene's music object.

#include "game/views/BGMController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SystemUpdater.h"
#include "framework/app/AppVersion.h"
#include "game/flow/GameManager.h"
#include "game/flow/GameScenes.h"
#include "game/flow/Main.h"
#include "game/views/FXList.h"
#include "platform/engine/AssetObject.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/tween/Tweens.h"
#include "tests/platform/engine/EngineFixture.h"

namespace {

using Engine::AudioSource;
using Game::BGMController;
using Game::GAMESTATES;

// A game manager in a test scene of a framework already running (the menu schedules nothing
// outside the production environment), and the music at 0.8 on its own object.
class BGMControllerTest : public EngineTests::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Framework::SystemUpdater::Initialize(nullptr);
        Framework::AppVersion::SetEnvironment("DEV");
        Game::Main::IsInitialized = true;
        Engine::SceneManager::LoadScene("Gym");
        Engine::GameObject::Create("GameManager")->AddComponent<Game::GameManager>();
        source = Make<AudioSource>("BGM");
        // The volume must be set before the controller is added: the controller takes the source's
        // level at its creation as the level its fades rise to, here 0.8.
        source->SetVolume(0.8f);
        controller = source->gameObject()->AddComponent<BGMController>(source);
    }
    void TearDown() override {
        // The flag and the environment are static and outlive the fixture, so they are put back
        // for the tests that follow in the same process.
        Game::Main::IsInitialized = false;
        Framework::AppVersion::SetEnvironment(Framework::AppVersion::ProductionEnvironment);
        EngineTest::TearDown();
    }
    static void Enter(GAMESTATES state) { Game::GameManager::SetGameState(state, Game::GAMESTATES_INFO::NONE); }
    // Frames of 0.25 s for `seconds`.
    void Run(double seconds) { Steps(static_cast<int>(seconds / 0.25)); }
    // The menu's music playing at its level, its fade over.
    void PlayMenuMusic() {
        Enter(GAMESTATES::MENU);
        // Three seconds are twelve frames, longer than the start delay and the fade up together,
        // so callers begin with a steady level and no fade running.
        Run(3);
        ASSERT_TRUE(source->isPlaying());
        ASSERT_FLOAT_EQ(source->volume(), 0.8f);
    }

    AudioSource* source = nullptr;
    BGMController* controller = nullptr;
};

TEST_F(BGMControllerTest, TheMenuAndTheGameOverFadeUpToTheVolumeAtCreationAndStartAfterTheDelay) {
    EXPECT_FLOAT_EQ(controller->volume, 0.8f);
    for (GAMESTATES state : {GAMESTATES::MENU, GAMESTATES::GAME_OVER}) {
        const std::string name = Game::ToString(state);
        // Each round begins stopped and silent, so the second state has to start the music itself
        // instead of finding it playing. The 0 also shows that the fade aims at the level kept
        // from creation: a target read from the source now would leave it at 0.
        source->Stop();
        source->SetVolume(0);
        Enter(state);
        EXPECT_FALSE(source->isPlaying()) << name << ": it waits its delay";
        // The two steps straddle the delay of 0.01 s: 0.005 s falls short of it, and 0.005 + 0.01
        // = 0.015 s is past it.
        Step(0.005);
        EXPECT_FALSE(source->isPlaying()) << name;
        Step(0.01);
        EXPECT_TRUE(source->isPlaying()) << name << ": once 0.01 s have passed";
        // This takes the time since the state change to 1.015 s, inside the fade; the next second
        // takes it to 2.015 s, past its end.
        Run(1);
        EXPECT_GT(source->volume(), 0.0f) << name;
        EXPECT_LT(source->volume(), 0.8f) << name << ": still fading up";
        Run(1);
        EXPECT_FLOAT_EQ(source->volume(), 0.8f) << name << ": up after fadeInTime";
        // A finished fade leaves no tween behind, so the next round starts without one that could
        // still move the volume.
        EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u) << name;
    }
    // One start for each of the two states: the frames of a fade do not start the music again.
    EXPECT_EQ(source->playCount(), 2);
}

TEST_F(BGMControllerTest, TheIntroFadesDownThenPausesAndTheMatchStaysSilent) {
    PlayMenuMusic();
    Enter(GAMESTATES::INTRO);
    // The fade down is still running after 1 s and over after 1.5 s. The pause belongs to its end,
    // so the music must still be playing at the first check.
    Run(1);
    EXPECT_TRUE(source->isPlaying()) << "still fading down";
    EXPECT_GT(source->volume(), 0.0f);
    EXPECT_LT(source->volume(), 0.8f);
    Run(0.5);
    EXPECT_FLOAT_EQ(source->volume(), 0.0f);
    EXPECT_FALSE(source->isPlaying()) << "paused after fadeOutTime";
    // The position is kept to tell a pause from a restart: it must be past 0 here and unchanged
    // after two seconds of the match.
    const float pausedAt = source->time();
    EXPECT_GT(pausedAt, 0.0f);
    Enter(GAMESTATES::GAMEPLAY);
    Run(2);
    EXPECT_FALSE(source->isPlaying()) << "the match is silent";
    EXPECT_FLOAT_EQ(source->time(), pausedAt);
}

TEST_F(BGMControllerTest, TheMenuDuringTheIntrosFadeStopsItWhereItStandsAndNeverPauses) {
    PlayMenuMusic();
    Enter(GAMESTATES::INTRO);
    // Two frames, well inside a fade that lasts longer than 1 s, so both the fade and the pause
    // after it are still to come.
    Run(0.5);
    const float stood = source->volume();
    ASSERT_LT(stood, 0.8f);
    Enter(GAMESTATES::MENU);
    // No frame runs between the state change and this check. Completing the old fade would have
    // dropped the volume to 0 at once; stopping it leaves the level as it was.
    EXPECT_FLOAT_EQ(source->volume(), stood) << "stopped, not completed";
    Step();
    EXPECT_GT(source->volume(), stood) << "fading up from there";
    // These three seconds run past the moment when the intro's pause was due. The music still
    // playing afterwards shows that the pause went with the stopped fade.
    Run(3);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    EXPECT_EQ(source->playCount(), 1) << "it played on throughout";
}

TEST_F(BGMControllerTest, TheGameOverAfterAMatchResumesThePausedMusicFadingUpFromSilence) {
    PlayMenuMusic();
    // Matchmaking comes between the menu and the intro here and must not keep the intro from
    // fading and pausing the music.
    Enter(GAMESTATES::MATCHMAKING);
    Enter(GAMESTATES::INTRO);
    Run(2);
    Enter(GAMESTATES::GAMEPLAY);
    Run(1);
    ASSERT_FALSE(source->isPlaying());
    const float pausedAt = source->time();
    Enter(GAMESTATES::GAME_OVER);
    // One default frame is enough to pass the delay, start the music and move the volume off 0,
    // while the playhead is still where the pause left it.
    Step();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), pausedAt) << "it goes on from its pause";
    const float first = source->volume();
    EXPECT_GT(first, 0.0f);
    EXPECT_LT(first, 0.8f);
    Run(2);
    EXPECT_FLOAT_EQ(source->volume(), 0.8f);
    // The eight frames of 0.25 s move the playhead by exactly 2 s from the pause, so the music
    // neither restarted nor halted during the fade.
    EXPECT_FLOAT_EQ(source->time(), pausedAt + 2);
}

TEST_F(BGMControllerTest, OtherStatesLeaveARunningFadeAndThePlayingAlone) {
    for (GAMESTATES state : {GAMESTATES::MATCHMAKING, GAMESTATES::GAMEPLAY, GAMESTATES::END_OF_GAME}) {
        const std::string name = Game::ToString(state);
        // From the second round on the music already plays at 0.8. Setting it to 0 gives the menu
        // a fade that can be seen in every round.
        source->SetVolume(0);
        Enter(GAMESTATES::MENU);
        Run(1);
        const float level = source->volume();
        // The count is taken after the menu has had its second, so a start made by the menu itself
        // is not charged to the state under test.
        const int plays = source->playCount();
        Enter(state);
        EXPECT_FLOAT_EQ(source->volume(), level) << name;
        EXPECT_TRUE(source->isPlaying()) << name;
        // The second half of the menu's fade: one second before the state change and one after it
        // add up to the two seconds in which the fade ends undisturbed.
        Run(1);
        EXPECT_FLOAT_EQ(source->volume(), 0.8f) << name << ": the menu's fade ends on its own time";
        EXPECT_EQ(Tween::Tweens::ActiveCount(), 0u) << name;
        EXPECT_EQ(source->playCount(), plays) << name;
    }
}

TEST_F(BGMControllerTest, ADestroyedControllerNoLongerListens) {
    auto* speaker = Make<AudioSource>("speaker");
    speaker->SetVolume(0.5f);
    auto* other = Engine::GameObject::Create("music")->AddComponent<BGMController>(speaker);
    // The two controllers go in different ways: this one with its whole object, the fixture's as a
    // component alone, which leaves its object and source in place.
    Engine::Object::Destroy(other->gameObject());
    Engine::Object::Destroy(controller);
    // A frame runs between the destruction and the state change, so both removals have taken
    // effect before the menu is entered.
    Step();
    // The level is moved away from 0.8 so that a controller still listening would show itself by
    // fading it back up.
    source->SetVolume(0.1f);
    Enter(GAMESTATES::MENU);
    Run(3);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(speaker->isPlaying());
    EXPECT_FLOAT_EQ(source->volume(), 0.1f);
    EXPECT_FLOAT_EQ(speaker->volume(), 0.5f);
}

TEST_F(BGMControllerTest, TheFirstSceneGetsTheMusicObjectWithTheRegisteredClipOrNone) {
    Game::RegisterViewsModule();
    auto* clip = Engine::AssetObject::Create<Engine::AudioClip>(std::vector<std::uint8_t>{1, 2, 3});
    // The second round registers a null clip: the music object must still be made, only without a
    // clip. The cast gives both list elements the same type, which the deduced initializer list
    // needs.
    for (Engine::AudioClip* registered : {clip, static_cast<Engine::AudioClip*>(nullptr)}) {
        Engine::Resources::Register(BGMController::MusicResource, registered);
        Game::GameScenes::firstScenePresentation();
        std::vector<BGMController*> made;
        // The search also finds the fixture's own controller, which is left out so that only what
        // the first scene made is counted.
        for (BGMController* c : Engine::FindObjectsOfType<BGMController>())
            if (c != controller) made.push_back(c);
        ASSERT_EQ(made.size(), 1u);
        AudioSource* music = made[0]->BGMSource.Get();
        ASSERT_NE(music, nullptr);
        EXPECT_EQ(music->gameObject(), made[0]->gameObject());
        EXPECT_EQ(music->gameObject()->name(), "BGM");
        EXPECT_EQ(music->clip(), registered);
        // Nothing has lowered the new source's volume, so the level taken at creation is the full
        // 1.0, not the fixture's 0.8.
        EXPECT_FLOAT_EQ(made[0]->volume, 1.0f);
        // The object is removed and a frame run before the next round, which would otherwise find
        // two music objects and fail the count of one.
        Engine::Object::Destroy(made[0]->gameObject());
        Step();
    }
}

}  // namespace
