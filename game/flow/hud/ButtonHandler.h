#pragma once
// An action button of the in-match panel: a press on it presses the named button of the
// virtual-input registry that the input sampling reads ("Fire", "Run", "Roll", "Heal",
// "Shield"), the release releases it, and the button scales up while held. A press on a button
// that is not interactable is ignored; its release still releases. Main thread only.

#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Vector3.h"
#include "platform/engine/ui/FadeGroup.h"
#include "platform/engine/ui/PointerHandlers.h"
#include "platform/tween/Tweener.h"

namespace Game {

class ButtonHandler final : public Engine::Behaviour, public Engine::UI::IPointerDownHandler, public Engine::UI::IPointerUpHandler {
public:
    static constexpr float ScaleSeconds = 0.2f;

    std::string buttonName;
    bool interactable = true;
    bool down = false;
    bool downFeedback = false;
    Engine::Vector3 neutralScale{1, 1, 1};
    Engine::Vector3 downScale{1.3f, 1.3f, 1};
    // Dimmed while the button is not interactable (by the panel); may be absent.
    Engine::Handle<Engine::UI::FadeGroup> fadeSection;

    void OnPointerDown(const Engine::UI::PointerEventData& eventData) override;
    void OnPointerUp(const Engine::UI::PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ScaleTo(const Engine::Vector3& scale);

    Tween::TweenerPtr _tweenScale;
};

}  // namespace Game
