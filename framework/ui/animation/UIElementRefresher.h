#pragma once
// Refreshes the window blocks that show some data: each registered element gets a call of
// its script function (RefreshData unless another name is given) once in the next frame,
// however many refreshes were asked for meanwhile.
//
// RegisterBlock(element, data, instantRefresh): with data, binds it to the element (unless it
// is the element's data already) and remembers it as the refresher's data; adds the element
// once; with instantRefresh asks for a refresh.
// RefreshBlocks: when no refresh is pending, marks one and schedules it for the next frame
// (ScriptUtils::CallNextFrame). The refresh walks the blocks from the last to the first,
// drops those that are gone or destroyed, or whose data is no longer the refresher's (when it
// has some), calls the function on the others and then clears the mark, however the calls
// end.
//
// Elements are held weakly. Hold the refresher by std::shared_ptr (scripts do): a pending
// refresh of a refresher that is gone does nothing. Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "core/util/Any.h"

namespace Framework {
template <class T>
class TypeBuilder;
}

namespace Framework::QuorWin {
class QRWElement;
}

namespace Framework::UI {

class UIElementRefresher : public std::enable_shared_from_this<UIElementRefresher> {
public:
    UIElementRefresher() : UIElementRefresher("RefreshData") {}
    explicit UIElementRefresher(std::string refreshName) : _refreshFunctionName(std::move(refreshName)) {}

    void RegisterBlock(const std::shared_ptr<QuorWin::QRWElement>& element, const Any& data = Any(),
                       bool instantRefresh = true);
    void RefreshBlocks();

    bool offerBlockIsDirty() const { return _offerBlockIsDirty; }
    const std::string& refreshFunctionName() const { return _refreshFunctionName; }
    const Any& dataContext() const { return _dataContext; }
    std::size_t BlockCount() const { return _allBlocks.size(); }

    static void Reflect(TypeBuilder<UIElementRefresher>& t);

private:
    void Refresh();

    std::vector<std::weak_ptr<QuorWin::QRWElement>> _allBlocks;
    bool _offerBlockIsDirty = false;
    std::string _refreshFunctionName;
    Any _dataContext;
};

}  // namespace Framework::UI
