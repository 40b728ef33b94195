// The scroll content's binding: its settings, its templates and its item list.
#include "framework/ui/toolkit/model/QRWContainerModel.h"
#include "framework/ui/toolkit/scroll/QRWScrollContent.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "platform/base/Exception.h"

namespace Framework::QuorWin {

// The order matters: RegisterTemplate reads Scale and BetweenSpace from _parameters, and the items
// take their size from the templates. Null data gives an empty list. No item windows are made
// here; a later visibility pass does that.
void QRWScrollContent::SetContent(const std::vector<Any>* data, const std::shared_ptr<ScrollElementInfo>& settings) {
    Reset();
    _parameters = settings;
    if (settings)
        for (const auto& [type, window] : settings->WindowsMap()) RegisterTemplate(window, type);
    if (data) AddItemsInternal(*data);
    UpdateScrollBounds();
}

void QRWScrollContent::Reset() {
    _parameters.reset();
    _templatesMap.clear();
    _templatesByType.clear();
    _items.clear();
    _visibleItems.clear();
    _lines.clear();
    _itemsToHide.clear();
    _itemsToShow.clear();
    _tempItems.clear();
    ResetPool();
    // Lines wrap against _panelBounds, and SetContent adds its items before UpdateScrollBounds
    // runs, so the zone is measured here. The settings are gone by now, so it is unstretched,
    // which leaves the size across the view the same.
    ComputePanelBounds();
}

std::shared_ptr<QRWElementModel> QRWScrollContent::FindTemplate(const std::string& windowId) {
    QRWWindowManager* manager = QRWWindowManager::Instance();
    if (!manager) throw Base::InvalidOperationException("Could not load window named '" + windowId + "'");
    std::shared_ptr<QRWContainerModel> window = manager->GetRegisteredWindow(windowId);
    if (!window->Children.empty()) return window->Children.front();
    return window;
}

std::shared_ptr<QRWScrollItemTemplate> QRWScrollContent::RegisterTemplate(const std::string& window, const TypeInfo* type) {
    std::shared_ptr<QRWElementModel> model = FindTemplate(window);
    const Geometry::Vector2 scale = _parameters ? _parameters->Scale : Geometry::Vector2{1, 1};
    const Geometry::Vector2 space = _parameters ? _parameters->BetweenSpace : Geometry::Vector2{0, 0};
    auto t = std::make_shared<QRWScrollItemTemplate>(window, std::move(model), scale, space);
    _templatesMap[window] = t;
    if (type) _templatesByType[type] = t;
    return t;
}

std::shared_ptr<QRWScrollItemTemplate> QRWScrollContent::EnsureTemplate(const std::optional<std::string>& window) {
    if (!window) return nullptr;
    if (auto it = _templatesMap.find(*window); it != _templatesMap.end()) return it->second;
    return RegisterTemplate(*window, nullptr);
}

// A type registered in the settings wins over ResolveWindow. The lookup is by exact type, so a
// derived type does not find its base's entry. A name from ResolveWindow is registered on first
// use and found by name later; with no match the item stays without a template.
std::shared_ptr<QRWScrollItemTemplate> QRWScrollContent::GetTemplate(const Any& datum) {
    if (auto it = _templatesByType.find(datum.Type()); datum.Type() && it != _templatesByType.end()) return it->second;
    if (_parameters && _parameters->ResolveWindow) return EnsureTemplate(_parameters->ResolveWindow(datum));
    return nullptr;
}

}  // namespace Framework::QuorWin
