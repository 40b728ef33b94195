#pragma once
// The template of the item windows of one registered window in a bound scroll content: the
// element model they are built from (the window's first child model, or the window itself
// when it has none) and the room one item takes (the model's size times its scale, plus the
// binding's spacing).

#include <memory>
#include <string>

#include "core/util/Vector2.h"
#include "framework/ui/toolkit/model/QRWElementModel.h"

namespace Framework::QuorWin {

class QRWScrollItemTemplate {
public:
    // Scale is the binding's, carried and not applied.
    QRWScrollItemTemplate(std::string window, std::shared_ptr<QRWElementModel> element, Geometry::Vector2 scale,
                          Geometry::Vector2 betweenSpace)
        : _window(std::move(window)), _element(std::move(element)) {
        (void)scale;
        _width = _element->Width * _element->XScale + betweenSpace.x;
        _height = _element->Height * _element->YScale + betweenSpace.y;
    }

    const std::string& Window() const { return _window; }
    const std::shared_ptr<QRWElementModel>& Element() const { return _element; }
    float Width() const { return _width; }
    float Height() const { return _height; }
    // The window's assets were loaded once (for the toolkit).
    bool IsAssetLoaded = false;

private:
    std::string _window;
    std::shared_ptr<QRWElementModel> _element;
    float _width = 0;
    float _height = 0;
};

}  // namespace Framework::QuorWin
