#pragma once
// A material: a shader, its main texture and the named parameters its passes read.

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

    // nullptr once the shader is gone.
    Shader* shader() const { return _shader.Get(); }
    // The texture the shader samples; nullptr when none is set or it is gone.
    Texture2D* mainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(const Texture2D* value) { _mainTexture = Handle<Texture2D>(value); }

    void SetVector(std::string_view name, const Vector4& value);
    // (0, 0, 0, 0) for a parameter never set.
    Vector4 GetVector(std::string_view name) const;

private:
    Handle<Shader> _shader;
    Handle<Texture2D> _mainTexture;
    std::vector<std::pair<std::string, Vector4>> _vectors;
};

}  // namespace Engine
