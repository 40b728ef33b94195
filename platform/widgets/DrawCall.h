#pragma once
// One batch of a panel: the run of the panel's widgets, consecutive in depth order, that draw
// with the same material, drawn together in one render queue. A panel remakes its batches at
// every Refresh (Panel.h); a widget knows the batch it is in (Widget::drawCall).

#include <string>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class DrawCall {
public:
    const std::string& material() const { return _material; }
    // The depths of its first and last widget.
    int depthStart() const { return _depthStart; }
    int depthEnd() const { return _depthEnd; }
    int renderQueue() const { return _renderQueue; }
    // Its widgets in drawing order (a widget destroyed since the refresh resolves to nothing).
    const std::vector<Engine::Handle<Widget>>& widgets() const { return _widgets; }

private:
    friend class Panel;
    std::string _material;
    int _depthStart = 0;
    int _depthEnd = 0;
    int _renderQueue = 0;
    std::vector<Engine::Handle<Widget>> _widgets;
};

}  // namespace Widgets
