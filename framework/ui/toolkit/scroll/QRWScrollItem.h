#pragma once
// One datum of a bound scroll content: its template window, its size, its place in the list
// (OffsetX, OffsetY: from the list's left and top edges, growing rightward and downward) and
// its bounds in view coordinates (the same axes, origin at the view's top left corner), its
// neighbours, its line, and the item window showing it while it is in view.
//
// Data, Window, Width, Height, OffsetX, OffsetY and IsVisible are for any code; the rest is
// the toolkit's.

#include <memory>
#include <optional>
#include <string>

#include "core/util/Any.h"
#include "core/util/Rect.h"
#include "core/util/Vector2.h"

namespace Framework::QuorWin {

class QRWElement;

class QRWScrollItem {
public:
    QRWScrollItem(Any data, std::optional<std::string> window) : _data(std::move(data)), _window(std::move(window)) {}

    const Any& Data() const { return _data; }
    const std::optional<std::string>& Window() const { return _window; }
    float Width() const { return _bounds.width(); }
    void SetWidth(float value) { _bounds.SetWidth(value); }
    float Height() const { return _bounds.height(); }
    void SetHeight(float value) { _bounds.SetHeight(value); }
    // As of the last time the content placed or tested the item.
    const Geometry::Rect& Bounds() const { return _bounds; }

    // Bounds at (OffsetX, OffsetY) minus the scroll offset.
    void UpdateBounds(Geometry::Vector2 offset) {
        _bounds.SetX(OffsetX - offset.x);
        _bounds.SetY(OffsetY - offset.y);
    }
    // A sized item overlaps the zone with positive area; an item of size 0 x 0 when the zone
    // contains its position.
    bool Overlaps(const Geometry::Rect& zone) const {
        if (_bounds.width() != 0 || _bounds.height() != 0) return _bounds.Overlaps(zone);
        return zone.Contains(_bounds.position());
    }

    float OffsetX = 0, OffsetY = 0;
    bool IsVisible = false;
    bool IsAssetLoaded = false;
    int Index = 0;
    int Line = -1;
    std::shared_ptr<QRWElement> Element;
    QRWScrollItem* PreviousItem = nullptr;
    QRWScrollItem* NextItem = nullptr;

private:
    Any _data;
    std::optional<std::string> _window;
    Geometry::Rect _bounds;
};

}  // namespace Framework::QuorWin
