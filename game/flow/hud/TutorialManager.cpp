/*
 * Runs the tutorial overlay one step at a time. TriggerTutorial lays the button and the hole over
 * the target, wires the handlers or an input watch, and starts the fade-in; a press, a watched
 * input or a skip then validates the step in the profile and leads to the fade-out. The flag
 * tutoInProgress refuses a second step meanwhile. The canvas fades and the buttons' fade share one
 * routine slot, so whoever starts a fade stops the previous one first. Steps are passed around as
 * indices into tutos, which must therefore keep its order and size while handlers or routines are
 * alive.
 */
#include "game/flow/hud/TutorialManager.h"

#include <algorithm>

#include "core/Log.h"
#include "framework/script/ScriptUtils.h"
#include "game/flow/GameManager.h"
#include "game/flow/assets/TimersDataAsset.h"
#include "game/common/Options.h"
#include "game/progression/UserData.h"
#include "platform/engine/Animation.h"
#include "platform/engine/LayoutSurface.h"
#include "platform/engine/Time.h"
#include "platform/engine/VirtualInput.h"
#include "platform/engine/Waits.h"

namespace Game {

namespace {

float TutoFadeSeconds() { return TimersDataAsset::ValueOr(&TimersDataAsset::tutoFadeDuration, 0.6f); }

float TutoValidationDelay() { return TimersDataAsset::ValueOr(&TimersDataAsset::tutoDelayToFadeAfterValidation, 0.2f); }

// The clamp matters to the fades: their last frame usually overshoots the duration, which would
// push t past 1.
float TutoLerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

void TutoSetAlpha(const Engine::Handle<Engine::UI::FadeGroup>& group, float alpha) {
    if (Engine::UI::FadeGroup* g = group.Get()) g->SetAlpha(alpha);
}

// Adds the id to the profile's validated list unless it is there.
void TutoValidate(const std::string& id) {
    const std::shared_ptr<UserData::TextList> validated = UserData::ValidatedTutos();
    if (validated != nullptr && !validated->Contains(id)) validated->Add(id);
}

// Without a list nothing counts as validated, and TutoValidate records nothing either.
bool TutoIsValidated(const std::string& id) {
    const std::shared_ptr<UserData::TextList> validated = UserData::ValidatedTutos();
    return validated != nullptr && validated->Contains(id);
}

}  // namespace

// Null until a first step has been accepted. Afterwards it keeps giving the latest step even when
// that one is over, so tutoInProgress is the test for a step being shown.
const TutoData* TutorialManager::currentTuto() const { return _shownOnce && _current < tutos.size() ? &tutos[_current] : nullptr; }

void TutorialManager::Awake() {
    const Engine::Handle<TutorialManager> self(this);
    _onGameState = GameManager::onGameStateChanged().Add([self](GAMESTATES state, GAMESTATES_INFO info) {
        if (TutorialManager* manager = self.Get()) manager->OnGameStateChanged(state, info);
    });
    if (auto* canvas = gameObject()->GetComponent<Engine::LayoutSurface>()) canvas->SetEnabled(true);
}

void TutorialManager::EnsureStarted() {
    // The overlay's parts are set once the component is added: it starts hidden at its first
    // frame, or at the first step if that comes sooner.
    if (_started) return;
    _started = true;
    TutoSetAlpha(canvasGroup, 0);
    if (Engine::GameObject* animation = validationAnimation.Get()) animation->SetActive(false);
}

void TutorialManager::Update() { EnsureStarted(); }

void TutorialManager::OnDestroy() { GameManager::onGameStateChanged().Remove(_onGameState); }

void TutorialManager::OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO) {
    if (state == GAMESTATES::GAME_OVER && tutoInProgress) {
        // The match is over: the step goes unvalidated, and neither its input watch nor its
        // buttons may validate it afterwards.
        StopInputWatch();
        if (Engine::UI::Button* main = mainBtn.Get()) main->RemoveAllClickHandlers();
        if (Engine::UI::Button* skip = skipBtn.Get()) skip->RemoveAllClickHandlers();
        OnTutorialWasCompleted();
    } else if (state == GAMESTATES::GAMEPLAY && UserData::isFTUE()) {
        // Safe to ask for at every entry into gameplay: TriggerTutorial refuses the step once it
        // is validated or while another is in progress.
        TriggerTutorial(FirstStep);
    }
}

