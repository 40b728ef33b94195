#pragma once
// A floating damage number, taken by the actor view from the pool "DGindicatorpool" where a
// hit or a miss happens. InitDmg writes the text, sizes and colours it by its kind, plays one
// of its clips drawn with the engine's generator, and sends it back to the pool after its
// life time. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Animation.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace Game {

enum class DMG_TYPE : int { NEUTRAL = 0, SHIELD = 1, CRIT = 2 };

class DmgNumbers final : public Engine::Behaviour {
public:
    static constexpr const char* PoolId = "DGindicatorpool";
    static constexpr int PoolCapacity = 20;

    DMG_TYPE dmgType = DMG_TYPE::NEUTRAL;
    float lifeTime = 1;
    std::vector<Engine::AnimationClipInfo> clips;
    Engine::Vector2 neutralSize{100, 50};
    Engine::Vector2 critSize{140, 70};
    Engine::Vector2 shieldSize{100, 50};
    Engine::Color shieldColor{0.3f, 0.6f, 1, 1};

    // A kind outside the three keeps the size and colour of the number's last use.
    void InitDmg(const std::string& text, DMG_TYPE type);

    // Copies of a number's template (the pool hands them out) carry its settings.
    std::unique_ptr<Engine::Component> Clone() const override;
};

}  // namespace Game
