/*
 * Clones and registers the two sound names of the press scaling. Both functions list the fields by
 * hand, so a sound added to the class has to be added to Clone and to Reflect.
 */
#include "framework/ui/behaviours/ClickScale.h"

namespace Framework::UI {

std::unique_ptr<Engine::Component> ClickScale::Clone() const {
    auto copy = std::make_unique<ClickScale>();
    copy->SoundToPlayOnStartHoverAnimation = SoundToPlayOnStartHoverAnimation;
    copy->SoundToPlayOnValidate = SoundToPlayOnValidate;
    return copy;
}

void ClickScale::Reflect(TypeBuilder<ClickScale>& t) {
    QRWAbstractBehaviour::Describe(t, "Behaviors", "ClickScale")
        .Field("SoundToPlayOnStartHoverAnimation", &ClickScale::SoundToPlayOnStartHoverAnimation)
        .Field("SoundToPlayOnValidate", &ClickScale::SoundToPlayOnValidate);
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::ClickScale)
