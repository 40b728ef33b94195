// Scene objects, templates and particles: copies of object templates and other engine
// objects shown among a window's widgets, and the particle effects of elements.

#include <string_view>

#include "core/Log.h"
#include "core/util/Registration.h"
#include "framework/assets/AssetManager.h"
#include "framework/diagnostics/render/RenderQueueExtensions.h"
#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/elements/QRWSortBehavior.h"
#include "framework/ui/toolkit/windows/QRWWindowManager.h"
#include "framework/ui/utils/UIUtils.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Light.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

namespace Framework::UI {

namespace {

constexpr std::string_view kCategory = "UIUtils";

// A container without a scene object has no transform to attach to, so it counts as unusable just
// like a null or destroyed one.
bool UsableContainer(const QuorWin::QRWContainer* container) {
    return container && !container->IsDestroyed() && container->SceneObject();
}

// The template asset, loaded at once; nullptr (logged) when it does not load.
Engine::GameObject* LoadTemplate(std::string id) {
    const std::string& extension = UIUtils::TemplateExtension;
    // The id is taken by value so that it can be completed here. Callers may pass it with or
    // without the extension, and the log shows the completed form.
    if (!id.ends_with(extension)) id += extension;
    auto* assets = AssetManagement::AssetManager::Instance();
    Engine::GameObject* asset = assets ? assets->TryGetAsset<Engine::GameObject>(id) : nullptr;
    if (!asset) Log::ErrorCategory(kCategory, "Missing template {0}", id);
    return asset;
}

// Stands in for a template that did not load, so that the caller still gets an object.
Engine::GameObject* Placeholder(std::string_view function) {
    Engine::GameObject* cube = Engine::GameObject::CreatePrimitive(Engine::PrimitiveType::Cube);
    cube->SetName("MissingReference from " + std::string(function));
    cube->SetActive(false);
    return cube;
}

Engine::GameObject* Place(Engine::GameObject* obj, QuorWin::QRWContainer* container, bool clear, bool useSort) {
    // Clearing comes before adding, so that the new object is not among the things cleared away.
    if (clear) UIUtils::ClearContainer(container);
    UIUtils::AddSceneObjectToContainer(obj, container, useSort, UIUtils::sceneObjectRenderQueue);
    return obj;
}

// The widget-kit layer, or -1 (logged) when the project has no layer of that name.
int WidgetKitLayer() {
    const int layer = Engine::LayerMask::NameToLayer(UIUtils::WidgetKitLayerName);
    if (layer < 0) Log::ErrorCategory(kCategory, "No layer named {0}", UIUtils::WidgetKitLayerName);
    return layer;
}

// The object's scale over the UI root's, so that it keeps its size under the root; an axis
// where the root's scale is 0 (or without a root) keeps the object's own scale.
Engine::Vector3 CompensatingScale(const Engine::GameObject& obj) {
    // Worked per axis: an object scale of 2 under a root scale of 0.5 gives 4, and 4 times 0.5 is
    // 2 again once it hangs under the root.
    Engine::Vector3 scale = obj.transform()->localScale();
    const auto* manager = QuorWin::QRWWindowManager::Instance();
    const Engine::GameObject* root = manager ? manager->WindowRoot() : nullptr;
    if (!root) return scale;
    const Engine::Vector3 rootScale = root->transform()->localScale();
    if (rootScale.x != 0) scale.x /= rootScale.x;
    if (rootScale.y != 0) scale.y /= rootScale.y;
    if (rootScale.z != 0) scale.z /= rootScale.z;
    return scale;
}

// Steps shared by both placements: under the container at `position`, scaled and on the
// widget-kit layer; then the descendants on that layer in every case.
void PutUnder(Engine::GameObject* obj, QuorWin::QRWContainer* container, const Engine::Vector3& position,
              bool setRenderQueue) {
    // Taken before the object is attached, while its local scale is still the one it came with.
    const Engine::Vector3 scale = CompensatingScale(*obj);
    // With an unusable container the object keeps its parent, scale, position and own layer. The
    // descendants are still moved by the last step.
    if (UsableContainer(container)) {
        Engine::Transform* t = obj->transform();
        // Attaching comes before the scale and position below, since both are local values and are
        // meant relative to the new parent.
        t->SetParent(container->SceneObject()->transform(), false);
        t->SetLocalScale(scale);
        t->SetLocalPosition(position);
        if (setRenderQueue) Diagnostics::RenderQueueExtensions::SetRenderQueue(obj, UIUtils::sceneObjectRenderQueue);
        // Sets the layer of the object alone; the descendants follow through AddAllChildrenToUI. A
        // missing layer is skipped, as -1 is not a layer an object can be on.
        if (const int layer = WidgetKitLayer(); layer >= 0) obj->SetLayer(layer);
    }
    UIUtils::AddAllChildrenToUI(obj);
}

// Walks the whole subtree depth first. The starting object is not changed, so a caller that wants
// it on the layer must set that itself, as PutUnder does.
void MoveDescendants(Engine::GameObject* obj, int layer) {
    for (int i = 0; i < obj->childCount(); ++i) {
        Engine::GameObject* child = obj->GetChild(i);
        child->SetLayer(layer);
        MoveDescendants(child, layer);
    }
}

// Turns the raw pointer into an owning one for calls that need it. An element that no shared_ptr
// owns gives nullptr here, where shared_from_this would throw, so callers treat it like a null
// element.
std::shared_ptr<QuorWin::QRWElement> Shared(QuorWin::QRWElement* elt) {
    return elt ? elt->weak_from_this().lock() : nullptr;
}

}  // namespace

// Loads, copies and places a template. If the load fails, the inactive cube is placed in the same
// way and returned, so a null check on the result does not reveal the failure; the log and the
// object's name do.
Engine::GameObject* UIUtils::AddTemplateToContainer(const std::string& templateId, QuorWin::QRWContainer* container, bool clear,
                                            bool useSort, int renderQ) {
    (void)renderQ;
    Engine::GameObject* asset = LoadTemplate(templateId);
    Engine::GameObject* obj = asset ? Engine::Object::Instantiate(asset) : Placeholder("AddTemplateToContainer");
    return Place(obj, container, clear, useSort);
}

Engine::GameObject* UIUtils::AddTemplateToContainerCustom(const InstanciateFunc& instanciateFunc, const std::string& templateId,
                                                  QuorWin::QRWContainer* container, bool clear, bool useSort,
                                                  int renderQ) {
    (void)renderQ;
    Engine::GameObject* asset = LoadTemplate(templateId);
    Engine::GameObject* obj = asset && instanciateFunc ? instanciateFunc(asset) : nullptr;
    if (!obj) obj = Placeholder("AddTemplateToContainerCustom");
    return Place(obj, container, clear, useSort);
}

void UIUtils::AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container, bool useSort, int renderQ) {
    (void)renderQ;
    if (!obj) return;
    // Puts the object at the container's origin, at the depth shared by scene objects, and asks
    // for the render queue to be set.
    PutUnder(obj, container, {0, 0, sceneObjectZ}, true);
    // An object that already has a sort behaviour keeps it untouched, target included, so adding
    // the same object twice does not stack components.
    if (useSort && !obj->GetComponent<QuorWin::QRWSortBehavior>()) {
        auto* sort = obj->AddComponent<QuorWin::QRWSortBehavior>();
        // The target is handed over as a shared pointer obtained from the raw container, and is
        // null when the container is null or not owned by one.
        sort->SetTarget(Shared(container));
        sort->Type = QuorWin::QRWSortBehavior::RenderType::FRONT;
    }
}

