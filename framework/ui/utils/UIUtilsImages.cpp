// Images, shaders and progress: the grey-level shaders and the value and colour of progress
// bars.

#include <vector>

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/elements/QRWElement.h"
#include "framework/ui/toolkit/widgets/QRWProgressBar.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Shader.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/Texture.h"

namespace Framework::UI {

namespace {

// A shader kept by handle once found, looked for again while it is missing (or was unloaded).
Engine::Shader* Cached(Engine::Handle<Engine::Shader>& field, std::string_view name) {
    if (!field.Get()) field = Engine::MakeHandle(Engine::Shader::Find(name));
    return field.Get();
}

float Ratio(float value, float target) { return target == 0 ? 0 : value / target; }

::Widgets::Texture* TextureWidgetOn(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<::Widgets::Texture>() : nullptr;
}
Engine::GameObject* ObjectOf(Engine::Transform* t) { return t ? t->gameObject() : nullptr; }

}  // namespace

Engine::Shader* UIUtils::UnlitTransparentGreyscale() {
    static Engine::Handle<Engine::Shader> field;
    return Cached(field, greyscaleShaderName);
}

Engine::Shader* UIUtils::UnlitTransparentColored() {
    static Engine::Handle<Engine::Shader> field;
    return Cached(field, coloredShaderName);
}

bool UIUtils::SetImage(GameObject* t, const std::string& imagePath) {
    ::Widgets::Texture* widget = TextureWidgetOn(t);
    if (imagePath.empty() || !widget) return false;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    Engine::Texture2D* texture = assets ? assets->TryGetAsset<Engine::Texture2D>(imagePath) : nullptr;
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
    if (auto* bar = dynamic_cast<QuorWin::QRWProgressBar*>(elt)) bar->SetValue(ratio);
    SetProgress(elt->SceneObject(), ratio);
}

void UIUtils::SetProgress(QRWElement* elt, float value, float target) { SetProgress(elt, Ratio(value, target)); }

void UIUtils::SetProgress(GameObject* obj, float ratio) {
    if (!obj) return;
    for (auto* bar : obj->GetComponentsInChildren<::Widgets::ProgressBar>(false)) bar->SetValue(ratio);
}

void UIUtils::SetProgress(GameObject* obj, float current, float target) { SetProgress(obj, Ratio(current, target)); }

void UIUtils::SetProgressionColor(QRWElement* elt, const std::string& color) {
    auto* bar = dynamic_cast<QuorWin::QRWProgressBar*>(elt);
    if (!bar) return;
    bar->ProgressionColor = color;
    bar->UpdateWidgets();
}

}  // namespace Framework::UI
