#pragma once
// TutorialManager: the tutorial overlay over the heads-up display, a scene singleton on the
// overlay's canvas. It shows the first-time player one step (TutoData) at a time: the
// overlay fades in, its mask (the highlighted hole) and main button are laid over the step's
// target, its text shows, and it waits until the player presses the highlighted button or
// performs the watched input (an axis moved, a button held, read from the virtual-input
// registry by name), or skips. A completed or skipped step's id joins the profile's
// validated list and is never shown again. The first step, "MoveTuto", starts when the match
// enters GAMEPLAY in the first-time flow; a step's completion event (editor-bound calls,
// raised tutoDelayToFadeAfterValidation + tutoFadeDuration + 0.2 s after a completion by
// press) may trigger the next. With the developer switch bypassTuto nothing is shown.
//
// States: idle (no step, overlay alpha 0) -> shown (fading in, then waiting) -> completing
// (the fade-out, or the validation animation first) -> idle. A new step may be triggered as
// soon as none is shown, also during the previous one's fade-out, which its fade-in replaces.
// The game ending while a step shows fades it out unvalidated. Fades run on scaled frame
// time, one step per frame; a duration of 0 or less ends a fade at once. Main thread only.

#include <string>
#include <vector>

#include "core/HandlerList.h"
#include "core/MonoSingleton.h"
#include "game/flow/GameStates.h"
#include "game/flow/hud/TutoData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/Routine.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/ContentSizeFitter.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class TutorialManager final : public Framework::MonoSingleton<TutorialManager> {
public:
    static constexpr const char* FirstStep = "MoveTuto";
    static constexpr const char* LogId = "TutorialManager";
    // The extra wait of the completion event after the validation fade, and the share of
    // tutoFadeDuration the button groups take to fade out.
    static constexpr float EventExtraDelay = 0.2f;
    static constexpr float ButtonsFadeShare = 0.75f;

    std::vector<TutoData> tutos;
    Engine::Handle<Engine::UI::FadeGroup> canvasGroup;
    std::vector<Engine::Handle<Engine::UI::FadeGroup>> btnCanvases;
    Engine::Handle<Engine::UI::FadeGroup> skipButtonCanvas;
    Engine::Handle<Engine::UI::Image> opaqueBlockingImg;
    Engine::Handle<Engine::UI::Text> tutoText;
    Engine::Handle<Engine::UI::ContentSizeFitter> fitter;
    // Hidden until a completion asks for it; its animation's clip, when it has one, ends it.
    Engine::Handle<Engine::GameObject> validationAnimation;
    Engine::Handle<Engine::UI::Button> mainBtn;
    Engine::Handle<Engine::UI::Button> skipBtn;
    Engine::Handle<Engine::RectLayout> mask;
    Engine::RoutineHandle fadeRoutine;
    Engine::RoutineHandle axisMonitoringRoutine;
    bool tutoInProgress = false;

    // Shows the step with that id, unless a step is shown, the id is validated or bypassTuto
    // is on; an id with no step, or an inactive step, is logged.
    void TriggerTutorial(const std::string& ID);
    // The end of the validation animation: completes the shown step (nothing when none shows).
    void OnValidationAnimationCompleted();
    void TriggerGameplayState() {}
    // Anchors and anchored position of `from`, and its size times (1 + addedRatio), onto `to`.
    static void CopyRectTransform(const Engine::RectLayout& from, Engine::RectLayout& to, float addedRatio);

    // The step shown or last shown; null before the first.
    const TutoData* currentTuto() const;
    // GAME_OVER fades a shown step out unvalidated; GAMEPLAY in the first-time flow starts
    // the first step.
    void OnGameStateChanged(GAMESTATES state, GAMESTATES_INFO info);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void EnsureStarted();
    void OnPress(std::size_t step);
    void OnSkip(std::size_t step);
    void OnTutorialWasCompleted();
    void ShowValidationAnimation();
    void StopFade();
    void StopInputWatch();
    void SetButtonGroupsAlpha(float alpha);
    void SetBlocking(bool locking);
    Engine::Routine FadeIn(std::size_t step);
    Engine::Routine FadeOut();
    Engine::Routine FadeButtons();
    Engine::Routine InputWatch(std::size_t step);
    bool InputDone(const TutoData& tuto) const;

    std::size_t _current = 0;
    bool _shownOnce = false;
    bool _started = false;
    Framework::Handler<GAMESTATES, GAMESTATES_INFO> _onGameState;
};

}  // namespace Game
