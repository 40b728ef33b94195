#pragma once
// Makes drags on its object move a scroll view (none: drags move nothing).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/ScrollView.h"

namespace Widgets {

class DragScrollComponent final : public Engine::Component {
public:
    ScrollView* scrollView() const { return _scrollView.Get(); }
    void SetScrollView(ScrollView* value) { _scrollView = Engine::MakeHandle(value); }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<DragScrollComponent>();
        copy->_scrollView = _scrollView;
        return copy;
    }

private:
    Engine::Handle<ScrollView> _scrollView;
};

}  // namespace Widgets
