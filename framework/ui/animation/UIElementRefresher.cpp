/*
 * Gathers refresh requests for a list of weakly held elements into one deferred pass of script
 * calls. RegisterBlock fills the list and sets the shared data, RefreshBlocks schedules the pass,
 * and Refresh prunes the list while walking it. The dirty mark links the last two: it is set on
 * scheduling and cleared when the pass ends.
 */
#include "framework/ui/animation/UIElementRefresher.h"

#include "core/util/Registration.h"
#include "framework/script/ScriptUtils.h"
#include "framework/ui/toolkit/elements/QRWElement.h"

namespace Framework::UI {

using QuorWin::QRWElement;

void UIElementRefresher::RegisterBlock(const std::shared_ptr<QRWElement>& element, const Any& data,
                                       bool instantRefresh) {
    // New data replaces the old for the whole refresher, so blocks still bound to the old data are
    // dropped at the next pass.
    if (data.HasValue()) {
        if (element && !element->DataContext.ReferenceEquals(data)) element->BindData(data);
        _dataContext = data;
    }
    bool present = false;
    for (const std::weak_ptr<QRWElement>& block : _allBlocks) present = present || block.lock() == element;
    if (!present) _allBlocks.push_back(element);
    if (instantRefresh) RefreshBlocks();
}

void UIElementRefresher::RefreshBlocks() {
    if (_offerBlockIsDirty) return;
    _offerBlockIsDirty = true;
    QuorScript::ScriptUtils::CallNextFrameFor(*this, [this] { Refresh(); });
}

void UIElementRefresher::Refresh() {
    // The mark stays set during the calls, so a RefreshBlocks from within one schedules nothing;
    // the destructor clears it even after an exception.
    struct ClearMark {
        bool& mark;
        ~ClearMark() { mark = false; }
    } clear{_offerBlockIsDirty};
    // Going backwards, an erase shifts only entries already visited.
    for (std::size_t i = _allBlocks.size(); i-- > 0;) {
        std::shared_ptr<QRWElement> element = _allBlocks[i].lock();
        if (!element || element->IsDestroyed() ||
            (_dataContext.HasValue() && !element->DataContext.ReferenceEquals(_dataContext))) {
            _allBlocks.erase(_allBlocks.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        element->CallFunction(_refreshFunctionName);
    }
}

void UIElementRefresher::Reflect(TypeBuilder<UIElementRefresher>& t) {
    using Self = UIElementRefresher;
    t.Name("Framework.UI", "UIElementRefresher")
        .Constructor<>()
        .Constructor<std::string>({"refreshName"})
        .Method("RegisterBlock", &Self::RegisterBlock, {"element", "data", "instantRefresh"}, {Any(), Any(true)})
        .Method("RefreshBlocks", &Self::RefreshBlocks);
}

}  // namespace Framework::UI
