#pragma once
// A raw image of the rectangle-based UI: a render target shown as it is over its object's
// rect layout, such as the live picture a camera films into. Nothing is drawn: its texture
// (a render target, or none) and colour are kept and read back; switching it off
// (SetEnabled) hides it.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RenderTexture.h"

namespace Engine::UI {

class RawImage final : public Behaviour {
public:
    // The picture; nullptr for none (or one destroyed since).
    RenderTexture* texture() const { return _texture.Get(); }
    void SetTexture(const RenderTexture* value) { _texture = Handle<RenderTexture>(value); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }

    std::unique_ptr<Component> Clone() const override;

private:
    Handle<RenderTexture> _texture;
    Color _color = Color::white();
};

}  // namespace Engine::UI
