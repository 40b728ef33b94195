// Images, shaders and progress: the grey-level shaders and the value and colour of progress
// bars.

#include <cmath>
#include <string_view>
#include <vector>

#include "core/Log.h"

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWImage.h"
#include "framework/ui/toolkit/widgets/QRWLabel.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/toolkit/widgets/QRWSprite.h"
#include "framework/ui/toolkit/windows/QRWUtils.h"
#include "framework/ui/utils/UIUtils.h"
#include "framework/ui/utils/internal/ExternalAddress.h"
#include "framework/ui/utils/internal/SceneLinks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Material.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Atlas.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"

namespace Framework::UI {

using Internal::ObjectOf;

namespace {

// A shader kept by handle once found, looked for again while it is missing (or was unloaded).
Engine::Shader* Cached(Engine::Handle<Engine::Shader>& field, std::string_view name) {
    if (!field.Get()) field = Engine::MakeHandle(Engine::Shader::Find(name));
    return field.Get();
}

// A target of 0 gives 0 instead of a division by zero, so 3 of 0 shows an empty bar. The result is
// not clamped: 15 of 10 gives 1.5.
float Ratio(float value, float target) { return target == 0 ? 0 : value / target; }

::Widgets::Texture* TextureWidgetOn(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<::Widgets::Texture>() : nullptr;
}

}  // namespace

// The handle is a function-local static, so the shader is looked up on the first call and shared
// by later ones. Each of the two shader getters keeps its own.
Engine::Shader* UIUtils::UnlitTransparentGreyscale() {
    static Engine::Handle<Engine::Shader> field;
    return Cached(field, greyscaleShaderName);
}

Engine::Shader* UIUtils::UnlitTransparentColored() {
    static Engine::Handle<Engine::Shader> field;
    return Cached(field, coloredShaderName);
}

// Works on two levels: the element's own fields when it is a QRWSprite, then the widgets on its
// scene object. An element of another kind skips the first step but still has its widgets changed.
void UIUtils::SetSprite(QRWElement* elt, const std::string& atlasPath, const std::string& spriteName) {
    if (!elt) return;
    if (auto* sprite = dynamic_cast<QuorWin::QRWSprite*>(elt)) {
        sprite->AtlasName = atlasPath;
        sprite->spriteName = spriteName;
        // Comes after both assignments, because the asset is resolved from the atlas name and the
        // sprite name together.
        sprite->ResolveAsset();
    }
    SetSprite(elt->SceneObject(), atlasPath, spriteName);
}

void UIUtils::SetSprite(GameObject* obj, const std::string& atlasPath, const std::string& spriteName) {
    if (!obj) return;
    if (auto* sprite = obj->GetComponent<::Widgets::Sprite>()) {
        // The atlas goes in before the name, so that the name is set against the atlas it belongs
        // to.
        sprite->SetAtlas(QuorWin::QRWSprite::GetSpriteAtlas(atlasPath, spriteName));
        sprite->SetSpriteName(spriteName);
    }
    // Checked separately from the sprite widget: an object may carry either or both. The button
    // receives just the name, not the atlas.
    if (auto* button = obj->GetComponent<::Widgets::Button>()) button->SetNormalSprite(spriteName);
}

void UIUtils::SetSprite(Transform* t, const std::string& atlasPath, const std::string& spriteName) {
    SetSprite(ObjectOf(t), atlasPath, spriteName);
}

// Turns the fitting on and applies it at once through UpdateTransform. Null and elements that are
// not a QRWSprite are ignored.
void UIUtils::FitImageAspect(QRWElement* elt) {
    auto* sprite = dynamic_cast<QuorWin::QRWSprite*>(elt);
    if (!sprite) return;
    sprite->fitImageAspect = true;
    sprite->UpdateTransform();
}

// False means an empty path or an element that is not an image. A web address returns the answer
// of the external load, while an asset path returns true as soon as the change is requested,
// whether or not the texture is found.
bool UIUtils::SetImage(QRWElement* elt, const std::string& imagePath) {
    auto* image = dynamic_cast<QuorWin::QRWImage*>(elt);
    if (imagePath.empty() || !image) return false;
    if (Internal::IsExternalAddress(imagePath)) return image->LoadFromExternalSource(imagePath);
    // Blanks the address property before the asset texture is chosen, so that an image which
    // showed a web address earlier does not keep it beside the new asset.
    image->Set("externalUri", Any(std::string()));
    image->ChangeTexture(imagePath);
    return true;
}

// The result tells whether the element is an image, not whether the texture is there: a null
// texture is handed on and still answers true.
bool UIUtils::SetTexture(QRWElement* elt, Engine::Texture2D* texture) {
    auto* image = dynamic_cast<QuorWin::QRWImage*>(elt);
    if (!image) return false;
    image->SetTexture(texture);
    return true;
}

void UIUtils::SetMaterial(QRWElement* elt, const std::string& matPath) {
    if (!elt || !elt->SceneObject()) return;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    // A material that does not load leaves the current one in place. To pass a null material on,
    // call the overload that takes the pointer.
    if (Engine::Material* mat = assets ? assets->TryGetAsset<Engine::Material>(matPath) : nullptr)
        SetMaterial(elt, mat);
}

void UIUtils::SetMaterial(QRWElement* elt, Engine::Material* mat) {
    if (!elt || !elt->SceneObject()) return;
    // Among elements, labels and images alone are let through. The GameObject overload has no such
    // filter and goes by the widgets it finds.
    if (dynamic_cast<QuorWin::QRWLabel*>(elt) || dynamic_cast<QuorWin::QRWImage*>(elt))
        SetMaterial(elt->SceneObject(), mat);
}

void UIUtils::SetMaterial(GameObject* obj, Engine::Material* mat) {
    if (!obj) return;
    // The label widget takes its material by name, with an empty name for null, whereas the
    // texture widget takes the object itself.
    if (auto* label = obj->GetComponent<::Widgets::Label>()) label->SetMaterial(mat ? mat->name() : std::string());
    if (::Widgets::Texture* widget = TextureWidgetOn(obj)) widget->SetMaterialObject(mat);
}

void UIUtils::SetGrayscale(QRWElement* imageElt, bool enabled) { SetGrayscale(imageElt, enabled ? 1.0f : 0.0f); }

// Any amount above 0 selects the greyscale shader, and 0 selects the coloured one. The amount
// itself travels in the image colour: 0.25 gives 0.75 for red, green and blue, 0 gives white and 1
// gives black, with alpha kept at 1.
void UIUtils::SetGrayscale(QRWElement* imageElt, float grayscale) {
    auto* image = dynamic_cast<QuorWin::QRWImage*>(imageElt);
    if (!image) return;
    Engine::Shader* shader = grayscale > 0 ? UnlitTransparentGreyscale() : UnlitTransparentColored();
    // Leaves before anything is changed, so that the image never has the new colour with the old
    // shader.
    if (!shader) {
        Log::ErrorCategory("UIUtils", "Missing shader for greyscale");
        return;
    }
    image->ChangeShader(shader);
    const float level = 1 - grayscale;
    image->Color = QuorWin::QRWUtils::ColorToString(Engine::Color{level, level, level, 1});
    // Called last, once both the shader and the colour are in place.
    image->Update();
}

// isX2 counts only while enabled is true. Disabling puts back the plain coloured shader, whichever
// additive one was in use.
void UIUtils::SetAdditive(QRWElement* imageElt, bool enabled, bool isX2) {
    SetShader(imageElt, !enabled ? "Unlit/Transparent Colored"
                        : isX2   ? "Unlit/Transparent AdditiveX2"
                                 : "Unlit/Transparent Additive");
}

void UIUtils::SetShader(QRWElement* imageElt, const std::string& shaderPath) {
    auto* image = dynamic_cast<QuorWin::QRWImage*>(imageElt);
    if (!image) return;
    // Looked up by name on each call, without the handles kept for the greyscale pair. An unknown
    // name leaves the image as it was and logs nothing.
    const Engine::Shader* shader = Engine::Shader::Find(shaderPath);
    if (!shader) return;
    image->ChangeShader(shader);
    image->Update();
}

namespace {

::Widgets::Sprite* SpriteWidgetOn(const QuorWin::QRWElement* elt) {
    Engine::GameObject* o = elt ? elt->SceneObject() : nullptr;
    return o ? o->GetComponent<::Widgets::Sprite>() : nullptr;
}

// Rounded half to even, then raised to the next even number.
int EvenPixels(float size) {
    // With the default rounding mode 10.5 becomes 10 and stays, while 10.6 becomes 11 and is then
    // raised to 12.
    int pixels = static_cast<int>(std::nearbyint(size));
    if (pixels % 2 != 0) ++pixels;
    return pixels;
}

}  // namespace

// The string argument is ignored: each sprite gets the full-circle radial fill. SetFillAmount sets
// the amount but not the type, so this is the call that makes a sprite a filled one.
void UIUtils::SetFilledType(QRWElement* sender, const std::string&) {
    if (auto* sprite = SpriteWidgetOn(sender)) {
        sprite->SetType(::Widgets::Sprite::Type::Filled);
        sprite->SetFillDirection(::Widgets::Sprite::FillDirection::Radial360);
    }
}

void UIUtils::SetFillAmount(QRWElement* sender, float percentage) {
    // The value reaches the widget unscaled and unclamped.
    if (auto* sprite = SpriteWidgetOn(sender)) sprite->SetFillAmount(percentage);
}

// Sizes the sprite from its atlas entry, padding included. With a width of 30, paddings of 1 and 2
// and a pixel size of 1, 33 is raised to 34, and a ratio of 0.5 gives 17. The parameter hides the
// Ratio function inside this body.
void UIUtils::MakePixelPerfectWithRatio(QuorWin::QRWImage* image, float Ratio) {
    ::Widgets::Sprite* sprite = SpriteWidgetOn(image);
    const ::Widgets::Atlas* atlas = sprite ? sprite->atlas() : nullptr;
    const ::Widgets::AtlasSprite* data = atlas ? atlas->GetSprite(sprite->spriteName()) : nullptr;
    // A non-null data implies a sprite and an atlas, so this one test covers the whole chain
    // above.
    if (!data || !atlas->texture()) return;
    const int w = EvenPixels(static_cast<float>(data->width + data->paddingLeft + data->paddingRight) * atlas->pixelSize());
    const int h = EvenPixels(static_cast<float>(data->height + data->paddingTop + data->paddingBottom) * atlas->pixelSize());
    // The ratio is applied after the rounding to even and the product is cut, not rounded: 34 at
    // 0.7 gives 23. The final size can therefore be odd.
    sprite->SetWidth(static_cast<int>(static_cast<float>(w) * Ratio));
    sprite->SetHeight(static_cast<int>(static_cast<float>(h) * Ratio));
}

// Unlike the element overload, this one does not recognise web addresses: the path goes straight
// to the asset manager.
bool UIUtils::SetImage(GameObject* t, const std::string& imagePath) {
    ::Widgets::Texture* widget = TextureWidgetOn(t);
    if (imagePath.empty() || !widget) return false;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    Engine::Texture2D* texture = assets ? assets->TryGetAsset<Engine::Texture2D>(imagePath) : nullptr;
    // Runs for a failed load too, so the widget is then given a null texture rather than keeping
    // its former one, and the result is false.
    widget->SetMainTexture(texture);
    return texture != nullptr;
}

bool UIUtils::SetImage(Transform* t, const std::string& imagePath) { return SetImage(ObjectOf(t), imagePath); }

void UIUtils::SetTexture(GameObject* t, Engine::Texture2D* texture) {
    if (::Widgets::Texture* widget = TextureWidgetOn(t)) widget->SetMainTexture(texture);
}

void UIUtils::SetTexture(Transform* t, Engine::Texture2D* texture) { SetTexture(ObjectOf(t), texture); }

void UIUtils::SetProgress(QRWElement* elt, float ratio) {
    if (!elt) return;
    // The toolkit bar is set first, then the bar widgets found from the scene object. An element
    // that is not a progress bar itself can thus still drive bars below it.
    if (auto* bar = dynamic_cast<QuorWin::QRWProgressBar*>(elt)) bar->SetValue(ratio);
    SetProgress(elt->SceneObject(), ratio);
}

void UIUtils::SetProgress(QRWElement* elt, float value, float target) { SetProgress(elt, Ratio(value, target)); }

void UIUtils::SetProgress(GameObject* obj, float ratio) {
    if (!obj) return;
    // Every bar found gets the same ratio, so an object holding several cannot show different
    // values through this call.
    for (auto* bar : obj->GetComponentsInChildren<::Widgets::ProgressBar>(false)) bar->SetValue(ratio);
}

void UIUtils::SetProgress(GameObject* obj, float current, float target) { SetProgress(obj, Ratio(current, target)); }

void UIUtils::SetProgressionColor(QRWElement* elt, const std::string& color) {
    auto* bar = dynamic_cast<QuorWin::QRWProgressBar*>(elt);
    if (!bar) return;
    bar->ProgressionColor = color;
    // The colour is just stored as text above; this call lets the widgets pick it up.
    bar->UpdateWidgets();
}

}  // namespace Framework::UI
