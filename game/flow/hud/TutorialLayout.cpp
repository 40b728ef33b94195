/*
 * Assembles the tutorial overlay in code: one canvas object with the blocker, hole, buttons, text
 * and animation as its children, and the manager on the canvas itself. The steps data is turned
 * into the manager's list on the way, with panel paths resolved to handles and follow-up step
 * names to listeners. The HUD's in-match panel must already hold its elements, because paths are
 * looked up once, during the build.
 */
#include "game/flow/hud/TutorialLayout.h"

#include <string>

#include "core/Log.h"
#include "game/flow/hud/HUDManager.h"
#include "game/flow/hud/TutorialManager.h"
#include "game/flow/hud/TutorialSteps.h"
#include "platform/engine/Animation.h"
#include "platform/engine/LayoutSurface.h"

namespace Game {
namespace {

using Engine::GameObject;
using Engine::MakeHandle;

GameObject* TutoNode(GameObject* parent, const char* name) {
    GameObject* object = GameObject::Create(name);
    object->AddComponent<Engine::RectLayout>();
    if (parent != nullptr) object->transform()->SetParent(parent->transform(), false);
    return object;
}

// The object must have a RectLayout, which TutoNode gives. Anchors on opposite corners with no
// extra size make it match its parent.
void StretchOver(GameObject* object) {
    auto* layout = object->GetComponent<Engine::RectLayout>();
    layout->SetAnchorMin({0, 0});
    layout->SetAnchorMax({1, 1});
    layout->SetSizeDelta({0, 0});
}

// The object at the path under the in-match panel's root; logged when absent.
GameObject* PanelPart(const HUDManager& hud, const std::string& path, const std::string& step) {
    // An empty path means the step has no such element, which is not worth a warning.
    if (path.empty()) return nullptr;
    const Engine::LayoutSurface* root = hud.gameplayRoot.Get();
    Engine::Transform* found = root != nullptr ? root->transform()->Find(path) : nullptr;
    if (found == nullptr) {
        Framework::Log::WarningCategory(TutorialManager::LogId, "Step {0}: no element {1} in the panel", step, path);
        return nullptr;
    }
    return found->gameObject();
}

TutoData StepData(const TutorialStep& step, const HUDManager& hud, const Engine::Handle<TutorialManager>& overlay) {
    TutoData tuto = step.data;
    // The captures are values because the listener outlives this call. When several steps are
    // named, the first that TriggerTutorial accepts shows and the others are dropped: with "a" and
    // "b", "b" shows only if "a" is refused, for example as already validated.
    for (const std::string& next : step.onComplete)
        tuto.eventOnComplete.AddPersistentListener([overlay, next] {
            if (TutorialManager* manager = overlay.Get()) manager->TriggerTutorial(next);
        });
    if (GameObject* target = PanelPart(hud, step.target, tuto.id))
        tuto.targetRect = MakeHandle(target->GetComponent<Engine::RectLayout>());
    if (GameObject* button = PanelPart(hud, step.button, tuto.id))
        tuto.targetButton = MakeHandle(button->GetComponent<Engine::UI::Button>());
    return tuto;
}

}  // namespace

TutorialManager* TutorialLayout::Build(HUDManager& hud, const TutorialSteps* steps) {
    GameObject* canvas = TutoNode(nullptr, "TutorialCanvas");
    canvas->AddComponent<Engine::LayoutSurface>();
    auto* group = canvas->AddComponent<Engine::UI::FadeGroup>();

    auto* blocker = TutoNode(canvas, "OpaqueBlocking")->AddComponent<Engine::UI::Image>();
    StretchOver(blocker->gameObject());
    blocker->SetColor({0, 0, 0, 0.6f});
    GameObject* mask = TutoNode(canvas, "Mask");

    // The main and skip buttons get fade groups of their own, so the manager can fade them and
    // switch their touches apart from the rest of the canvas.
    GameObject* main = TutoNode(canvas, "MainButton");
    auto* mainGroup = main->AddComponent<Engine::UI::FadeGroup>();
    auto* mainButton = main->AddComponent<Engine::UI::Button>();
    GameObject* skip = TutoNode(canvas, "SkipButton");
    auto* skipGroup = skip->AddComponent<Engine::UI::FadeGroup>();
    auto* skipButton = skip->AddComponent<Engine::UI::Button>();

    auto* text = TutoNode(canvas, "TutoText")->AddComponent<Engine::UI::Text>();
    text->SetFontSize(40);
    auto* fitter = text->gameObject()->AddComponent<Engine::UI::ContentSizeFitter>();
    GameObject* validation = TutoNode(canvas, "ValidationAnimation");
    // The manager reads the clip's length to know when a step validated with the animation ends.
    validation->AddComponent<Engine::Animation>()->AddClip(ValidationClip, ValidationClipSeconds);

    // The component is added before its parts are assigned below, so the manager may not touch
    // them before its first frame or first step.
    auto* manager = canvas->AddComponent<TutorialManager>();
    // Needed before the steps are converted, since their listeners capture it.
    const Engine::Handle<TutorialManager> overlay(manager);
    if (steps != nullptr)
        for (const TutorialStep& step : steps->steps) manager->tutos.push_back(StepData(step, hud, overlay));
    manager->canvasGroup = MakeHandle(group);
    // The skip button's group stays out of this list because SetBlocking treats it differently: it
    // takes touches even for a step that does not lock.
    manager->btnCanvases = {MakeHandle(mainGroup)};
    manager->skipButtonCanvas = MakeHandle(skipGroup);
    manager->opaqueBlockingImg = MakeHandle(blocker);
    manager->tutoText = MakeHandle(text);
    manager->fitter = MakeHandle(fitter);
    manager->validationAnimation = MakeHandle(validation);
    manager->mainBtn = MakeHandle(mainButton);
    manager->skipBtn = MakeHandle(skipButton);
    manager->mask = MakeHandle(mask->GetComponent<Engine::RectLayout>());
    return manager;
}

}  // namespace Game
