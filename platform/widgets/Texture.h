#pragma once
// The kit's texture widget: a widget that shows a texture or a render target, or the
// rectangle of it given in texture coordinates (0 to 1, the whole texture by default),
// stretched over its rectangle and tinted by the widget's colour. Setting a texture clears
// the render target and the other way round. A shader or a material of its own replaces the kit's
// default drawing.

#include <memory>

#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Rect.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "platform/widgets/Widget.h"

namespace Widgets {

class Texture final : public Widget {
public:
    // nullptr when none is set or it is gone.
    Engine::Texture2D* mainTexture() const { return _mainTexture.Get(); }
    void SetMainTexture(const Engine::Texture2D* value) {
        _mainTexture = Engine::Handle<Engine::Texture2D>(value);
        _mainRenderTexture = nullptr;
    }
    Engine::RenderTexture* mainRenderTexture() const { return _mainRenderTexture.Get(); }
    void SetMainRenderTexture(const Engine::RenderTexture* value) {
        _mainRenderTexture = Engine::Handle<Engine::RenderTexture>(value);
        _mainTexture = nullptr;
    }
    const Engine::Rect& uvRect() const { return _uvRect; }
    void SetUvRect(const Engine::Rect& value) { _uvRect = value; }
    Engine::Shader* shader() const { return _shader.Get(); }
    void SetShader(const Engine::Shader* value) { _shader = Engine::Handle<Engine::Shader>(value); }
    Engine::Material* materialObject() const { return _materialObject.Get(); }
    void SetMaterialObject(const Engine::Material* value) { _materialObject = Engine::Handle<Engine::Material>(value); }

    std::unique_ptr<Engine::Component> Clone() const override {
        auto copy = std::make_unique<Texture>();
        CopyTo(*copy);
        copy->_mainTexture = _mainTexture;
        copy->_mainRenderTexture = _mainRenderTexture;
        copy->_uvRect = _uvRect;
        copy->_shader = _shader;
        copy->_materialObject = _materialObject;
        return copy;
    }

private:
    Engine::Handle<Engine::Texture2D> _mainTexture;
    Engine::Handle<Engine::RenderTexture> _mainRenderTexture;
    Engine::Rect _uvRect{0, 0, 1, 1};
    Engine::Handle<Engine::Shader> _shader;
    Engine::Handle<Engine::Material> _materialObject;
};

}  // namespace Widgets
