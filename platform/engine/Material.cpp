/*
 * Stores parameters in a short list searched from the front, with one entry per name, and asks the
 * shader for whatever the material does not hold itself.
 */
#include "platform/engine/Material.h"

namespace Engine {

// The base is default-constructed rather than copied, so the new material does not take over the
// source's identity; the name is then carried across by hand.
Material::Material(const Material& source)
    : AssetObject(), _shader(source._shader), _renderQueue(source._renderQueue), _mainTexture(source._mainTexture),
      _vectors(source._vectors) {
    SetName(source.name());
}

int Material::renderQueue() const {
    if (_renderQueue >= 0) return _renderQueue;
    const Shader* s = shader();
    return s ? s->renderQueue() : Shader::geometryQueue;
}

std::string Material::GetTag(std::string_view tag, bool searchFallbacks) const {
    const Shader* s = shader();
    return s ? s->GetTag(tag, searchFallbacks) : std::string();
}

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

// Tells a parameter stored as zero from one never set, which GetVector returns alike.
bool Material::HasProperty(std::string_view name) const {
    for (const auto& entry : _vectors)
        if (entry.first == name) return true;
    return false;
}

}  // namespace Engine
