/*
 * Drives the revive countdown and the ways out of it. Opening fills the texts and makes the fade
 * group interactable, the flag the per-frame step checks before it counts, so every way out clears
 * it first. When the count runs out, the panel fades while a delayed call swaps the display;
 * quitting, or a match that has already ended, hides the panel at once without a fade.
 */
#include "game/flow/hud/CopRevive.h"

#include <cmath>
#include <string>

#include "framework/script/ScriptUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/flow/hud/HUDManager.h"
#include "game/progression/UserData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweens.h"

namespace Game {

namespace {
std::string WholeSeconds(float seconds) { return std::to_string(static_cast<long long>(std::floor(seconds))); }
}  // namespace

void CopRevive::FadeTo(float to, float seconds) {
    Engine::UI::FadeGroup* group = canvasGroup.Get();
    if (group == nullptr) return;
    // Tweens are killed by target, which is why the new one is tagged with SetTarget(group) below.
    // Without the tag a fade-out could run against an unfinished fade-in.
    Tween::Tweens::Kill(group);
    // The tween may still run when the group is gone, so its callbacks look the group up through a
    // handle instead of keeping the pointer.
    Engine::Handle<Engine::UI::FadeGroup> held(group);
    Tween::Tweens::To([held] { return held.Get() != nullptr ? held.Get()->alpha() : 0.0f; },
                      [held](const float& alpha) {
                          if (Engine::UI::FadeGroup* g = held.Get()) g->SetAlpha(alpha);
                      },
                      to, seconds)
        ->SetTarget(group);
}

void CopRevive::OpenPanelRevive() {
    canvasGroup = Engine::Handle<Engine::UI::FadeGroup>(gameObject()->GetComponent<Engine::UI::FadeGroup>());
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    if (Engine::UI::FadeGroup* group = canvasGroup.Get()) {
        // FadeTo starts from the group's current alpha, so it has to be zero before the call.
        group->SetAlpha(0);
        FadeTo(1, timers != nullptr ? timers->fadeInTime : 0);
        group->SetInteractable(true);
    }
    if (Engine::UI::Text* rank = rankNumber.Get())
        rank->SetText("<size=80><color=#FFCC00># " + std::to_string(UserData::EOGinfo.rank) + "</color></size>/" +
                      std::to_string(UserData::EOGinfo.totalInmate));
    currentCooldown = timeBeforeQuit;
    if (Engine::UI::Text* seconds = timer.Get()) seconds->SetText(WholeSeconds(timeBeforeQuit + 1));
}

void CopRevive::Update() {
    Engine::UI::FadeGroup* group = canvasGroup.Get();
    if (group == nullptr || !group->interactable()) return;
    // The match ended while the offer ran (the cops won meanwhile): nothing is left to revive
    // into, so the offer goes without changing the game state.
    const GAMESTATES state = GameManager::GameState();
    if (state == GAMESTATES::GAME_OVER || state == GAMESTATES::END_OF_GAME) {
        group->SetInteractable(false);
        gameObject()->SetActive(false);
        return;
    }
    if (currentCooldown > 0) {
        const float before = currentCooldown;
        currentCooldown -= Engine::Time::deltaTime();
        // The text changes only when the floor drops, not every frame. With 4.5 seconds the panel
        // opens at "5"; a step from 4.01 to 3.99 then shows floor(4.99) = "4", and the step past
        // zero shows "0".
        if (std::floor(currentCooldown) < std::floor(before)) {
            if (Engine::UI::Text* seconds = timer.Get()) {
                if (auto* animation = seconds->gameObject()->GetComponent<Engine::Animation>()) animation->Play();
                seconds->SetText(WholeSeconds(currentCooldown + 1));
            }
        }
        return;
    }
    // Reached on the first update after the count has passed zero. It runs once, because
    // ReviveAsCop makes the group non-interactable and the check at the top then returns.
    ReviveAsCop();
}

void CopRevive::ReviveAsCop() {
    const TimersDataAsset* timers = TimersDataAsset::Instance();
    if (Engine::UI::FadeGroup* group = canvasGroup.Get()) group->SetInteractable(false);
    FadeTo(0, timers != nullptr ? timers->fadeOutTime : 0);
    GameManager::SetGameState(GAMESTATES::GAMEPLAY, GAMESTATES_INFO::NONE);
    Engine::Handle<Engine::GameObject> panel(gameObject());
    // The display switches even if the panel's object is gone by then; only the hiding depends on
    // the handle. The object stays active until this call.
    QuorScript::ScriptUtils::CallDelayed(timers != nullptr ? timers->safeSwitchTime() : 0, [panel] {
        GameplayUI& display = HUDManager::Instance()->gameplay;
        display.SwitchCopHUD();
        display.DisplayBigInfo(ReviveBanner, false, nullptr, ReviveBannerSeconds, display.copColor);
        if (Engine::GameObject* object = panel.Get()) object->SetActive(false);
    });
}

void CopRevive::SetGameOver() {
    if (Engine::UI::FadeGroup* group = canvasGroup.Get()) group->SetInteractable(false);
    if (GameManager* manager = GameManager::Instance()) manager->SetGameOver(GAMESTATES_INFO::DIED);
    gameObject()->SetActive(false);
}

}  // namespace Game
