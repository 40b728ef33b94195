#include "framework/ui/toolkit/elements/DefaultElementTemplates.h"

#include <functional>
#include <string>
#include <string_view>

#include "framework/ui/toolkit/elements/PrefabCacheManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Input.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ProgressBar.h"
#include "platform/widgets/ScrollBar.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/Widget.h"

namespace Framework::QuorWin {

namespace {

// Registers the template of that name under the directory (the fallback directory by
// default), built by `build`, unless one is registered and alive.
void RegisterTemplate(std::string_view name, const std::function<void(Engine::GameObject&)>& build,
                      std::string_view directory = PrefabCacheManager::FallbackDirectory) {
    const std::string path = std::string(directory) + "/" + std::string(name);
    if (Engine::Resources::Load(path)) return;
    Engine::GameObject* root = Engine::GameObject::CreateTemplate(std::string(name));
    build(*root);
    Engine::Resources::Register(path, root);
}

}  // namespace

void DefaultElementTemplates::Register() {
    RegisterTemplate(PrefabCacheManager::DefaultPrefab, [](Engine::GameObject& area) { area.AddComponent<Widgets::Widget>(); });
    RegisterTemplate("QuorWin_Label", [](Engine::GameObject& label) { label.AddComponent<Widgets::Label>(); });
    // The button's own widget and button component, and its caption as the child object.
    RegisterTemplate("QuorWin_Button", [](Engine::GameObject& button) {
        button.AddComponent<Widgets::Widget>();
        button.AddComponent<Widgets::Button>();
        Engine::GameObject* caption = Engine::GameObject::CreateTemplate("QuorWin_Label");
        caption->SetParent(&button);
        caption->AddComponent<Widgets::Label>();
    });
    // The input's own widget and input component, and the label that shows its text as the
    // child object.
    RegisterTemplate("QuorWin_EditText", [](Engine::GameObject& edit) {
        edit.AddComponent<Widgets::Widget>();
        edit.AddComponent<Widgets::Input>();
        Engine::GameObject* text = Engine::GameObject::CreateTemplate("QRWEdit_Label");
        text->SetParent(&edit);
        text->AddComponent<Widgets::Label>();
    });
    // The scroll area's panel and scroll view.
    RegisterTemplate("QuorWin_ScrollArea", [](Engine::GameObject& area) {
        area.AddComponent<Widgets::Panel>();
        area.AddComponent<Widgets::ScrollView>();
    });
    // The scroll bar's component and its thumb, the child "Foreground" with a widget.
    RegisterTemplate("QuorWin_ScrollBar", [](Engine::GameObject& bar) {
        auto* component = bar.AddComponent<Widgets::ScrollBar>();
        Engine::GameObject* foreground = Engine::GameObject::CreateTemplate("Foreground");
        foreground->SetParent(&bar);
        component->SetForegroundWidget(foreground->AddComponent<Widgets::Widget>());
    });
    // The progress bar's widget and component, with its background and foreground children.
    RegisterTemplate("QuorWin_ProgressBar", [](Engine::GameObject& bar) {
        bar.AddComponent<Widgets::Widget>();
        auto* component = bar.AddComponent<Widgets::ProgressBar>();
        for (const char* name : {"Background", "Foreground"}) {
            Engine::GameObject* child = Engine::GameObject::CreateTemplate(name);
            child->SetParent(&bar);
            auto* widget = child->AddComponent<Widgets::Widget>();
            if (std::string_view(name) == "Background") component->SetBackgroundWidget(widget);
            else component->SetForegroundWidget(widget);
        }
    });
    // The toggle's widget and component, with its active-state sprite as the child "Checkmark".
    RegisterTemplate("QuorWin_Toggle", [](Engine::GameObject& toggle) {
        toggle.AddComponent<Widgets::Widget>();
        auto* component = toggle.AddComponent<Widgets::Toggle>();
        Engine::GameObject* check = Engine::GameObject::CreateTemplate("Checkmark");
        check->SetParent(&toggle);
        component->SetActiveSprite(check->AddComponent<Widgets::Widget>());
    });
    RegisterTemplate("QuorWin_Image", [](Engine::GameObject& image) { image.AddComponent<Widgets::Texture>(); });
    RegisterTemplate("QuorWin_Sprite", [](Engine::GameObject& sprite) { sprite.AddComponent<Widgets::Sprite>(); });
    // The object view's texture widget.
    RegisterTemplate("QuorWin_Prefab", [](Engine::GameObject& view) { view.AddComponent<Widgets::Texture>(); });
    // The UI root: the root component and its camera, which is also the kit's event camera.
    RegisterTemplate(
        "UIRoot",
        [](Engine::GameObject& root) {
            root.AddComponent<Widgets::UIRoot>();
            Engine::GameObject* eye = Engine::GameObject::CreateTemplate("Camera");
            eye->SetParent(&root);
            eye->AddComponent<Engine::Camera>()->SetOrthographic(true);
            eye->AddComponent<Widgets::EventCamera>();
        },
        UIRootDirectory);
}

}  // namespace Framework::QuorWin
