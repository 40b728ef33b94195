#pragma once
// A text drawn as a mesh in the 3D world: its text only (no glyphs are made here).

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Component.h"

namespace Engine {

class TextMesh final : public Component {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<TextMesh>();
        copy->_text = _text;
        return copy;
    }

private:
    std::string _text;
};

}  // namespace Engine
