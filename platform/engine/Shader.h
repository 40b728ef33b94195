#pragma once
// A shader: a name and numbered passes, each a function that draws a source target into a
// destination with a material's parameters. The program makes the shaders it ships with
// (AssetObject::Create<Shader>); Find looks them up by name. A shader can be marked
// unsupported, as on a device that cannot run it.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/AssetObject.h"

namespace Engine {

class Material;
class RenderTexture;

class Shader final : public AssetObject {
public:
    using Pass = std::function<void(const RenderTexture& source, RenderTexture& destination, const Material& material)>;

    Shader(std::string name, std::vector<Pass> passes);

    // The first shader made, of those alive, with this name; nullptr when there is none.
    static Shader* Find(std::string_view name);

    bool isSupported() const { return _supported; }
    void SetSupported(bool value) { _supported = value; }
    int passCount() const { return static_cast<int>(_passes.size()); }
    // nullptr for a pass the shader does not have.
    const Pass* pass(int index) const;

private:
    std::vector<Pass> _passes;
    bool _supported = true;
};

}  // namespace Engine
