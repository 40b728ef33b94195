#include "platform/widgets/WidgetKit.h"

#include "platform/widgets/Widget.h"

namespace Widgets {

void WidgetKit::SetActive(Engine::GameObject* object, bool state) {
    if (object == nullptr) return;
    object->SetActive(state);
    if (!state) return;
    for (Widget* w : object->GetComponentsInChildren<Widget>(false)) w->Invalidate(false);
}

void WidgetKit::ParentChanged(Engine::GameObject* object) {
    if (object == nullptr) return;
    for (Widget* w : object->GetComponentsInChildren<Widget>(true)) w->ParentHasChanged();
}

}  // namespace Widgets
