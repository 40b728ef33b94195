/*
 * Finds, adds and plays the scene components behind chest elements. The lookups return null for a
 * missing part so that callers can fall back, as PlayReveal does, while dressing a container
 * insists on scene objects and throws without them.
 */
#include "game/menus/internal/ChestParts.h"

#include "framework/ui/animation/UIAnimation.h"
#include "game/menus/internal/MenuScreens.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"

namespace Game::ChestParts {

namespace {

Engine::GameObject& ChestPartsSceneObject(const QRWElement& element) {
    Engine::GameObject* object = element.SceneObject();
    if (!object) throw Base::NullReferenceException("No scene object on " + element.ToString());
    return *object;
}

}  // namespace

Engine::Animation* AnimationOf(const QRWElement& element) {
    Engine::GameObject* object = element.SceneObject();
    return object ? object->GetComponent<Engine::Animation>() : nullptr;
}

SetChest* ChestOf(const QRWElement& container) {
    Engine::GameObject* object = container.SceneObject();
    return object ? object->GetComponent<SetChest>() : nullptr;
}

void DressChestContainer(QRWElement& container) {
    Engine::GameObject& object = ChestPartsSceneObject(container);
    // Each component is tested separately, so one supplied by the template keeps its own settings
    // and a repeated call adds nothing.
    if (!object.GetComponent<SetChest>()) {
        auto* chest = object.AddComponent<SetChest>();
        // The parts are held as handles to the scene objects of the two images, which therefore
        // must exist below the container by now.
        chest->bottom = Engine::Handle<Engine::GameObject>(&ChestPartsSceneObject(MenuScreens::Child(&container, BottomImage)));
        chest->top = Engine::Handle<Engine::GameObject>(&ChestPartsSceneObject(MenuScreens::Child(&container, TopImage)));
    }
    if (!object.GetComponent<Engine::Animation>()) object.AddComponent<Engine::Animation>()->AddClip(OpeningClip, OpeningSeconds);
}

void PlayReveal(QRWElement& element) {
    if (Engine::Animation* animation = AnimationOf(element)) {
        animation->Play();
        // Leaves here so that the scale is not run on top of the element's own clip.
        return;
    }
    Framework::UI::UIAnimation::TweenScale(&element, 0, 1, RevealSeconds);
}

}  // namespace Game::ChestParts
