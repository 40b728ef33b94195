/*
 * Assembles the objects of destructible props and puts a DestructibleView on each. A static prop
 * gets its place, its turn and a mesh from the map entry. A dynamic prop arrives as an existing
 * object, and its data is looked up through the current frame by entity. In both cases the
 * children are made before the view is added, because the view searches them as it is created.
 */
#include "game/views/DestructibleSetup.h"

#include <string>

#include "game/flow/hud/MovingReticle.h"
#include "game/views/ActorView.h"
#include "game/views/DestructibleView.h"
#include "game/views/ViewFrame.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/FadeGroup.h"
#include "sim/state/Frame.h"

namespace Game {

namespace {

Engine::GameObject* PropChild(Engine::GameObject& parent, const std::string& name, bool active = true) {
    Engine::GameObject* object = Engine::GameObject::Create(name);
    object->SetParent(&parent);
    object->SetActive(active);
    return object;
}

// Lists the prop among the display's interactable objects while its view runs: from the
// view's dressing until the prop is destroyed or its view goes.
class PropInteractableHook final : public Engine::Behaviour {
public:
    explicit PropInteractableHook(DestructibleView* view) : _view(view) { _view->AddStaticInteractable(); }

protected:
    // Also reached when the destroyed prop's object is switched off. The handle yields null once
    // the view is gone, and then there is nothing to remove.
    void OnDisable() override {
        if (DestructibleView* view = _view.Get()) view->RemoveStaticInteractable();
    }

private:
    Engine::Handle<DestructibleView> _view;
};

}  // namespace

DestructibleView* DestructibleSetup::Place(Engine::GameObject& parent, const Match::DestructibleData& prop) {
    Engine::GameObject* object = PropChild(parent, "StaticDestructible " + std::to_string(prop.index));
    // The simulation's plane is X and Y, so its Y becomes the world's Z: a prop at (3, 5) stands
    // at (3, 0, 5) under its parent.
    object->transform()->SetLocalPosition(Engine::Vector3(ViewFloat(prop.position.X), 0, ViewFloat(prop.position.Y)));
    object->transform()->SetForward(ActorView::CalculateLook(ViewFloat(prop.rotation)));
    PropChild(*object, "Mesh")->AddComponent<Engine::MeshRenderer>();
    return object->AddComponent<DestructibleView>(prop);
}

void DestructibleSetup::Build(Engine::GameObject& level, const Match::ZudiduMapData& map) {
    for (const Match::DestructibleData& entry : map.staticDestructiblesData) Place(level, entry);
}

DestructibleView* DestructibleSetup::DressDynamic(Engine::GameObject& object, const Lockstep::EntityId& entity) {
    Match::DestructibleData data;
    if (Match::Frame* frame = ViewFrame())
        if (const Match::DynamicDestructible* prop =
                frame->GetDynamicDestructible(Match::EntityRefDynamicDestructible(entity.Index, entity.Version)))
            if (const auto* entry = Match::DestructibleData::GetDynamicDestructibleData(*frame, prop->Fields.index))
                data = *entry;
    // Written after the copy, so these win over the map entry's values; they also hold when the
    // lookup found nothing and the data kept its defaults. The view's Awake reads both: the type
    // selects the destruction event, and index 0 lets it take the entity link.
    data.type = Match::DESTRUCTIBLE_TYPE::DYNAMIC;
    data.index = 0;

    Engine::GameObject* model = PropChild(object, "Model");
    model->AddComponent<Engine::MeshRenderer>();
    model->AddComponent<Engine::Animator>()->AddParameter(DestructibleView::MoveParameter,
                                                          Engine::AnimatorControllerParameterType::Bool);
    // Starts inactive with alpha 0, which the view treats as hidden; ShowReticlePanel activates it
    // at the first lock.
    Engine::GameObject* panel = PropChild(object, "ReticlePanel", false);
    panel->AddComponent<Engine::UI::FadeGroup>()->SetAlpha(0);
    MovingReticle::Make(PropChild(*panel, "Reticle"));
    auto* view = object.AddComponent<DestructibleView>(data);
    view->reticlePanel = Engine::Handle<Engine::GameObject>(panel);
    // Must follow the view: the hook's constructor registers the prop at once, through the link
    // the view's Awake has taken.
    object.AddComponent<PropInteractableHook>(view);
    return view;
}

}  // namespace Game
