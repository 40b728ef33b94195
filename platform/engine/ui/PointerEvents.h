#pragma once
// Sends a pointer event to a UI object: every component of the object that takes the event
// (PointerHandlers.h) and is running (enabled, on an object active in the hierarchy, no
// destroy scheduled) receives it, in the order the components were added. Each returns how
// many components received it (0 for a null or inactive object). A handler that throws is
// logged through the engine's log handler, and the others still receive the event.
// Main thread only.

#include "platform/engine/ui/PointerEventData.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class PointerEvents {
public:
    static int Down(GameObject* target, const PointerEventData& eventData);
    static int Up(GameObject* target, const PointerEventData& eventData);
    static int Click(GameObject* target, const PointerEventData& eventData);
    static int Enter(GameObject* target, const PointerEventData& eventData);
    static int Exit(GameObject* target, const PointerEventData& eventData);
    static int BeginDrag(GameObject* target, const PointerEventData& eventData);
    static int Drag(GameObject* target, const PointerEventData& eventData);
    static int EndDrag(GameObject* target, const PointerEventData& eventData);
};

}  // namespace Engine::UI