void TutorialManager::TriggerTutorial(const std::string& ID) {
    // Must come before the fade-in starts; otherwise the first Update would set the canvas back to
    // invisible.
    EnsureStarted();
    // A request made during another step is dropped, not queued.
    if (tutoInProgress) return;
    if (TutoIsValidated(ID) || Options::Instance()->bypassTuto) return;
    const auto found = std::find_if(tutos.begin(), tutos.end(), [&](const TutoData& t) { return t.id == ID; });
    if (found == tutos.end()) {
        Framework::Log::Error("tutodata " + ID + " does not exists");
        return;
    }
    if (!found->active) {
        Framework::Log::Warning("tutodata " + ID + " is deactivated, no big deal");
        return;
    }
    // Handlers and routines carry this index and look the step up again when they run.
    const std::size_t step = static_cast<std::size_t>(found - tutos.begin());
    const TutoData& tuto = *found;
    _current = step;
    _shownOnce = true;
    tutoInProgress = true;

    // Without a target, the button and the hole stay where the previous step put them.
    if (const Engine::RectLayout* target = tuto.targetRect.Get()) {
        if (Engine::UI::Button* main = mainBtn.Get())
            if (auto* layout = main->gameObject()->GetComponent<Engine::RectLayout>()) CopyRectTransform(*target, *layout, tuto.scaleMargin);
        if (Engine::RectLayout* hole = mask.Get()) CopyRectTransform(*target, *hole, tuto.scaleMargin);
    }
    if (Engine::UI::Text* label = tutoText.Get()) label->SetText(tuto.text);
    if (Engine::UI::ContentSizeFitter* fit = fitter.Get()) {
        // Follows SetText so that the box is fitted to the new text.
        fit->SetLayoutHorizontal();
        fit->SetLayoutVertical();
    }
    Engine::UI::Button* main = mainBtn.Get();
    Engine::UI::Button* skip = skipBtn.Get();
    if (main != nullptr) {
        // Presses wait until FadeIn has finished, which makes the button interactable again.
        main->SetInteractable(false);
        // The previous step's handlers would otherwise still fire and complete that step again.
        main->RemoveAllClickHandlers();
    }
    if (skip != nullptr) skip->RemoveAllClickHandlers();
    SetBlocking(tuto.locking);

    const Engine::Handle<TutorialManager> self(this);
    // A copied handle, so a target button destroyed while the step shows is simply not pressed.
    const Engine::Handle<Engine::UI::Button> target = tuto.targetButton;
    if (tuto.tutoType == TUTO_TYPE::BUTTON) {
        // The covered button's own action runs first, then the step completes.
        if (main != nullptr)
            main->AddClickHandler([self, target, step] {
                if (Engine::UI::Button* pressed = target.Get()) pressed->InvokeClick();
                if (TutorialManager* manager = self.Get()) manager->OnPress(step);
            });
        // Skipping normally leaves the game's button alone; this flag makes a skip perform its
        // action too.
        const bool alsoPress = tuto.skippingTriggersPressingBehaviour;
        if (skip != nullptr)
            skip->AddClickHandler([self, target, step, alsoPress] {
                if (Engine::UI::Button* pressed = target.Get(); pressed != nullptr && alsoPress) pressed->InvokeClick();
                if (TutorialManager* manager = self.Get()) manager->OnSkip(step);
            });
    } else {
        // For watched input the main button gets no handler: the player completes the step with
        // the real control, or skips it, which must also end the watch.
        axisMonitoringRoutine = StartCoroutine(InputWatch(step));
        if (skip != nullptr)
            skip->AddClickHandler([self, step] {
                if (TutorialManager* manager = self.Get()) {
                    manager->StopInputWatch();
                    manager->OnSkip(step);
                }
            });
    }
    // A completed step frees tutoInProgress before its fade-out is over, so that fade may still be
    // running and would fight this one over the canvas alpha.
    StopFade();
    fadeRoutine = StartCoroutine(FadeIn(step));
}

