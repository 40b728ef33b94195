/*
 * Sizes the sprite widget from its atlas entry and clones it, handing the copy to CopyTo before
 * filling in the sprite's own fields.
 */
#include "platform/widgets/Sprite.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Widgets {

void Sprite::MakePixelPerfect() {
    const AtlasSprite* sprite = GetAtlasSprite();
    if (!sprite) return;
    const float pixel = atlas()->pixelSize();
    // Rounds once, after the paddings are added and scaled: 61 + 2 + 1 at pixel size 0.5 gives 32.
    SetWidth(static_cast<int>(std::lround((sprite->width + sprite->paddingLeft + sprite->paddingRight) * pixel)));
    SetHeight(static_cast<int>(std::lround((sprite->height + sprite->paddingTop + sprite->paddingBottom) * pixel)));
    if (Engine::GameObject* o = gameObject()) {
        Engine::Transform* t = o->transform();
        const Engine::Vector3 s = t->localScale();
        // A scale of 0 counts as positive and becomes 1; z is passed through unchanged.
        t->SetLocalScale({s.x < 0 ? -1.f : 1.f, s.y < 0 ? -1.f : 1.f, s.z});
    }
}

std::unique_ptr<Engine::Component> Sprite::Clone() const {
    auto copy = std::make_unique<Sprite>();
    CopyTo(*copy);
    copy->_atlas = _atlas;
    copy->_spriteName = _spriteName;
    copy->_type = _type;
    copy->_fillDirection = _fillDirection;
    copy->_fillAmount = _fillAmount;
    return copy;
}

}  // namespace Widgets
