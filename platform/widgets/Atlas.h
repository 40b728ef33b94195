#pragma once
// The kit's atlas: a component on an object template naming the sprites cut out of one
// texture (the main texture of its material). Each sprite has a name, its rectangle in the
// texture's pixels, borders (the parts a sliced sprite does not stretch) and paddings (empty
// pixels trimmed off around it). The pixel size scales every sprite's pixel size when a
// widget sizes itself from it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"

namespace Widgets {

struct AtlasSprite {
    std::string name;
    std::int32_t x = 0, y = 0, width = 0, height = 0;
    std::int32_t borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    std::int32_t paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

class Atlas final : public Engine::Component {
public:
    const std::vector<AtlasSprite>& spriteList() const { return _sprites; }
    void AddSprite(AtlasSprite sprite) { _sprites.push_back(std::move(sprite)); }
    // The first sprite of that name; nullptr when there is none.
    const AtlasSprite* GetSprite(std::string_view name) const {
        for (const AtlasSprite& s : _sprites)
            if (s.name == name) return &s;
        return nullptr;
    }

    Engine::Material* spriteMaterial() const { return _material.Get(); }
    void SetSpriteMaterial(const Engine::Material* value) { _material = Engine::Handle<Engine::Material>(value); }
    // The material's main texture; nullptr without either.
    Engine::Texture2D* texture() const {
        const Engine::Material* m = spriteMaterial();
        return m ? m->mainTexture() : nullptr;
    }
    float pixelSize() const { return _pixelSize; }
    void SetPixelSize(float value) { _pixelSize = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Atlas>();
        copy->_sprites = _sprites;
        copy->_material = _material;
        copy->_pixelSize = _pixelSize;
        return copy;
    }

private:
    std::vector<AtlasSprite> _sprites;
    Engine::Handle<Engine::Material> _material;
    float _pixelSize = 1;
};

}  // namespace Widgets