// Short form with sorting switched on.
void UIUtils::AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container) {
    AddSceneObjectToContainer(obj, container, true, sceneObjectRenderQueue);
}

void UIUtils::AddSceneObjectToContainer(GameObject* obj, QuorWin::QRWContainer* container,
                                        const Engine::Vector3& localPosition) {
    // Differs from the other overloads in three ways: the caller chooses the position, the render
    // queue is left alone and no sort behaviour is added.
    if (obj) PutUnder(obj, container, localPosition, false);
}

void UIUtils::AddAllChildrenToUI(GameObject* obj) {
    // Leaving early for a childless object also avoids the layer lookup, and with it an error in
    // the log when there is nothing to move.
    if (!obj || obj->childCount() == 0) return;
    if (const int layer = WidgetKitLayer(); layer >= 0) MoveDescendants(obj, layer);
}

void UIUtils::AddParticle(QRWElement* elt, const std::string& particleTemplatePath) {
    // The particle work itself is done by functions stored in particleHooks. While one is not set,
    // the call does nothing. The local shared pointer keeps the element alive until the hook
    // returns.
    if (auto e = Shared(elt); e && particleHooks.AddParticle) particleHooks.AddParticle(e, particleTemplatePath);
}

void UIUtils::RemoveParticle(QRWElement* elt, const std::string& particleTemplatePath) {
    if (auto e = Shared(elt); e && particleHooks.RemoveParticle) particleHooks.RemoveParticle(e, particleTemplatePath);
}

void UIUtils::RemoveAllParticles(QRWElement* elt) {
    if (auto e = Shared(elt); e && particleHooks.RemoveAllParticles) particleHooks.RemoveAllParticles(e);
}

bool UIUtils::HasAnyParticle(QRWElement* elt) {
    auto e = Shared(elt);
    // False covers several cases alike: a null or unowned element, a hook that is not set, and an
    // element without particles.
    return e && particleHooks.HasAnyParticle && particleHooks.HasAnyParticle(e);
}

