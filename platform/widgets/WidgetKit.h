#pragma once
// The kit's operations on scene objects.

#include "platform/engine/GameObject.h"

namespace Widgets {

class WidgetKit {
public:
    // Activates or deactivates the object; activating refreshes (invalidates) every widget
    // under it that is then active. Nothing for nullptr.
    static void SetActive(Engine::GameObject* object, bool state);
    // Tells every widget under the object (inactive ones included) that its parent changed.
    static void ParentChanged(Engine::GameObject* object);
    // The selection notices (SelectionListener.h) to every component of the object that
    // takes them, in component order; nothing for nullptr.
    static void NotifySelect(Engine::GameObject* object, bool selected);
    static void NotifyClick(Engine::GameObject* object);
};

}  // namespace Widgets
