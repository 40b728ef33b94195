#pragma once
// One ammunition stock of the in-match panel: the type's picture and the amount. When it
// starts, its picture becomes the panel's sprite of its type.

#include <cstdint>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class AmmunitionIcon final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Image> icon;
    Engine::Handle<Engine::UI::Text> amount;
    // The ammunition type shown (its value: LIGHT 0 to SPECIAL 3).
    std::int32_t ammunitionIcon = 0;

protected:
    void Update() override;

private:
    bool _started = false;
};

}  // namespace Game
