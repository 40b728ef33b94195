#pragma once
// A group of UI objects faded and switched together: its object and everything below it
// show at `alpha` (0 to 1; a value outside is clamped) times the alphas of the groups above;
// `interactable` false turns the buttons below it off; `blocksRaycasts` false lets pointer
// presses pass through the group. Nothing is drawn here: the values are kept and read back.

#include <memory>

#include "platform/engine/Component.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class FadeGroup final : public Component {
public:
    float alpha() const { return _alpha; }
    void SetAlpha(float value);
    bool interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }

    // The alpha an object shows at: the product of the alphas of the groups on it and above
    // it (1 for none, and for nullptr).
    static float AlphaOf(const GameObject* object);
    // Whether every group on the object and above it is interactable (true for none).
    static bool AllowsInteraction(const GameObject* object);

    std::unique_ptr<Component> Clone() const override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

}  // namespace Engine::UI
