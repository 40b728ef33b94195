// The display's reactions to the game state and to the in-match phase.

#include <string>

#include "framework/app/SystemCore.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/LevelManagerLockstep.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/CharacterPreview.h"
#include "game/common/ExitPanel.h"
#include "game/common/Options.h"
#include "game/flow/hud/HUDManager.h"
#include "platform/engine/Camera.h"

namespace Game {
namespace {

// Read from the options at each use, so no copy has to be kept in step.
bool GoldEscapeCheat() { return Options::Instance()->simulationCheats.goldEscape; }

void ShowPreview(bool shown) {
    if (ICharacterPreview* preview = ICharacterPreview::current()) preview->SetActive(shown);
}

template <class T>
void ShowStateObjectOf(const Engine::Handle<T>& component, bool shown) {
    if (T* c = component.Get()) c->gameObject()->SetActive(shown);
}

void ShowStateObject(const Engine::Handle<Engine::GameObject>& object, bool shown) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(shown);
}

// Outline of the match clock and colour of the icon beside it.
void SetTimerColour(GameplayUI& panel, const Engine::Color& colour) {
    if (Engine::UI::Text* clock = panel.timer.Get()) clock->SetOutlineColor(colour);
    if (Engine::UI::Image* icon = panel.bgTimerIcon.Get()) icon->SetColor(colour);
}

// Runs the step on the display after the delay (at once for none), unless the display is
// gone by then. Never cancelled.
void Later(HUDManager& hud, float delay, std::function<void(HUDManager&)> step) {
    // The handle stands in for the reference, which could dangle by the time the step runs; a
    // display destroyed in between makes the step do nothing.
    Engine::Handle<HUDManager> held(&hud);
    QuorScript::ScriptUtils::CallDelayed(delay, [held, step = std::move(step)] {
        if (HUDManager* h = held.Get()) step(*h);
    });
}

// The pilot's lines share the icon and the inmate colour, and vary only in text and time on
// screen.
void PilotBanner(GameplayUI& panel, const std::string& text, float seconds) {
    panel.DisplayBigInfo(text, true, panel.pilotIcon.Get(), seconds, panel.inmateColor);
}

}  // namespace

void HUDManager::EnableUICamera(bool enable) {
    if (Engine::Camera* camera = Framework::SystemCore::config().UICamera.Get()) camera->SetEnabled(enable);
}

// Switches the surfaces and leaves the objects active, so a hidden root's texts can still be
// filled before it is shown. Callers pass at most one true.
void HUDManager::ShowRoots(bool connection, bool inMatch, bool gameOver) {
    if (Engine::LayoutSurface* root = connectionRoot.Get()) root->SetEnabled(connection);
    if (Engine::LayoutSurface* root = gameplayRoot.Get()) root->SetEnabled(inMatch);
    if (Engine::LayoutSurface* root = gameOverRoot.Get()) root->SetEnabled(gameOver);
}

