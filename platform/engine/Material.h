#pragma once
// A material: a shader, its main texture, the named parameters its passes read and the
// render queue it draws in (its shader's unless set). A float parameter is a vector
// parameter of that name whose first component holds the value (as shaders read it), so
// both views of a name agree. A copy (Material(const Material&), as
// a renderer makes for its own slots) has the same values and its own identity.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector4.h"

namespace Engine {

class Material final : public AssetObject {
public:
    explicit Material(const Shader* shader) : _shader(shader) {}
    // A new material with the source's shader, texture, parameters, queue and name.
    Material(const Material& source);
    Material& operator=(const Material&) = delete;

    // nullptr once the shader is gone.
    Shader* shader() const { return _shader.Get(); }
    // The texture the shader samples; nullptr when none is set or it is gone.
    Texture2D* mainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(const Texture2D* value) { _mainTexture = Handle<Texture2D>(value); }

    void SetVector(std::string_view name, const Vector4& value);
    // (0, 0, 0, 0) for a parameter never set.
    Vector4 GetVector(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value, 0, 0, 0)); }
    // 0 for a parameter never set.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    bool HasProperty(std::string_view name) const;

    // Its own queue when set, else its shader's (the geometry queue without a shader).
    int renderQueue() const;
    // A value below 0 gives the material its shader's queue again.
    void SetRenderQueue(int value) { _renderQueue = value < 0 ? -1 : value; }
    // The shader's tag (Shader::GetTag); empty without a shader.
    std::string GetTag(std::string_view tag, bool searchFallbacks) const;

private:
    Handle<Shader> _shader;
    int _renderQueue = -1;
    Handle<Texture2D> _mainTexture;
    std::vector<std::pair<std::string, Vector4>> _vectors;
};

}  // namespace Engine
