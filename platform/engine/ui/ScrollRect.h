#pragma once
// A scroll view of the rectangle-based UI: where its content stands, as the vertical
// normalised position (1 at the top, 0 at the bottom; a value outside is clamped). Nothing
// is drawn here: the position is kept and read back.

#include <memory>

#include "platform/engine/Component.h"

namespace Engine::UI {

class ScrollRect final : public Component {
public:
    float verticalNormalizedPosition() const { return _vertical; }
    void SetVerticalNormalizedPosition(float value);

    std::unique_ptr<Component> Clone() const override;

private:
    float _vertical = 1;
};

}  // namespace Engine::UI
