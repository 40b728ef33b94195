#pragma once
// A shader: a name and numbered passes, each a function that draws a source target into a
// destination with a material's parameters. The program makes the shaders it ships with
// (AssetObject::Create<Shader>); Find looks them up by name. A shader can be marked
// unsupported, as on a device that cannot run it.
//
// A shader also carries named tags ("RenderType" = "Opaque", ...), a fallback shader whose
// tags a search may read when its own lack one, and the render queue its materials draw in
// unless they set their own (2000, the geometry queue, unless set).

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/AssetObject.h"
#include "platform/engine/Handle.h"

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

    // The highest level of detail of the shader's sub-shaders that may be used; -1 (the
    // default) sets no limit. Nothing is drawn here, so the value is only kept.
    int maximumLOD() const { return _maximumLOD; }
    void SetMaximumLOD(int value) { _maximumLOD = value; }

    static constexpr int geometryQueue = 2000;
    int renderQueue() const { return _renderQueue; }
    void SetRenderQueue(int value) { _renderQueue = value; }

    // An empty value removes the tag.
    void SetTag(std::string_view tag, std::string value);
    // The tag's value; with searchFallbacks, the first of the fallback chain that has it.
    // Empty when none has it (a chain that loops back is walked once).
    std::string GetTag(std::string_view tag, bool searchFallbacks) const;
    // nullptr once the fallback is gone or when none is set.
    Shader* fallback() const;
    void SetFallback(const Shader* value);

private:
    std::vector<Pass> _passes;
    bool _supported = true;
    int _renderQueue = geometryQueue;
    int _maximumLOD = -1;
    std::vector<std::pair<std::string, std::string>> _tags;
    Handle<AssetObject> _fallback;  // a shader
};

}  // namespace Engine