// Copies placement only, so both layouts need comparable parents to coincide. The margin scales
// the size delta: a ratio of 0.2 turns 100 x 50 into 120 x 60.
void TutorialManager::CopyRectTransform(const Engine::RectLayout& from, Engine::RectLayout& to, float addedRatio) {
    to.SetAnchorMin(from.anchorMin());
    to.SetAnchorMax(from.anchorMax());
    to.SetAnchoredPosition(from.anchoredPosition());
    to.SetSizeDelta(from.sizeDelta() * (1 + addedRatio));
}

void TutorialManager::SetBlocking(bool locking) {
    if (Engine::UI::Image* blocker = opaqueBlockingImg.Get()) blocker->SetRaycastTarget(locking);
    for (const auto& group : btnCanvases)
        if (Engine::UI::FadeGroup* g = group.Get()) g->SetBlocksRaycasts(locking);
    // The skip button always works while a step shows.
    if (Engine::UI::FadeGroup* g = skipButtonCanvas.Get()) g->SetBlocksRaycasts(true);
}

void TutorialManager::SetButtonGroupsAlpha(float alpha) {
    for (const auto& group : btnCanvases) TutoSetAlpha(group, alpha);
    TutoSetAlpha(skipButtonCanvas, alpha);
}

void TutorialManager::StopFade() {
    if (!fadeRoutine.IsNone()) StopCoroutine(fadeRoutine);
    fadeRoutine = {};
}

// Safe to call without a watch; clearing the handle keeps a second call from stopping the same
// routine again.
void TutorialManager::StopInputWatch() {
    if (!axisMonitoringRoutine.IsNone()) StopCoroutine(axisMonitoringRoutine);
    axisMonitoringRoutine = {};
}

// One matching name is enough. An empty list never matches, so such a step can only be skipped.
bool TutorialManager::InputDone(const TutoData& tuto) const {
    for (const std::string& name : tuto.axisOrInputs) {
        if (tuto.tutoType == TUTO_TYPE::INPUT_MONITORING && Engine::VirtualInput::GetButton(name)) return true;
        if (tuto.tutoType == TUTO_TYPE::AXIS_MONITORING && Engine::VirtualInput::GetAxis(name) != 0) return true;
    }
    return false;
}

Engine::Routine TutorialManager::InputWatch(std::size_t step) {
    // Ends 0.01 s before the fade-in's own delay: a delay of 1 starts the watch after 0.99 s.
    co_await Engine::WaitForSeconds(tutos[step].delay - 0.01f);
    while (true) {
        // Yields once per pass, so the loop checks once per frame instead of blocking it.
        co_await Engine::EndOfFrame{};
        if (InputDone(tutos[step])) break;
    }
    // The routine is about to end by itself, so its handle is dropped before a later
    // StopInputWatch can use it.
    axisMonitoringRoutine = {};
    OnPress(step);
}

void TutorialManager::OnPress(std::size_t step) {
    const TutoData& tuto = tutos[step];
    TutoValidate(tuto.id);
    // With the animation the step stays in progress while only the buttons fade, and the end of
    // the clip completes it. Without it the whole overlay starts to fade out at once.
    if (tuto.displayValidationAnimation) {
        ShowValidationAnimation();
        StopFade();
        fadeRoutine = StartCoroutine(FadeButtons());
    } else {
        OnTutorialWasCompleted();
    }
    // Further taps during the fade must not complete the step a second time.
    if (Engine::UI::Button* main = mainBtn.Get()) main->RemoveAllClickHandlers();
    if (!tuto.eventOnComplete.empty()) {
        // Copied so that the delayed call does not depend on the manager or its list. It waits for
        // the fade-out's delay and duration (0.2 + 0.6 s with the fallback values) plus
        // EventExtraDelay, because a listener may trigger the next step, which would cut that fade
        // short.
        const Engine::EditorEvent completed = tuto.eventOnComplete;
        QuorScript::ScriptUtils::CallDelayed(TutoValidationDelay() + TutoFadeSeconds() + EventExtraDelay,
                                             [completed] { completed.Invoke(); });
    }
}

