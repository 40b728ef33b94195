#pragma once
// A panel of the kit: it draws the widgets under it, in their depth order, in batches
// ordered among panels by its own depth. It may clip to a rectangle (its centre and size in
// the panel's space, moved by the clip offset, with soft edges; the clipping mode says
// whether it does) and takes its render queues
// automatically, from a given start, or all one explicit queue.
//
// Refresh batches the panel's widgets into draw calls: the widgets on the panel's object and
// below it, leaving out objects that carry a panel of their own (with everything under
// them), objects not active in the hierarchy, and widgets with nothing to draw (no
// material). They are ordered by depth (equal depths in hierarchy order: an object before its
// children, children in order), and each run of consecutive widgets with the same material
// is one draw call. Draw call i takes the render queue startingRenderQueue + i (3000 + i when
// automatic); in Explicit mode every draw call takes startingRenderQueue. The batches stand
// until the next Refresh; a widget in none of them has no draw call.

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector4.h"
#include "platform/widgets/DrawCall.h"

namespace Widgets {

enum class RenderQueue { Automatic, StartAt, Explicit };
enum class Clipping { None, SoftClip };

class Widget;

class Panel final : public Engine::Component {
public:
    int depth() const { return _depth; }
    void SetDepth(int value) { _depth = value; }
    float alpha() const { return _alpha; }
    void SetAlpha(float value) { _alpha = value; }

    // The clip rectangle: x and y are its centre.
    const Engine::Rect& clipRegion() const { return _clip; }
    void SetRect(float x, float y, float width, float height) { _clip = {x, y, width, height}; }
    const Engine::Vector2& clipOffset() const { return _clipOffset; }
    void SetClipOffset(const Engine::Vector2& value) { _clipOffset = value; }
    // The same rectangle as (centre x, centre y, width, height).
    Engine::Vector4 baseClipRegion() const { return {_clip.x, _clip.y, _clip.width, _clip.height}; }
    void SetBaseClipRegion(const Engine::Vector4& value) { _clip = {value.x, value.y, value.z, value.w}; }
    Clipping clipping() const { return _clipping; }
    void SetClipping(Clipping value) { _clipping = value; }
    const Engine::Vector2& clipSoftness() const { return _clipSoftness; }
    void SetClipSoftness(const Engine::Vector2& value) { _clipSoftness = value; }

    // While a scroll view on the panel's object is dragged, widgets outside the clip
    // rectangle are skipped.
    bool cullWhileDragging() const { return _cullWhileDragging; }
    void SetCullWhileDragging(bool value) { _cullWhileDragging = value; }

    RenderQueue renderQueue() const { return _renderQueue; }
    void SetRenderQueue(RenderQueue value) { _renderQueue = value; }
    int startingRenderQueue() const { return _startingRenderQueue; }
    void SetStartingRenderQueue(int value) { _startingRenderQueue = value; }

    // Remakes the draw calls from the widgets as they stand.
    void Refresh();
    // The draw calls of the last Refresh, in drawing order.
    std::span<const std::shared_ptr<DrawCall>> drawCalls() const { return {_drawCalls.data(), _drawCallCount}; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Panel>();
        copy->_depth = _depth;
        copy->_alpha = _alpha;
        copy->_clip = _clip;
        copy->_clipOffset = _clipOffset;
        copy->_clipSoftness = _clipSoftness;
        copy->_clipping = _clipping;
        copy->_cullWhileDragging = _cullWhileDragging;
        copy->_renderQueue = _renderQueue;
        copy->_startingRenderQueue = _startingRenderQueue;
        return copy;
    }

private:
    int _depth = 0;
    float _alpha = 1;
    Engine::Rect _clip;
    Engine::Vector2 _clipOffset;
    Engine::Vector2 _clipSoftness;
    Clipping _clipping = Clipping::None;
    bool _cullWhileDragging = false;
    RenderQueue _renderQueue = RenderQueue::Automatic;
    int _startingRenderQueue = 3000;
    // Draw call objects are kept and reused from one refresh to the next.
    std::vector<std::shared_ptr<DrawCall>> _drawCalls;
    std::size_t _drawCallCount = 0;
    std::vector<Widget*> _batched;
};

}  // namespace Widgets
