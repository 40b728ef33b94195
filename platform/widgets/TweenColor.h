#pragma once
// Moves the colour of the widget on its object from one colour to another over a duration,
// in the frames' updates (unscaled time), then disables itself. Begin starts (or restarts)
// one on an object from the widget's current colour; a duration of 0 or less sets the
// colour at once.

#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"

namespace Widgets {

class TweenColor final : public Engine::Behaviour {
public:
    // The object's tween (added when absent), started towards `to`; nullptr for no object.
    static TweenColor* Begin(Engine::GameObject* object, float duration, const Engine::Color& to);

    const Engine::Color& from() const { return _from; }
    const Engine::Color& to() const { return _to; }
    void SetFrom(const Engine::Color& value) { _from = value; }
    void SetTo(const Engine::Color& value) { _to = value; }
    float duration() const { return _duration; }
    // How far the tween is, 0 to 1.
    float factor() const { return _factor; }
    // The colour at a factor (clamped to 0..1).
    Engine::Color Sample(float factor) const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void Update() override;

private:
    void Apply();
    Engine::Color _from = Engine::Color::white();
    Engine::Color _to = Engine::Color::white();
    float _duration = 1;
    float _factor = 1;
};

}  // namespace Widgets
