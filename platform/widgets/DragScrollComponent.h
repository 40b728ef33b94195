#pragma once
// Makes drags on its object move a scroll view (none, or switched off: drags move nothing).

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/widgets/ScrollView.h"

namespace Widgets {

class DragScrollComponent final : public Engine::Component {
public:
    ScrollView* scrollView() const { return _scrollView.Get(); }
    void SetScrollView(ScrollView* value) { _scrollView = Engine::MakeHandle(value); }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool value) { _enabled = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<DragScrollComponent>();
        copy->_scrollView = _scrollView;
        copy->_enabled = _enabled;
        return copy;
    }

private:
    Engine::Handle<ScrollView> _scrollView;
    bool _enabled = true;
};

}  // namespace Widgets
