// The tutorial overlay on the manual clock, over a real profile: what may show a step, a
// completion by press (the target clicked, the id validated, the completion event after its
// delay), a skip (extra ids, no event), the game ending while a step shows, an input step
// whose button is already held, touch blocking by step, the validation animation, and the
// shipped steps chained from the start of the gameplay in the first-time flow.

#include "game/flow/hud/TutorialManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/flow/LockstepData.h"
#include "game/common/ClientData.h"
#include "game/common/Options.h"
#include "game/flow/hud/TutorialLayout.h"
#include "game/flow/hud/TutorialSteps.h"
#include "game/flow/input/VirtualAxis.h"
#include "game/progression/UserData.h"
#include "platform/engine/VirtualInput.h"
#include "tests/game/flow/hud/PadsOff.h"
#include "tests/game/flow/hud/ProfileHUDFixture.h"
#include "tests/game/flow/hud/TestTimers.h"

namespace {

using Game::GAMESTATES;
using Game::GAMESTATES_INFO;
using Game::TUTO_TYPE;
using Game::TutorialManager;
using Game::TutorialStep;

// Builds a tutorial overlay on a real HUD and drives it frame by frame, in steps of 0.05 s of
// manual time. Steps made by Step() go through Build(), which lays out the overlay and hooks the
// completion events; overlay is null until a layout has been built. Tests then trigger a step,
// click the overlay's buttons or set inputs, and let time pass with Run(). Results are read from
// two sides: the ids validated in the profile, and the ids in raised, which arrive later.
constexpr double FrameSeconds = 0.05;

class TutorialManagerTest : public HUDTests::ProfileHUDTest {
protected:
    void SetUp() override {
        ProfileHUDTest::SetUp();
        timers = HUDTests::RegisterTestTimers();
        // These two times, with 0.2 s more, make the 0.95 s after which a completion event is
        // raised: 0.25 + 0.5 + 0.2. Changing them shifts the waits written as numbers in the
        // tests.
        timers->tutoFadeDuration = 0.5f;
        timers->tutoDelayToFadeAfterValidation = 0.25f;
        Engine::GameObject* target = Engine::GameObject::Create("Target");
        target->transform()->SetParent(hud->gameplayRoot.Get()->transform(), false);
        // Both anchors are the same point, so the size delta is the target's actual size, 100 by
        // 50. The mask's expected size is derived from it.
        auto* rect = target->AddComponent<Engine::RectLayout>();
        rect->SetAnchorMin({0.1f, 0.2f});
        rect->SetAnchorMax({0.1f, 0.2f});
        rect->SetSizeDelta({100, 50});
        target->AddComponent<Engine::UI::Button>()->AddClickHandler([this] { ++targetClicks; });
    }
    void TearDown() override {
        Engine::VirtualInput::Reset();
        ProfileHUDTest::TearDown();
    }
    // The mask and the forwarded press both go to the one Target object from SetUp. Fields not set
    // here keep the step defaults, among them the 1 s delay that the waits below count on.
    static TutorialStep Step(std::string id, TUTO_TYPE type = TUTO_TYPE::BUTTON) {
        TutorialStep step;
        step.data.id = std::move(id);
        step.data.tutoType = type;
        step.data.scaleMargin = 0.25f;
        step.target = "Target";
        step.button = "Target";
        return step;
    }
    // The overlay over these steps, then one frame; each step's completion event counted.
    void Build(std::vector<TutorialStep> list) {
        auto* steps = Engine::AssetObject::Create<Game::TutorialSteps>();
        steps->steps = std::move(list);
        overlay = Game::TutorialLayout::Build(*hud, steps);
        // Taken by reference so that the listener lands on the overlay's own record; the id is
        // captured by value and outlives the loop.
        for (Game::TutoData& tuto : overlay->tutos)
            tuto.eventOnComplete.AddPersistentListener([this, id = tuto.id] { raised.push_back(id); });
        StepBy(FrameSeconds);
    }
    void StepBy(double seconds) {
        clock->Advance(seconds);
        Engine::Runtime::RunFrame();
    }
    // Runs whole frames, rounding a part frame up: Run(0.15) runs three, starting at 0, 0.05 and
    // 0.10. The 1e-6 keeps a sum that lands a hair under the duration from adding one more.
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-6; t += FrameSeconds) StepBy(FrameSeconds);
    }
    std::vector<std::string> Validated() const {
        std::vector<std::string> ids;
        if (const auto list = Game::UserData::ValidatedTutos())
            for (std::size_t i = 0; i < list->size(); ++i) ids.push_back((*list)[static_cast<std::int32_t>(i)]);
        return ids;
    }
    float Alpha() const { return overlay->canvasGroup.Get()->alpha(); }

    Game::TimersDataAsset* timers = nullptr;
    TutorialManager* overlay = nullptr;
    int targetClicks = 0;
    std::vector<std::string> raised;
};

