// The panel's buttons of the interactable objects near the local player: one per listed
// entity with a registered view, following the entity on screen through the camera rig's
// camera (the main camera without one; left in place with none at all), hidden while the
// entity stands in the screen's left third. A tap sends the entity with the next input.
// Once warm, a frame with the same entities allocates nothing.

#include <algorithm>

#include "game/common/CameraRig.h"
#include "game/common/InteractableView.h"
#include "game/flow/hud/GameplayUI.h"
#include "game/flow/input/LocalInput.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/RectLayoutUtility.h"

namespace Game {
namespace {

const Engine::Texture2D* InteractablesSprite(const Lockstep::EntityLink& link) {
    const IInteractableView* view = link.gameObject()->GetComponent<IInteractableView>();
    return view != nullptr ? view->GetSprite() : nullptr;
}

}  // namespace

void GameplayUI::PlaceInteractable(InteractibleObject& button, const Match::EntityRef& ref, const Engine::Camera* camera) {
    if (camera == nullptr) return;
    const auto found = allInteractibles.find(ref);
    const Lockstep::EntityLink* link = found != allInteractibles.end() ? found->second.Get() : nullptr;
    if (link == nullptr) return;
    const Engine::Vector3 world = link->transform()->position() + Engine::Vector3(0, interactibleOffSet, 0);
    const Engine::Vector3 screen = camera->WorldToScreenPoint(world);
    Engine::GameObject* object = button.gameObject();
    const bool shown = !(screen.x < static_cast<float>(Engine::Screen::width() / 3));
    if (object->activeSelf() != shown) object->SetActive(shown);
    if (auto* rect = object->GetComponent<Engine::RectLayout>())
        Engine::UI::RectLayoutUtility::PlaceAtScreenPoint(*rect, {screen.x, screen.y}, nullptr);
}

void GameplayUI::ShowInteractableObjects(const std::vector<Match::EntityRef>& refs) {
    const Engine::Camera* camera = ICameraRig::ScreenCamera();
    _staleInteractibles.clear();
    for (auto& [button, ref] : interactiblesUI) {
        InteractibleObject* b = button.Get();
        const bool listed = std::find(refs.begin(), refs.end(), ref) != refs.end();
        if (b != nullptr && listed && allInteractibles.contains(ref))
            PlaceInteractable(*b, ref, camera);
        else
            _staleInteractibles.push_back(button);
    }
    const InteractibleObject* model = interactible.Get();
    const Engine::RectLayout* panel = interactiblePanel.Get();
    for (const Match::EntityRef& ref : refs) {
        const bool known = std::any_of(interactiblesUI.begin(), interactiblesUI.end(),
                                       [&ref](const auto& entry) { return entry.second == ref; });
        if (known || model == nullptr || panel == nullptr) continue;
        // An entity without a registered view has nothing to follow: no button.
        const auto found = allInteractibles.find(ref);
        const Lockstep::EntityLink* link = found != allInteractibles.end() ? found->second.Get() : nullptr;
        if (link == nullptr) continue;
        Engine::GameObject* copy = Engine::Object::Instantiate(model->gameObject(), panel->transform());
        copy->SetActive(true);
        auto* button = copy->GetComponent<InteractibleObject>();
        button->Init(ref.Type() == Match::EntityTypes::Pickup ? InteractablesSprite(*link) : nullptr);
        interactiblesUI.emplace_back(Engine::Handle<InteractibleObject>(button), ref);
        PlaceInteractable(*button, ref, camera);
    }
    for (const auto& stale : _staleInteractibles) {
        std::erase_if(interactiblesUI, [&stale](const auto& entry) { return entry.first == stale; });
        if (InteractibleObject* b = stale.Get()) Engine::Object::Destroy(b->gameObject());
    }
    _staleInteractibles.clear();
}

void GameplayUI::ClickOnInteractible(const InteractibleObject* button) {
    for (const auto& [held, ref] : interactiblesUI)
        if (held.Get() == button && button != nullptr) {
            LocalInput::interactibleObject = ref;
            return;
        }
}

void GameplayUI::HideAllInteractables() {
    for (const auto& [button, ref] : interactiblesUI)
        if (InteractibleObject* b = button.Get()) Engine::Object::Destroy(b->gameObject());
    interactiblesUI.clear();
}

}  // namespace Game
