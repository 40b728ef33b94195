#pragma once
// What the retained UI tells an element about one pointer (a finger or the mouse) for one
// event: the pointer's id (the finger id of a touch), where it is on the screen, and the
// camera the press was seen through (null for a UI drawn over the screen). The camera pointer
// is good for the length of the call that receives the event.

#include "platform/engine/Vector2.h"

namespace Engine {
class Camera;
}

namespace Engine::UI {

struct PointerEventData {
    int pointerId = -1;
    // Pixels from the bottom left of the screen.
    Vector2 position;
    Camera* pressEventCamera = nullptr;
};

}  // namespace Engine::UI
