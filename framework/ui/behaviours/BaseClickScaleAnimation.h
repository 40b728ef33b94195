#pragma once
// The press-scaling settings of one element: an optional component on the element's scene
// object (usually put there by the object template), read by the element's click-scale
// behaviour each time it sets itself up. Durations are in seconds; scales multiply the
// element's own sign of scale.
//
// The behaviour takes the three durations and OriginalScale from here; the press and
// release scales always follow the element's render scale instead (see ClickScaleFast.h).
// ClickReleaseAnimDuration is carried along but no step of the press animation uses it.

#include <memory>

#include "platform/engine/Component.h"

namespace Framework::UI {

// The six settings with their defaults, shared by the component and the animation builder.
struct ClickScaleSettings {
    static constexpr float Default_ClickReleaseAnimDuration = 0.05f;
    static constexpr float Default_ClickBeginAnimDuration = 0.5f;
    static constexpr float Default_ClickCancelAnimDuration = 0.075f;
    static constexpr float Default_PressBeginScale = 1.15f;
    static constexpr float Default_PressReleaseScale = 1.0f;
    static constexpr float Default_OriginalScale = 1.0f;

    float ClickReleaseAnimDuration = Default_ClickReleaseAnimDuration;
    float ClickBeginAnimDuration = Default_ClickBeginAnimDuration;
    float ClickCancelAnimDuration = Default_ClickCancelAnimDuration;
    float PressBeginScale = Default_PressBeginScale;
    float PressReleaseScale = Default_PressReleaseScale;
    float OriginalScale = Default_OriginalScale;
};

class BaseClickScaleAnimation : public Engine::Component, public ClickScaleSettings {
public:
    BaseClickScaleAnimation() = default;
    // Copies of a template's object carry the same settings.
    std::unique_ptr<Engine::Component> Clone() const override;
};

}  // namespace Framework::UI
