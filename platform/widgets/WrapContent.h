#pragma once
// The kit's endless-list component: placed on a scroll view's content, it would wrap the
// children around as they leave the view, each taking itemSize units; with cullContent the
// children outside the view are hidden. Only its settings are kept here.

#include <memory>

#include "platform/engine/Component.h"

namespace Widgets {

class WrapContent final : public Engine::Component {
public:
    int itemSize() const { return _itemSize; }
    void SetItemSize(int value) { _itemSize = value; }
    bool cullContent() const { return _cullContent; }
    void SetCullContent(bool value) { _cullContent = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<WrapContent>();
        copy->_itemSize = _itemSize;
        copy->_cullContent = _cullContent;
        return copy;
    }

private:
    int _itemSize = 100;
    bool _cullContent = false;
};

}  // namespace Widgets
