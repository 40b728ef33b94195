/*
 * Element lookup, window opening and the delayed switch used by the menu scripts. The switch only
 * shows the transition and schedules a function on the clicked element; the actual change of
 * window is left to that function.
 */
#include "game/menus/internal/MenuScreens.h"

#include "framework/app/TrackingManager.h"
#include "framework/script/host/ScriptUtils.h"
#include "framework/ui/screens/UIManager.h"
#include "game/flow/assets/TimersDataAsset.h"

namespace Game::MenuScreens {

QRWElement& Child(QRWElement* parent, const std::string& id) {
    // Casting a null pointer gives null, so a missing parent, a parent that is no container and an
    // unknown id all end in the exception below.
    auto* container = dynamic_cast<QRWContainer*>(parent);
    std::shared_ptr<QRWElement> child = container ? container->FindChild(id, true) : nullptr;
    if (!child) throw Base::NullReferenceException("No element " + id + " below " + (parent ? parent->ToString() : "null"));
    return *child;
}

void Open(const std::string& window) { Framework::UI::UIManager::Instance()->OpenScreen(window, Layer); }

void SwitchWithTransition(QRWElement* clicked, std::string_view target, std::string_view event) {
    if (!clicked) throw Base::NullReferenceException("No element to switch from");
    Framework::UI::UIManager* ui = Framework::UI::UIManager::Instance();
    // Added on top and not opened, because opening would close the layer's other screens, the
    // clicked element's among them, before its target has run.
    ui->AddScreen(TransitionWindow, Layer);
    ui->ShowScreen(TransitionWindow, true);
    if (!event.empty()) Framework::TrackingManager::Instance()->LogEvent(std::string(event), Framework::TrackingManager::Properties{});
    TimersDataAsset* timers = TimersDataAsset::Instance();
    if (!timers) throw Base::NullReferenceException("No timers asset for the switch's delay");
    QuorScript::Host::ScriptUtils::CallDelayed(timers->safeSwitchTime(), clicked->shared_from_this(), target, {});
}

}  // namespace Game::MenuScreens
