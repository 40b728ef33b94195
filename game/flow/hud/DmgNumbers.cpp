/*
 * Dresses a pooled number for one hit and books its return to the pool in the same call. Text,
 * rectangle and animation are looked up on the object at each use, and a missing one just leaves
 * its part out.
 */
#include "game/flow/hud/DmgNumbers.h"

#include "framework/util/GameObjectPoolExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/RectLayout.h"
#include "platform/engine/ui/Text.h"

namespace Game {
namespace {

// The engine's standard yellow.
constexpr Engine::Color Yellow{1, 0.922f, 0.016f, 1};

}  // namespace

// Settings are copied by hand, so a new one must be added here too, or the copies start with its
// default value.
std::unique_ptr<Engine::Component> DmgNumbers::Clone() const {
    auto copy = std::make_unique<DmgNumbers>();
    copy->dmgType = dmgType;
    copy->lifeTime = lifeTime;
    copy->clips = clips;
    copy->neutralSize = neutralSize;
    copy->critSize = critSize;
    copy->shieldSize = shieldSize;
    copy->shieldColor = shieldColor;
    return copy;
}

void DmgNumbers::InitDmg(const std::string& text, DMG_TYPE type) {
    Engine::GameObject* object = gameObject();
    auto* label = object->GetComponent<Engine::UI::Text>();
    auto* rect = object->GetComponent<Engine::RectLayout>();
    if (label != nullptr) label->SetText(text);
    dmgType = type;
    const auto look = [&](const Engine::Vector2& size, const Engine::Color& colour) {
        if (rect != nullptr) rect->SetSizeDelta(size);
        if (label != nullptr) label->SetColor(colour);
    };
    switch (type) {
        case DMG_TYPE::CRIT:
            look(critSize, Yellow);
            break;
        case DMG_TYPE::SHIELD:
            look(shieldSize, shieldColor);
            break;
        case DMG_TYPE::NEUTRAL:
            look(neutralSize, Engine::Color::white());
            break;
    }
    // Without clips the number stands still but is still recycled below.
    if (auto* animation = object->GetComponent<Engine::Animation>(); animation != nullptr && !clips.empty()) {
        // The index needs a draw that leaves out the upper bound: three clips give 0, 1 or 2.
        const Engine::AnimationClipInfo& clip = clips[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<std::int32_t>(clips.size())))];
        // The clip is added under its name first, because SetClip selects it by that name.
        animation->AddClip(clip.name, clip.length);
        animation->SetClip(clip.name);
        animation->Play();
    }
    // Back to the pool after its life time (at once for none, destroyed outside play mode).
    Framework::GameObjectPoolExtensions::Recycle(object, lifeTime, PoolId, PoolCapacity);
}

}  // namespace Game
