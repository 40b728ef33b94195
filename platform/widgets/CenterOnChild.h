#pragma once
// The kit's paging component: placed on a scroll view's content, it would centre the child
// nearest the view's centre when a drag ends, going on to the next child once the drag
// passed nextPageThreshold units. Only its setting is kept here.

#include <memory>

#include "platform/engine/Component.h"

namespace Widgets {

class CenterOnChild final : public Engine::Component {
public:
    float nextPageThreshold() const { return _nextPageThreshold; }
    void SetNextPageThreshold(float value) { _nextPageThreshold = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<CenterOnChild>();
        copy->_nextPageThreshold = _nextPageThreshold;
        return copy;
    }

private:
    float _nextPageThreshold = 0;
};

}  // namespace Widgets
