/*
 * Keeps the value even when no sprite is there to show it.
 */
#include "platform/widgets/Toggle.h"

namespace Widgets {

void Toggle::SetValue(bool value) {
    _value = value;
    if (Widget* sprite = _activeSprite.Get()) sprite->SetAlpha(value ? 1.0f : 0.0f);
}

}  // namespace Widgets
