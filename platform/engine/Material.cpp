#include "platform/engine/Material.h"

namespace Engine {

void Material::SetVector(std::string_view name, const Vector4& value) {
    for (auto& [key, v] : _vectors)
        if (key == name) {
            v = value;
            return;
        }
    _vectors.emplace_back(std::string(name), value);
}

Vector4 Material::GetVector(std::string_view name) const {
    for (const auto& [key, v] : _vectors)
        if (key == name) return v;
    return {};
}

}  // namespace Engine
