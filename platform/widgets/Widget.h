#pragma once
// A widget of the kit: a rectangle of whole pixels (width, height) around its pivot point,
// with a depth (higher is drawn over lower within a panel), a colour whose alpha is the
// widget's alpha, and for each axis whether the kit anchors it (an anchored axis is sized
// by the kit, not by its owner). Nothing is drawn: Invalidate and the parent-changed notice
// are counted, for their callers to be checked.
//
// A widget with a material has something to draw: its panel batches it into one of its draw
// calls (Panel::Refresh). A widget without one (a plain area) is never in a draw call.

#include <array>
#include <memory>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/KitSettings.h"

namespace Widgets {

class DrawCall;

class Widget : public Engine::Component {
public:
    Widget() = default;

    // Never below 0.
    int width() const { return _width; }
    void SetWidth(int value) { _width = value < 0 ? 0 : value; }
    int height() const { return _height; }
    void SetHeight(int value) { _height = value < 0 ? 0 : value; }
    int depth() const { return _depth; }
    void SetDepth(int value) { _depth = value; }

    const Engine::Color& color() const { return _color; }
    void SetColor(const Engine::Color& value) { _color = value; }
    float alpha() const { return _color.a; }
    void SetAlpha(float value) { _color.a = value; }

    Pivot pivot() const { return _pivot; }
    void SetPivot(Pivot value) { _pivot = value; }

    // What the widget draws with (a material or atlas name); empty for nothing to draw.
    const std::string& material() const { return _material; }
    void SetMaterial(std::string value) { _material = std::move(value); }

    // The widget of the kit's parent rectangle: the nearest object above this widget's (its
    // own excluded) that carries a widget or a panel, when that object carries a widget. A
    // panel without a widget ends the chain, as does the top of the hierarchy: nullptr.
    Widget* parentWidget() const;
    // The draw call its panel put it in at the panel's last Refresh; nullptr when it is in
    // none (nothing to draw, inactive, or not refreshed since it joined).
    const DrawCall* drawCall() const { return _drawCall.lock().get(); }

    bool isAnchoredHorizontally() const { return _anchoredH; }
    bool isAnchoredVertically() const { return _anchoredV; }
    void SetAnchored(bool horizontally, bool vertically) {
        _anchoredH = horizontally;
        _anchoredV = vertically;
    }

    // Asks for a redraw of the widget, and with includeChildren of every widget under its
    // object (inactive ones included).
    void Invalidate(bool includeChildren);
    int invalidations() const { return _invalidations; }
    // The notice that the object's parent changed.
    void ParentHasChanged() { ++_parentChanges; }
    int parentChanges() const { return _parentChanges; }

    // The rectangle's corners in world space: bottom left, top left, top right, bottom right.
    std::array<Engine::Vector3, 4> worldCorners() const;

    std::unique_ptr<Engine::Component> Clone() const override;

protected:
    void CopyTo(Widget& other) const;

private:
    friend class Panel;
    int _width = 100;
    int _height = 100;
    int _depth = 0;
    Engine::Color _color = Engine::Color::white();
    Pivot _pivot = Pivot::Center;
    bool _anchoredH = false;
    bool _anchoredV = false;
    int _invalidations = 0;
    int _parentChanges = 0;
    std::string _material;
    std::weak_ptr<const DrawCall> _drawCall;
};

}  // namespace Widgets
