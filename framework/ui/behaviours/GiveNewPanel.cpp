/*
 * Raises an element above its neighbours by adding a panel during OnInit, and leaves without a
 * change when the element or the new panel is missing.
 */
#include "framework/ui/behaviours/GiveNewPanel.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "platform/widgets/Panel.h"

namespace Framework::UI {

namespace {
constexpr int kRaisedQueues = 5;
}

void GiveNewPanel::OnInit() {
    auto element = Element();
    if (!element || element->SceneObjectPanel() != nullptr) return;
    Widgets::Panel* panel = element->AddPanel();
    if (panel == nullptr) return;
    panel->SetRenderQueue(Widgets::RenderQueue::StartAt);
    // Relative to the start the panel already has: 3000 would become 3005.
    panel->SetStartingRenderQueue(panel->startingRenderQueue() + kRaisedQueues);
}

void GiveNewPanel::Reflect(TypeBuilder<GiveNewPanel>& t) { Describe(t, "Behaviors", "GiveNewPanel"); }

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::GiveNewPanel)
