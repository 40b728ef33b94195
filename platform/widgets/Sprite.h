#pragma once
// The kit's sprite widget: shows the named sprite of an atlas, drawn simple, sliced, tiled
// or filled (a fill amount 0 to 1 along its fill direction). MakePixelPerfect sizes the
// widget to the sprite's pixel size (paddings included, times the atlas's pixel size) and
// sets the local scale of its object to 1 on each axis, keeping each axis's sign.

#include <memory>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class Sprite final : public Widget {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    // nullptr when none is set or it is gone.
    Atlas* atlas() const { return _atlas.Get(); }
    void SetAtlas(const Atlas* value) { _atlas = Engine::Handle<Atlas>(value); }
    const std::string& spriteName() const { return _spriteName; }
    void SetSpriteName(std::string value) { _spriteName = std::move(value); }
    // The atlas's sprite of that name; nullptr without atlas or sprite.
    const AtlasSprite* GetAtlasSprite() const {
        const Atlas* a = atlas();
        return a ? a->GetSprite(_spriteName) : nullptr;
    }

    Type type() const { return _type; }
    void SetType(Type value) { _type = value; }
    FillDirection fillDirection() const { return _fillDirection; }
    void SetFillDirection(FillDirection value) { _fillDirection = value; }
    float fillAmount() const { return _fillAmount; }
    // Clamped to 0 .. 1.
    void SetFillAmount(float value) { _fillAmount = value < 0 ? 0 : value > 1 ? 1 : value; }

    // Nothing without sprite data.
    void MakePixelPerfect();

    std::unique_ptr<Engine::Component> Clone() const override;

private:
    Engine::Handle<Atlas> _atlas;
    std::string _spriteName;
    Type _type = Type::Simple;
    FillDirection _fillDirection = FillDirection::Radial360;
    float _fillAmount = 1;
};

}  // namespace Widgets
