#pragma once
// An image of the rectangle-based UI: a picture drawn over its object's rect layout. Nothing
// is drawn: its sprite (a texture, or none), colour and fill amount (the shown share of the
// picture, 0 to 1; a value outside is clamped) and whether it catches pointer presses are
// kept and read back; its size is its rect layout's rectangle; switching it off
// (SetEnabled) hides it.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Texture2D.h"

namespace Engine {
class RectLayout;
}

namespace Engine::UI {

class Image final : public Behaviour {
public:
    // The rect layout of the image's object; nullptr without one.
    RectLayout* rectLayout() const;
    // The width of that layout's rectangle; 0 without one.
    float width() const;

    // The picture; nullptr for none (or one destroyed since).
    Texture2D* sprite() const { return _sprite.Get(); }
    void SetSprite(const Texture2D* value) { _sprite = Handle<Texture2D>(value); }
    const Color& color() const { return _color; }
    void SetColor(const Color& value) { _color = value; }
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float value);
    // Whether the image catches pointer presses over it (true by default).
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    std::unique_ptr<Component> Clone() const override;

private:
    Handle<Texture2D> _sprite;
    Color _color = Color::white();
    float _fillAmount = 1;
    bool _raycastTarget = true;
};

}  // namespace Engine::UI
