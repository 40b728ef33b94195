#pragma once
// A text of the rectangle-based UI, shown over its object's rect layout: its string only (no
// glyphs are made here).

#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Behaviour.h"

namespace Engine::UI {

class Text final : public Behaviour {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<Text>();
        copy->_text = _text;
        return copy;
    }

private:
    std::string _text;
};

}  // namespace Engine::UI
