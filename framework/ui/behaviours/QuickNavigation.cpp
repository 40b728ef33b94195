/*
 * Walks a slash-separated path and offers each segment to the registered handlers before moving on
 * to the next. OnCreated puts a behaviour into a shared list and the destructor takes it out, so
 * the raw pointers in that list stay valid. Dispatch reports how many handlers were called, and
 * HandlePath can fall back to a simulated click when that is zero.
 */
#include "framework/ui/behaviours/QuickNavigation.h"

#include <algorithm>

#include "core/util/Registration.h"
#include "framework/ui/screens/UIManager.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/GameObject.h"

namespace Framework::UI {

std::vector<QuickNavigation*>& QuickNavigation::Handlers() {
    static std::vector<QuickNavigation*> handlers;
    return handlers;
}

const std::vector<QuickNavigation*>& QuickNavigation::openedHandlers() { return Handlers(); }

QuickNavigation::~QuickNavigation() { std::erase(Handlers(), this); }

void QuickNavigation::OnCreated() {
    std::vector<QuickNavigation*>& handlers = Handlers();
    if (std::find(handlers.begin(), handlers.end(), this) == handlers.end()) handlers.push_back(this);
}

void QuickNavigation::HandlePath(const std::string& path) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = path.find('/', start);
        // A path of "shop/" gives "shop" and then an empty segment, which is dispatched like any
        // other.
        const std::string segment = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (Dispatch(segment) == 0 && allowAutoSimulateClick) ClickFirstWithId(segment);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
}

int QuickNavigation::Dispatch(const std::string& segment) {
    // A handler may open or close windows, and so add or remove handlers.
    const std::vector<QuickNavigation*> handlers = Handlers();
    int called = 0;
    for (QuickNavigation* handler : handlers) {
        const std::vector<QuickNavigation*>& live = Handlers();
        // An earlier handler may have destroyed this one, so the copied pointer is looked up in
        // the live list before it is used. One added meanwhile waits for the next segment.
        if (std::find(live.begin(), live.end(), handler) == live.end()) continue;
        std::shared_ptr<QuorWin::QRWElement> element = handler->Element();
        if (!element || element->IsDestroyed()) continue;
        const Engine::GameObject* sceneObject = element->SceneObject();
        if (sceneObject == nullptr || !sceneObject->activeInHierarchy()) continue;
        const Any args[] = {Any(segment)};
        element->CallFunction(onQuickNavigationEventName, args);
        // Counts the call whatever the script makes of it, so one active handler is enough to
        // prevent the click.
        ++called;
    }
    return called;
}

void QuickNavigation::ClickFirstWithId(const std::string& id) {
    for (const auto& screen : UIManager::Instance()->AllScreens()) {
        if (!screen || screen->IsDestroyed() || !screen->Visible()) continue;
        if (std::shared_ptr<QuorWin::QRWElement> found = screen->FindChild(id, true)) {
            UIUtils::SimulateClick(found.get());
            // Ends the walk right after the click, which may itself open or close screens.
            return;
        }
    }
}

void QuickNavigation::Reflect(TypeBuilder<QuickNavigation>& t) {
    Describe(t, "Behaviors", "QuickNavigation")
        .StaticField("allowAutoSimulateClick", &QuickNavigation::allowAutoSimulateClick)
        .StaticMethod("HandlePath", &QuickNavigation::HandlePath, {"path"});
}

}  // namespace Framework::UI

CELLBLOCK_INSTANTIATE_TYPE(::Framework::UI::QuickNavigation)
