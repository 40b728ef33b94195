#pragma once
// The tutorial overlay's objects, as the game's first scene holds them: the canvas
// "TutorialCanvas" with its fade group and the manager (TutorialManager), the full-screen
// touch blocker, the highlighted hole, the main button laid over the target, the skip
// button, the text box with its fitter and the validation animation (its clip "Validate").
// Each step of the data becomes one TutoData: its target and button are found by path under
// the in-match panel's root, and its completion event triggers the steps it names.
//
//   TutorialManager* overlay = TutorialLayout::Build(*hud, TutorialSteps::Instance());

namespace Game {

class HUDManager;
class TutorialManager;
class TutorialSteps;

class TutorialLayout {
public:
    static constexpr const char* ValidationClip = "Validate";
    static constexpr float ValidationClipSeconds = 0.5f;

    // Makes the overlay over the display; without steps it shows none. A target or button
    // path the panel lacks is logged and the step goes without it.
    static TutorialManager* Build(HUDManager& hud, const TutorialSteps* steps);
};

}  // namespace Game