void TutorialManager::ShowValidationAnimation() {
    Engine::GameObject* shown = validationAnimation.Get();
    if (shown == nullptr) return;
    shown->SetActive(true);
    // The animation's clip, when it has one, ends it: hidden again, the step completed.
    Engine::Animation* clip = shown->GetComponent<Engine::Animation>();
    if (clip == nullptr || !clip->Play()) return;
    const Engine::Handle<TutorialManager> self(this);
    QuorScript::ScriptUtils::CallDelayed(clip->clipLength(), [self] {
        TutorialManager* manager = self.Get();
        if (manager == nullptr) return;
        if (Engine::GameObject* animation = manager->validationAnimation.Get()) animation->SetActive(false);
        manager->OnValidationAnimationCompleted();
    });
}

void TutorialManager::OnValidationAnimationCompleted() {
    // A skip or the end of the match may have completed the step before the clip's time ran out;
    // completing it again would restart the fade-out.
    if (tutoInProgress) OnTutorialWasCompleted();
}

void TutorialManager::OnSkip(std::size_t step) {
    const TutoData& tuto = tutos[step];
    TutoValidate(tuto.id);
    // Marked as validated without being shown, so TriggerTutorial refuses them later. The
    // completion event is not raised on a skip, so the steps it names do not follow.
    for (const std::string& other : tuto.additionalTutosToSkip) TutoValidate(other);
    OnTutorialWasCompleted();
    if (Engine::UI::Button* skip = skipBtn.Get()) skip->RemoveAllClickHandlers();
}

void TutorialManager::OnTutorialWasCompleted() {
    StopFade();
    fadeRoutine = StartCoroutine(FadeOut());
    // Cleared while the overlay is still fading, so a new step may start at once and take over the
    // fade.
    tutoInProgress = false;
}

Engine::Routine TutorialManager::FadeIn(std::size_t step) {
    TutoSetAlpha(canvasGroup, 0.01f);
    // The buttons' own groups may still be at 0 from FadeButtons, so they are restored; from here
    // the canvas alpha alone governs what is seen.
    SetButtonGroupsAlpha(1);
    co_await Engine::WaitForSeconds(tutos[step].delay);
    const float duration = TutoFadeSeconds();
    const Engine::UI::FadeGroup* group = canvasGroup.Get();
    const float start = group != nullptr ? group->alpha() : 0;
    float remaining = duration;
    // A duration of 0 skips the loop and with it the division; the line after the loop sets the
    // final alpha. With 0.6 s and 0.3 s remaining, t is 0.5, which from a start of 0.01 gives
    // 0.505.
    while (remaining > 0) {
        co_await Engine::NextFrame{};
        remaining -= Engine::Time::deltaTime();
        TutoSetAlpha(canvasGroup, TutoLerp(start, 1, 1 - remaining / duration));
    }
    TutoSetAlpha(canvasGroup, 1);
    if (Engine::UI::Button* main = mainBtn.Get()) main->SetInteractable(true);
    fadeRoutine = {};
}

// Fades the button groups only, leaving the canvas visible for the validation animation that plays
// meanwhile.
Engine::Routine TutorialManager::FadeButtons() {
    const float duration = ButtonsFadeShare * TutoFadeSeconds();
    float elapsed = 0;
    while (elapsed < duration) {
        co_await Engine::NextFrame{};
        elapsed += Engine::Time::deltaTime();
        SetButtonGroupsAlpha(TutoLerp(1, 0, elapsed / duration));
    }
    SetButtonGroupsAlpha(0);
}

Engine::Routine TutorialManager::FadeOut() {
    // Touches stay blocked during this wait and are released before the visible fade, so the
    // player can already use the panel while the overlay disappears.
    co_await Engine::WaitForSeconds(TutoValidationDelay());
    if (Engine::UI::Image* blocker = opaqueBlockingImg.Get()) blocker->SetRaycastTarget(false);
    for (const auto& group : btnCanvases)
        if (Engine::UI::FadeGroup* g = group.Get()) g->SetBlocksRaycasts(false);
    if (Engine::UI::FadeGroup* g = skipButtonCanvas.Get()) g->SetBlocksRaycasts(false);
    const float duration = TutoFadeSeconds();
    float remaining = duration;
    while (remaining > 0) {
        co_await Engine::NextFrame{};
        remaining -= Engine::Time::deltaTime();
        TutoSetAlpha(canvasGroup, TutoLerp(1, 0, 1 - remaining / duration));
    }
    TutoSetAlpha(canvasGroup, 0);
    fadeRoutine = {};
}

}  // namespace Game
