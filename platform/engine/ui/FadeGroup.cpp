/*
 * Works out an object's combined fade and interaction state by walking up its parents on each
 * call, so a changed group counts at the next query.
 */
#include "platform/engine/ui/FadeGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Engine::UI {

void FadeGroup::SetAlpha(float value) { _alpha = std::clamp(value, 0.0f, 1.0f); }

// Scans the full component list, so several groups on one object all multiply in: 0.5 on the
// object and 0.5 on its parent give 0.25.
float FadeGroup::AlphaOf(const GameObject* object) {
    float alpha = 1;
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        for (const Component* c : o->GetComponents())
            if (const auto* group = dynamic_cast<const FadeGroup*>(c)) alpha *= group->alpha();
    return alpha;
}

// A single group switched off anywhere on the way up decides the answer; a null object gives true.
bool FadeGroup::AllowsInteraction(const GameObject* object) {
    for (const GameObject* o = object; o != nullptr; o = o->parent())
        for (const Component* c : o->GetComponents())
            if (const auto* group = dynamic_cast<const FadeGroup*>(c); group != nullptr && !group->interactable())
                return false;
    return true;
}

std::unique_ptr<Component> FadeGroup::Clone() const {
    auto copy = std::make_unique<FadeGroup>();
    copy->_alpha = _alpha;
    copy->_interactable = _interactable;
    copy->_blocksRaycasts = _blocksRaycasts;
    return copy;
}

}  // namespace Engine::UI
