#pragma once
// A bitmap font: the component an object template carries to stand for a font drawn from an
// atlas. The stand-in draws nothing; the font keeps the size its glyphs were made at.

#include <memory>

#include "platform/engine/Component.h"

namespace Widgets {

class BitmapFont final : public Engine::Component {
public:
    int defaultSize() const { return _defaultSize; }
    void SetDefaultSize(int value) { _defaultSize = value; }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<BitmapFont>();
        copy->_defaultSize = _defaultSize;
        return copy;
    }

private:
    int _defaultSize = 32;
};

}  // namespace Widgets