void HUDManager::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info) {
    TimersDataAsset* timers = TimersDataAsset::Instance();
    // Without the timers asset all delays are 0, and the steps below run at once.
    const float fadeDuration = timers != nullptr ? timers->defaultFadeDuration : 0;
    const float switchTime = timers != nullptr ? timers->safeSwitchTime() : 0;
    switch (state) {
        case GAMESTATES::MENU:
            // Takes away the cover that END_OF_GAME leaves up. No root is enabled here, because
            // the menu is a screen of the UIManager and not part of this display.
            FadeOut();
            EnableUICamera(true);
            ShowRoots(false, false, false);
            ShowPreview(true);
            Framework::UI::UIManager::Instance()->OpenScreen(MenuScreen);
            break;
        case GAMESTATES::MATCHMAKING:
            // The counters are cleared as matchmaking begins, so figures from the last match do
            // not carry over.
            gameplay.UpdateCopCount(0);
            gameplay.UpdateInmatesCount(0);
            gameplay.UpdateKillCount(0, false);
            gameplay.UpdateExitPlacesCount();
            Fade(fadeDuration);
            // The fade is already running when the switch is scheduled. switchTime has to reach
            // past the fade-in, or the roots would be seen changing under a half-transparent
            // cover.
            Later(*this, switchTime, [](HUDManager& hud) {
                hud.ShowRoots(true, false, false);
                ShowPreview(false);
                hud.EnableUICamera(false);
            });
            break;
        case GAMESTATES::INTRO:
            // The panel is prepared here and again in GAMEPLAY, while the intro itself shows none
            // of the three roots.
            gameplay.InitGameHUD();
            Fade(fadeDuration);
            Later(*this, switchTime, [](HUDManager& hud) {
                hud.ShowRoots(false, false, false);
                ShowPreview(false);
            });
            break;
        case GAMESTATES::GAMEPLAY:
            gameplay.InitGameHUD();
            // Shown directly, without a fade or a delay. This relies on the intro lasting longer
            // than switchTime, since the intro's delayed step turns the in-match root off.
            ShowRoots(false, true, false);
            ShowPreview(false);
            ShowStateObject(gameplay.copsVictoryPanel, false);
            ShowStateObject(gameplay.gameOverChopperLeftPanel, false);
            // The price goes into the banner as coloured rich text and reads 0 when there is no
            // level manager. The banner stays for 7 seconds.
            if (GoldEscapeCheat()) {
                const LevelManagerLockstep* level = LevelManagerLockstep::Instance();
                const std::string price = std::to_string(level != nullptr ? level->GetExitMoney() : 0);
                gameplay.DisplayBigInfo("Collect <color=#FFD900>" + price + " gold</color> to call the copter.", false, nullptr,
                                        7, gameplay.inmateColor);
            }
            break;
        case GAMESTATES::GAME_OVER: {
            float wait = 0;
            if (timers != nullptr) {
                // The chosen length is stored in the shared timers asset as well as used for the
                // wait below, so other readers of the asset see the same value.
                timers->EOGTimerDuration =
                    info == GAMESTATES_INFO::VICTORY ? timers->victoryScreenDuration : timers->gameOverScreenDuration;
                wait = timers->EOGTimerDuration;
            }
            // Two delays in a row: with a wait of 3 and a switchTime of 0.5, the fade starts after
            // 3 seconds and the end screen replaces the match at 3.5. The inner step is scheduled
            // only once the outer one has run, and both times are captured by value because this
            // call has returned by then.
            Later(*this, wait, [fadeDuration, switchTime](HUDManager& hud) {
                hud.Fade(fadeDuration);
                Later(hud, switchTime, [](HUDManager& later) {
                    later.gameplay.GameOverHUD();
                    later.ShowRoots(false, false, true);
                    ShowPreview(true);
                });
            });
            break;
        }
        case GAMESTATES::END_OF_GAME:
            // Only raises the cover and leaves it up, unlike Fade; it stays until another fade
            // lowers it.
            FadeIn();
            break;
        default:
            break;
    }
}

void HUDManager::OnGameplayStateChanged(GAMEPLAY_STATES phase) {
    const bool gold = GoldEscapeCheat();
    GameplayUI& panel = gameplay;
    switch (phase) {
        case GAMEPLAY_STATES::COLLECT:
            // With the gold escape the GAMEPLAY state has already shown its own instruction, so
            // the survival banner is left out.
            if (!gold)
                Later(*this, CollectBannerDelay,
                      [](HUDManager& hud) { PilotBanner(hud.gameplay, "Survive until the copter arrives!", 4); });
            SetTimerColour(panel, panel.neutralColor);
            ShowStateObjectOf(panel.bgChopperIcon, false);
            ShowStateObjectOf(panel.bgTimerIcon, false);
            ShowStateObjectOf(panel.bgEscapesIcon, false);
            break;
        case GAMEPLAY_STATES::CHOPPER_CALLED: {
            // The room's name is used only without the gold escape: a room called "Kitchen" gives
            // "Here at Kitchen soon!". The gold variant shows the copter icon instead.
            const IExitPanel* exit = IExitPanel::current();
            PilotBanner(panel, gold ? std::string("On my way!") : "Here at " + (exit != nullptr ? exit->CurrentRoomName() : "") + " soon!",
                        4);
            SetTimerColour(panel, panel.chopperComingColor);
            ShowStateObjectOf(panel.bgEscapesIcon, false);
            ShowStateObjectOf(panel.bgChopperIcon, gold);
            break;
        }
        case GAMEPLAY_STATES::UNLOCK_ESCAPE:
            PilotBanner(panel, "Here! Go to the copter now!", 3);
            SetTimerColour(panel, panel.emergencyColor);
            ShowStateObjectOf(panel.bgChopperIcon, false);
            // Exactly one of these two icons is shown: the escapes icon with the gold escape, the
            // timer icon without it.
            ShowStateObjectOf(panel.bgEscapesIcon, gold);
            ShowStateObjectOf(panel.bgTimerIcon, !gold);
            break;
        // Shows the timer icon in both variants. The clock's colour and the escapes icon are not
        // touched, so they stay as the phase before left them.
        case GAMEPLAY_STATES::LAST_ESCAPES:
            ShowStateObjectOf(panel.bgChopperIcon, false);
            ShowStateObjectOf(panel.bgTimerIcon, true);
            break;
        default:
            break;
    }
}

}  // namespace Game
