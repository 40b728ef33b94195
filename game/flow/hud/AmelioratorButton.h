#pragma once
// The heal and the shield buttons of the in-match panel: the number of packs owned and the
// gauge of the pack in use. Main thread only.

#include "platform/engine/Behaviour.h"
#include "platform/engine/Handle.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace Game {

class AmelioratorButton final : public Engine::Behaviour {
public:
    Engine::Handle<Engine::UI::Text> numberText;
    Engine::Handle<Engine::UI::Image> gaugeAction;

    // The packs owned, as a plain integer.
    void SetNumberText(int n);
};

}  // namespace Game