bool UIUtils::HasParticle(QRWElement* elt, const std::string& particleTemplatePath) {
    auto e = Shared(elt);
    return e && particleHooks.HasParticle && particleHooks.HasParticle(e, particleTemplatePath);
}

UIUtils::ParticlePtr UIUtils::PlayParticle(QRWElement* elt, const std::string& particleTemplatePath) {
    auto e = Shared(elt);
    // Null when the element or the hook is missing, and otherwise whatever the hook returns, so
    // callers must check it.
    return e && particleHooks.PlayParticle ? particleHooks.PlayParticle(e, particleTemplatePath) : nullptr;
}

UIUtils::ParticlePtr UIUtils::PlayParticleWithScale(QRWElement* elt, const std::string& particleTemplatePath,
                                                    const Engine::Vector2& scale) {
    // The particle is started first and its emission shape is scaled afterwards. If its system
    // cannot be obtained, the particle is still returned, with its shape unchanged.
    ParticlePtr particle = PlayParticle(elt, particleTemplatePath);
    Engine::ParticleSystem* system = particle && particleHooks.SystemOf ? particleHooks.SystemOf(*particle) : nullptr;
    // A scale of 100 gives 0.19 on that axis and 200 gives 0.38. The depth is fixed at 0.1,
    // whatever the caller passes.
    if (system) system->SetShapeScale({scale.x * 0.19f / 100, scale.y * 0.19f / 100, 0.1f});
    return particle;
}

void UIUtils::SetLightAsDirectional(Engine::Light* l) {
    if (l) l->SetType(Engine::LightType::Directional);
}

void UIUtils::SetAlwaysAnimate(Engine::Animator* a) {
    if (a) a->SetCullingMode(Engine::AnimatorCullingMode::AlwaysAnimate);
}

// Registers the functions by name for callers that go through reflection. Overloaded ones need the
// explicit signature to pick the right function, so AddSceneObjectToContainer appears three times,
// told apart by its parameters.
void UIUtils::ReflectSceneObjects(TypeBuilder<UIUtils>& t) {
    using U = UIUtils;
    using Box = QuorWin::QRWContainer*;
    using S = const std::string&;
    using E = QRWElement*;
    // Converts a particle to a value for scripts, and gives an empty Any when the particle is null
    // or the hook is not set. The hook is read on each call, so it may be set after registration.
    // The two lambdas below copy this converter, as they can outlive this function.
    auto scriptValue = [](const ParticlePtr& p) { return p && particleHooks.ScriptValue ? particleHooks.ScriptValue(p) : Any(); };
    t.StaticMethod("AddTemplateToContainer", &U::AddTemplateToContainer,
                   {"template", "container", "clear", "useSort", "renderQ"}, {Any(false), Any(true), Any(-1)})
        .StaticMethod("AddTemplateToContainerCustom", &U::AddTemplateToContainerCustom,
                      {"instanciateFunc", "template", "container", "clear", "useSort", "renderQ"},
                      {Any(false), Any(true), Any(-1)})
        .StaticMethod("AddSceneObjectToContainer", Overload<void(GameObject*, Box, bool, int)>(&U::AddSceneObjectToContainer),
                      {"obj", "container", "useSort", "renderQ"})
        .StaticMethod("AddSceneObjectToContainer", Overload<void(GameObject*, Box)>(&U::AddSceneObjectToContainer),
                      {"obj", "container"})
        .StaticMethod("AddSceneObjectToContainer",
                      Overload<void(GameObject*, Box, const Engine::Vector3&)>(&U::AddSceneObjectToContainer),
                      {"obj", "container", "localPosition"})
        .StaticMethod("AddAllChildrenToUI", &U::AddAllChildrenToUI, {"obj"})
        .StaticMethod("AddParticle", &U::AddParticle, {"elt", "particleTemplatePath"})
        .StaticMethod("RemoveParticle", &U::RemoveParticle, {"elt", "particleTemplatePath"})
        .StaticMethod("RemoveAllParticles", &U::RemoveAllParticles, {"elt"})
        .StaticMethod("HasAnyParticle", &U::HasAnyParticle, {"elt"})
        .StaticMethod("HasParticle", &U::HasParticle, {"elt", "particleTemplatePath"})
        .StaticMethod("PlayParticle", [scriptValue](E elt, S path) { return scriptValue(U::PlayParticle(elt, path)); },
                      {"elt", "particleTemplatePath"})
        .StaticMethod("PlayParticleWithScale",
                      [scriptValue](E elt, S path, const Engine::Vector2& scale) {
                          return scriptValue(U::PlayParticleWithScale(elt, path, scale));
                      },
                      {"elt", "particleTemplatePath", "scale"})
        .StaticMethod("SetLightAsDirectional", &U::SetLightAsDirectional, {"l"})
        .StaticMethod("SetAlwaysAnimate", &U::SetAlwaysAnimate, {"a"});
}

}  // namespace Framework::UI