TEST_F(TutorialManagerTest, TriggersThatShowNothing) {
    TutorialStep off = Step("Off");
    off.data.active = false;
    Build({Step("Press"), off});
    const auto log = InitializeWithRecorder();
    struct Case {
        const char* what;
        const char* id;
        bool bypass;
        const char* logged;
    } cases[] = {
        {"bypassTuto", "Press", true, nullptr},
        {"an unknown id", "Nope", false, "tutodata Nope does not exists"},
        {"an inactive step", "Off", false, "tutodata Off is deactivated, no big deal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game::Options::Instance()->bypassTuto = c.bypass;
        overlay->TriggerTutorial(c.id);
        // Two seconds exceed the 1 s delay plus the 0.5 s fade-in, so a step wrongly started would
        // be visible by now.
        Run(2);
        EXPECT_FALSE(overlay->tutoInProgress);
        EXPECT_EQ(Alpha(), 0);
        EXPECT_TRUE(Validated().empty());
        if (c.logged != nullptr) {
            EXPECT_EQ(log->Count(c.logged), 1);
        }
    }
    Game::Options::Instance()->bypassTuto = false;
    Game::UserData::ValidatedTutos()->Add("Press");
    overlay->TriggerTutorial("Press");
    EXPECT_FALSE(overlay->tutoInProgress) << "a validated step";
}

TEST_F(TutorialManagerTest, PressValidatesAndRaisesTheCompletionEventAfterItsDelay) {
    Build({Step("Press"), Step("Other")});
    overlay->TriggerTutorial("Press");
    overlay->TriggerTutorial("Other");
    ASSERT_TRUE(overlay->tutoInProgress);
    EXPECT_EQ(overlay->currentTuto()->id, "Press") << "a second trigger is ignored";
    // The mask takes the target's anchors and its size enlarged by the 0.25 margin: 100 × 1.25 =
    // 125 and 50 × 1.25 = 62.5.
    const Engine::RectLayout* hole = overlay->mask.Get();
    EXPECT_EQ(hole->anchorMin(), (Engine::Vector2{0.1f, 0.2f}));
    EXPECT_EQ(hole->sizeDelta(), (Engine::Vector2{125, 62.5f}));
    EXPECT_FALSE(overlay->mainBtn.Get()->interactable());
    Run(1.55);  // the delay, then the fade-in
    EXPECT_EQ(Alpha(), 1);
    EXPECT_TRUE(overlay->mainBtn.Get()->interactable());

    // One click is passed on to the target, stores the id in the profile and ends the step at
    // once. The event and the fade-out are still to come.
    overlay->mainBtn.Get()->InvokeClick();
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(Validated(), std::vector<std::string>{"Press"});
    EXPECT_FALSE(overlay->tutoInProgress);
    // These 18 frames end short of 0.95 s; the two below reach 1 s and pass it.
    Run(0.9);
    EXPECT_TRUE(raised.empty());
    Run(0.1);  // 0.25 + 0.5 + 0.2
    EXPECT_EQ(raised, std::vector<std::string>{"Press"});
    Run(1);
    EXPECT_EQ(Alpha(), 0);
    EXPECT_FALSE(overlay->tutoInProgress) << "the ignored trigger was not queued";
    overlay->mainBtn.Get()->InvokeClick();
    EXPECT_EQ(Validated(), std::vector<std::string>{"Press"});
}

TEST_F(TutorialManagerTest, SkipValidatesTheListedIdsAndRaisesNoEvent) {
    TutorialStep skipped = Step("Skipped");
    skipped.data.additionalTutosToSkip = {"Later"};
    // This flag makes the skip click the target as well, hence the one target click expected
    // below.
    skipped.data.skippingTriggersPressingBehaviour = true;
    Build({skipped, Step("Later")});
    overlay->TriggerTutorial("Skipped");
    overlay->skipBtn.Get()->InvokeClick();
    EXPECT_EQ(targetClicks, 1);
    EXPECT_EQ(Validated(), (std::vector<std::string>{"Skipped", "Later"}));
    // Three seconds are far past the 0.95 s of a completed step, so an empty raised list means no
    // event, not a late one.
    Run(3);
    EXPECT_TRUE(raised.empty());
    EXPECT_EQ(Alpha(), 0);
    overlay->TriggerTutorial("Later");
    EXPECT_FALSE(overlay->tutoInProgress);
}

TEST_F(TutorialManagerTest, TheGameEndingFadesTheStepOutUnvalidated) {
    Build({Step("Press"), Step("Watch", TUTO_TYPE::AXIS_MONITORING)});
    overlay->tutos[1].axisOrInputs = {"Horizontal"};
    // An enabled touch pad registers the axis name Horizontal too, so the pads are off before the
    // test registers its own.
    HUDTests::SwitchPadsOff(hud->gameplay);
    Game::VirtualAxis horizontal("Horizontal");
    Engine::VirtualInput::RegisterVirtualAxis(horizontal);
    for (const char* id : {"Press", "Watch"}) {
        SCOPED_TRACE(id);
        overlay->TriggerTutorial(id);
        Run(0.5);
        overlay->OnGameStateChanged(GAMESTATES::GAME_OVER, GAMESTATES_INFO::DIED);
        EXPECT_FALSE(overlay->tutoInProgress);
        horizontal.Update(1);
        overlay->mainBtn.Get()->InvokeClick();
        Run(2);
        // Back to rest, or the next step would start with its axis already moved.
        horizontal.Update(0);
        EXPECT_EQ(Alpha(), 0);
        EXPECT_TRUE(Validated().empty());
        EXPECT_TRUE(raised.empty());
    }
}

TEST_F(TutorialManagerTest, AnInputStepWhoseButtonIsHeldCompletesAtTheFirstTest) {
    TutorialStep hold = Step("Hold", TUTO_TYPE::INPUT_MONITORING);
    hold.data.axisOrInputs = {"Jump", "Fire"};
    Build({hold});
    HUDTests::SwitchPadsOff(hud->gameplay);
    // One of the listed buttons is enough, as Jump stays up. It is set down before the trigger, so
    // a held button counts without a fresh press.
    Engine::VirtualInput::SetButtonDown("Fire");
    overlay->TriggerTutorial("Hold");
    // These 19 frames are 0.95 s, just short of the 0.99 s at which the input is first tested.
    Run(0.95);
    EXPECT_TRUE(Validated().empty());
    StepBy(FrameSeconds);  // the delay (less 0.01 s) ends in this frame
    EXPECT_EQ(Validated(), std::vector<std::string>{"Hold"});
    EXPECT_FALSE(overlay->tutoInProgress);
}

TEST_F(TutorialManagerTest, OnlyALockingStepBlocksTouches) {
    TutorialStep free = Step("Free");
    free.data.locking = false;
    Build({Step("Locking"), free});
    for (const auto& [id, locking] : {std::pair{"Free", false}, std::pair{"Locking", true}}) {
        SCOPED_TRACE(id);
        overlay->TriggerTutorial(id);
        EXPECT_EQ(overlay->opaqueBlockingImg.Get()->raycastTarget(), locking);
        EXPECT_EQ(overlay->btnCanvases[0].Get()->blocksRaycasts(), locking);
        EXPECT_TRUE(overlay->skipButtonCanvas.Get()->blocksRaycasts());
        overlay->skipBtn.Get()->InvokeClick();
        // Past the 0.25 s delay, but before a 0.5 s fade following it could end: touches are freed
        // without waiting for the whole fade-out.
        Run(0.3);
        EXPECT_FALSE(overlay->opaqueBlockingImg.Get()->raycastTarget());
        EXPECT_FALSE(overlay->skipButtonCanvas.Get()->blocksRaycasts());
    }
}

TEST_F(TutorialManagerTest, TheValidationAnimationHoldsTheStepUntilItEnds) {
    TutorialStep animated = Step("Animated");
    animated.data.displayValidationAnimation = true;
    Build({animated});
    EXPECT_FALSE(overlay->validationAnimation.Get()->activeSelf());
    overlay->TriggerTutorial("Animated");
    Run(1.55);
    overlay->mainBtn.Get()->InvokeClick();
    // With the animation on, the click leaves the step in progress, unlike a plain press, which
    // ends it at once.
    EXPECT_TRUE(overlay->validationAnimation.Get()->activeSelf());
    EXPECT_TRUE(overlay->tutoInProgress);
    // The share is 0.75 × 0.5 s = 0.375 s, which eight frames cover while the clip still runs.
    Run(0.4);  // the button groups fade over 0.75 of the fade
    EXPECT_EQ(overlay->btnCanvases[0].Get()->alpha(), 0);
    EXPECT_TRUE(overlay->tutoInProgress);
    Run(0.15);  // the clip's end
    EXPECT_FALSE(overlay->validationAnimation.Get()->activeSelf());
    EXPECT_FALSE(overlay->tutoInProgress);
}

TEST_F(TutorialManagerTest, TheShippedStepsChainFromTheGameplayOfTheFirstTimeFlow) {
    Game::RegisterLockstepDataReaders();
    std::ifstream file(std::string(CELLBLOCK_SOURCE_DIR) + "/data/client/TutorialSteps.json");
    std::stringstream text;
    text << file.rdbuf();
    ASSERT_TRUE(Game::ClientData::RegisterText(text.str(), Game::TutorialSteps::ResourcePath, "TutorialSteps.json"));
    overlay = Game::TutorialLayout::Build(*hud, Game::TutorialSteps::Instance());
    ASSERT_EQ(overlay->tutos.size(), 3u);
    // Each shipped target path has to resolve in the built HUD, so renaming a HUD element shows up
    // here with the step's id.
    for (const Game::TutoData& tuto : overlay->tutos) EXPECT_NE(tuto.targetRect.Get(), nullptr) << tuto.id;

    HUDTests::SwitchPadsOff(hud->gameplay);
    Game::VirtualAxis horizontal("Horizontal");
    Game::VirtualAxis look("Mouse X");
    Engine::VirtualInput::RegisterVirtualAxis(horizontal);
    Engine::VirtualInput::RegisterVirtualAxis(look);
    // Both axes and the button are held from before the first step, so a step in the chain can
    // complete as soon as it tests its input.
    horizontal.Update(1);
    look.Update(0.5f);
    Engine::VirtualInput::SetButtonDown("Fire");
    ASSERT_TRUE(Game::UserData::isFTUE());
    overlay->OnGameStateChanged(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    ASSERT_TRUE(overlay->tutoInProgress);
    Run(10);
    EXPECT_EQ(Validated(), (std::vector<std::string>{"MoveTuto", "LookTuto", "ShootTuto"}));
    EXPECT_FALSE(overlay->tutoInProgress);
}

}  // namespace
