#include "game/flow/hud/AmelioratorButton.h"

#include <string>

namespace Game {

void AmelioratorButton::SetNumberText(int n) {
    if (Engine::UI::Text* label = numberText.Get()) label->SetText(std::to_string(n));
}

}  // namespace Game
