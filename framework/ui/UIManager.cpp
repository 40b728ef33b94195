/*
 * Keeps the screens of all layers in one vector, in the order they were added; a layer's top
 * screen is the last entry carrying its number. SwitchScreen puts the old top away and hands over
 * to AddScreen, which gets a window from the installed opener or the built-in builder and passes
 * it to AddScreenImpl. The opener and the handler list are static, while the stack belongs to the
 * instance. Entries are only ever appended, so a hidden screen stays owned by its entry.
 */
#include "framework/ui/UIManager.h"

#include "core/util/Registration.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWFactory.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"

namespace Framework::UI {

using QuorWin::QRWContainer;
using QuorWin::QRWElement;
using QuorWin::QRWWindowManager;

namespace {

bool HasWindowModel(const std::string& name) {
    QRWWindowManager* manager = QRWWindowManager::Instance();
    return manager && manager->HasModel(name);
}

// A window built from the registered record, shown.
std::shared_ptr<QRWContainer> BuildRegisteredWindow(const std::string& name) {
    QRWWindowManager* manager = QRWWindowManager::Instance();
    if (!manager) return nullptr;
    std::shared_ptr<QRWElement> element = QuorWin::QRWFactory::Create(manager->GetModel(name));
    // A record that makes another kind of element fails this cast and gives none.
    std::shared_ptr<QRWContainer> window = std::dynamic_pointer_cast<QRWContainer>(element);
    if (!window) return nullptr;
    window->SetRootWindow(window);
    window->SetVisible(true);
    return window;
}

Any RootOf(QRWElement& element) {
    std::shared_ptr<QRWContainer> root = element.RootWindow();
    return root ? Any(root) : Any();
}

}  // namespace

UIManager::WindowChanged& UIManager::WindowChangedList() {
    static WindowChanged list;
    return list;
}

UIManager::WindowOpener& UIManager::Opener() {
    static WindowOpener opener;
    return opener;
}

void UIManager::SetWindowOpener(WindowOpener opener) { Opener() = std::move(opener); }

std::shared_ptr<QRWContainer> UIManager::SwitchScreen(const std::string& name, int layer) {
    // Tested before the top screen is touched, so an unknown name leaves that screen active and
    // visible.
    if (!HasWindowModel(name)) return nullptr;
    if (std::shared_ptr<QRWContainer> top = GetTopScreen(layer)) {
        const Any arguments[] = {RootOf(*top)};
        top->CallEvent("OnDeactivated", arguments);
        top->SetVisible(false);
    }
    return AddScreen(name, layer);
}

std::shared_ptr<QRWContainer> UIManager::AddScreen(const std::string& name, int layer) {
    if (!HasWindowModel(name)) return nullptr;
    // An empty std::function tests false, which lets the built-in builder take over.
    std::shared_ptr<QRWContainer> window = Opener() ? Opener()(name) : BuildRegisteredWindow(name);
    if (!window) return nullptr;
    return AddScreenImpl(std::move(window), layer);
}

std::shared_ptr<QRWContainer> UIManager::AddScreenImpl(std::shared_ptr<QRWContainer> window, int layer) {
    if (!window) return nullptr;
    // The entry goes in before OnInit, so code run from OnInit or "OnActivated" already finds this
    // window through GetTopScreen.
    _stackWindows.push_back({window, Any(), layer});
    window->OnInit(false);
    const Any arguments[] = {RootOf(*window)};
    window->CallEvent("OnActivated", arguments);
    WindowChangedList().Raise(window.get());
    return window;
}

std::shared_ptr<QRWContainer> UIManager::GetTopScreen(int layer) const {
    // The test precedes the decrement, so an empty stack runs no pass. With layers 0, 3, 0
    // stacked, layer 0 gives index 2 and layer 3 gives index 1.
    for (std::size_t i = _stackWindows.size(); i-- > 0;) {
        if (_stackWindows[i].Layer == layer) return _stackWindows[i].Window;
    }
    return nullptr;
}

void UIManager::Reflect(TypeBuilder<UIManager>& t) {
    t.Name("Framework.UI", "UIManager")
        .Method("SwitchScreen", &UIManager::SwitchScreen, {"name", "layer"})
        .Method("AddScreen", &UIManager::AddScreen, {"name", "layer"})
        .Method("GetTopScreen", &UIManager::GetTopScreen, {"layer"});
}

}  // namespace Framework::UI
