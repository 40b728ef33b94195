#pragma once
// Values for one renderer's draw that override its materials' parameters without copying
// the materials: named colours, vectors and floats. A renderer takes a copy of the block
// it is given (Renderer::SetPropertyBlock), so one block can serve many renderers in turn.
// Setting a name the block holds already replaces its value in place.

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Vector4.h"

namespace Engine {

class MaterialPropertyBlock {
public:
    void SetColor(std::string_view name, const Color& value) { Set(name, {value.r, value.g, value.b, value.a}); }
    void SetVector(std::string_view name, const Vector4& value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, {value, 0, 0, 0}); }
    // Black-clear (0, 0, 0, 0) for a name the block does not hold.
    Color GetColor(std::string_view name) const {
        const Vector4 v = GetVector(name);
        return {v.x, v.y, v.z, v.w};
    }
    Vector4 GetVector(std::string_view name) const {
        for (const auto& [key, value] : _values)
            if (key == name) return value;
        return {};
    }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    bool HasProperty(std::string_view name) const {
        for (const auto& entry : _values)
            if (entry.first == name) return true;
        return false;
    }
    bool isEmpty() const { return _values.empty(); }
    // Empties the block; its room stays.
    void Clear() { _values.clear(); }
    // Room for `count` values, so that setting as many, or copying a block of as many in,
    // allocates nothing for the list (names longer than a short text still allocate).
    void Reserve(std::size_t count) { _values.reserve(count); }

private:
    void Set(std::string_view name, const Vector4& value) {
        for (auto& entry : _values)
            if (entry.first == name) {
                entry.second = value;
                return;
            }
        _values.emplace_back(std::string(name), value);
    }
    std::vector<std::pair<std::string, Vector4>> _values;
};

}  // namespace Engine
