#pragma once
// LookAtCamera: keeps its object turned the way the main camera looks (its forward axis is
// the camera's, so it turns with the camera rather than pointing at it), every frame while
// update is set and a main camera exists.

#include "platform/engine/Behaviour.h"

namespace Framework {
template <class T>
class TypeBuilder;
}  // namespace Framework

namespace Game {

class LookAtCamera final : public Engine::Behaviour {
public:
    bool update = true;
    // An editor switch for turning the object at once; the game never reads it.
    bool updateNow = false;

    // The editor's view: updateNow as the button of the per-frame Update.
    static void Reflect(Framework::TypeBuilder<LookAtCamera>& t);

protected:
    void Update() override;
};

}  // namespace Game
