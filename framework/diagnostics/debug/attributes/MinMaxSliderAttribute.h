#pragma once
// Editor annotation: a 2D-vector field edited as a range (x the low end, y the high end)
// within `min` to `max`; with a two-handle slider when `useSlider`.

#include "core/util/Attribute.h"
#include "core/util/Registration.h"
#include "framework/diagnostics/debug/attributes/AttributeUsage.h"

namespace Framework::Diagnostics {

class MinMaxSliderAttribute final : public Attribute {
public:
    static constexpr AttributeUsage Usage = FieldAnnotation;

    MinMaxSliderAttribute(float min, float max, bool useSlider) : max(max), min(min), useSlider(useSlider) {}

    const float max;
    const float min;
    bool useSlider;

    static void Reflect(TypeBuilder<MinMaxSliderAttribute>& t) {
        t.Name("Framework.Diagnostics", "MinMaxSliderAttribute").Base<Attribute>().Sealed();
    }
};

}  // namespace Framework::Diagnostics
