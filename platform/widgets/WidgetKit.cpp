#include "platform/widgets/WidgetKit.h"

#include <vector>

#include "platform/widgets/SelectionListener.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

void WidgetKit::SetActive(Engine::GameObject* object, bool state) {
    if (object == nullptr) return;
    object->SetActive(state);
    if (!state) return;
    // The list is kept between calls (main thread only; Invalidate calls nothing back), so
    // that showing and hiding pooled objects allocates nothing once warm.
    static std::vector<Widget*> widgets;
    object->GetComponentsInChildren<Widget>(false, widgets);
    for (Widget* w : widgets) w->Invalidate(false);
}

void WidgetKit::ParentChanged(Engine::GameObject* object) {
    if (object == nullptr) return;
    for (Widget* w : object->GetComponentsInChildren<Widget>(true)) w->ParentHasChanged();
}

namespace {

// The object's listeners, collected first: a listener may add or remove components.
std::vector<SelectionListener*> Listeners(const Engine::GameObject& object) {
    std::vector<SelectionListener*> found;
    for (Engine::Component* c : object.GetComponents())
        if (auto* listener = dynamic_cast<SelectionListener*>(c)) found.push_back(listener);
    return found;
}

}  // namespace

void WidgetKit::NotifySelect(Engine::GameObject* object, bool selected) {
    if (object == nullptr) return;
    for (SelectionListener* listener : Listeners(*object)) listener->OnSelect(selected);
}

void WidgetKit::NotifyClick(Engine::GameObject* object) {
    if (object == nullptr) return;
    for (SelectionListener* listener : Listeners(*object)) listener->OnClick();
}

}  // namespace Widgets
