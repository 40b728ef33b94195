/*
 * Builds, rebuilds and tears down the render setup behind an element that shows a 3D object as a
 * picture. Construction, a new template id and re-enabling all go through StartRendering, which
 * clears the previous setup before it makes a camera object, a copy of the template and a
 * temporary render texture. The view needs its slot and its texture widget before that call, since
 * the slot places the camera and ResetTexture hands the picture to the widget. The setters store a
 * value for the next build and also change the live objects if there are any.
 */
#include "framework/ui/toolkit/widgets/QRWPrefab.h"

#include <algorithm>
#include <cmath>

#include "framework/assets/AssetManager.h"
#include "framework/ui/toolkit/model/QRWPrefabModel.h"
#include "framework/ui/toolkit/widgets/QRWPrefabCamera.h"
#include "framework/ui/toolkit/widgets/QRWPrefabComponent.h"
#include "platform/base/Exception.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Renderer.h"

namespace Framework::QuorWin {

namespace {

// The object template of that asset id, when the asset service has it; nullptr otherwise
// (also for an empty id).
const Engine::GameObject* FindTemplate(const std::string& id) {
    if (id.empty()) return nullptr;
    AssetManagement::AssetManager* assets = AssetManagement::AssetManager::Instance();
    if (!assets) return nullptr;
    return AssetManagement::AssetData::As<Engine::GameObject>(assets->TryGetAsset(id, true));
}

// Takes the object out of the scene at once (it stops running now) and frees it at the end
// of the frame.
void DestroyAtOnce(Engine::GameObject* object) {
    if (!object) return;
    // Destroy alone would leave the object active for the rest of the frame, so a replaced camera
    // could still draw.
    object->SetActive(false);
    Engine::Object::Destroy(object);
}

}  // namespace

// KeepObject is a plain field, so writing it has no side effect, while the properties go through
// setters that act on the live view. RootObject has no setter and is read-only here.
void QRWPrefab::Reflect(TypeBuilder<QRWPrefab>& t) {
    t.Name("Framework.QuorWin", "QRWPrefab")
        .Base<QRWContainer>()
        .Constructor<>()
        .Field("KeepObject", &QRWPrefab::KeepObject)
        .Property("Prefab", &QRWPrefab::Prefab, &QRWPrefab::SetPrefab)
        .Property("Scale", &QRWPrefab::Scale, &QRWPrefab::SetScale)
        .Property("CameraMode", &QRWPrefab::CameraMode, &QRWPrefab::SetCameraMode)
        .Property("FOV", &QRWPrefab::FOV, &QRWPrefab::SetFOV)
        .Property("IsStatic", &QRWPrefab::IsStatic, &QRWPrefab::SetIsStatic)
        .Property("RootObject", &QRWPrefab::RootObject)
        .Method("GetDisplayedObject", &QRWPrefab::GetDisplayedObject)
        .Method("ResetTexture", &QRWPrefab::ResetTexture);
}

QRWPrefab::~QRWPrefab() {
    // A view dropped without Destroy still frees its slot and its render texture.
    RemoveFromList();
    // After Destroy both steps find nothing to do: the slot is already cleared and rt is null.
    ReturnRenderTexture();
}

// ---- Construction -------------------------------------------------------------------------

void QRWPrefab::InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) {
    // Checked before the container copies anything of the source.
    if (!model && source && !dynamic_cast<const QRWPrefab*>(source))
        throw Base::ArgumentException("Invalid argument, element is not a QRWPrefab", "element");
    prefab.clear();
    isStatic = true;
    QRWContainer::InitializeOwn(model, source);
    if (model) {
        // A model of another type is not an error: the view then keeps its defaults and an empty
        // template id.
        if (const auto* m = dynamic_cast<const QRWPrefabModel*>(model.get())) {
            prefab = m->Prefab.value_or("");
            position = {m->OffsetX, m->OffsetY, m->OffsetZ};
            rotation = {m->RotationX, m->RotationY, m->RotationZ};
            scale = m->Scale;
            cameraMode = m->CameraMode;
            fov = std::max(m->FOV, MinFov);
            isStatic = m->Static;
        }
    } else if (source) {
        InitializeFromPrefab(static_cast<const QRWPrefab&>(*source));
    }
    Engine::GameObject* o = SceneObject();
    if (o) {
        // If adding the component already triggers OnEnable, nothing happens: its link to the view
        // is still empty, and SetActive ignores calls until initialized is set below.
        auto* component = o->AddComponent<QRWPrefabComponent>();
        component->Initialize(std::static_pointer_cast<QRWPrefab>(shared_from_this()));
        textureComponent = Engine::MakeHandle(o->GetComponent<Widgets::Texture>());
    }
    // The slot must exist before StartRendering, which computes the camera's position from it;
    // without one, RenderSlot gives -1 and the camera would land at y = -20.
    InsertInList();
    StartRendering(nullptr, DefaultLayer);
    initialized = true;
}

void QRWPrefab::InitializeFromPrefab(const QRWPrefab& other) {
    prefab = other.prefab;
    // SetFOV accepts values below the minimum, so the other view may hold one: a stored 0 becomes
    // 0.01 here.
    fov = std::max(other.fov, MinFov);
    cameraMode = other.cameraMode;
    scale = other.scale;
    position = other.position;
    rotation = other.rotation;
    isStatic = other.isStatic;
    // The background is not taken over from the other view; the copy starts fully transparent.
    backgroundColor = {0, 0, 0, 0};
}

// ---- Render slots -------------------------------------------------------------------------

int QRWPrefab::RenderSlot() const {
    auto it = std::find(renders.begin(), renders.end(), this);
    return it == renders.end() ? -1 : static_cast<int>(it - renders.begin());
}

// A view already in the list keeps its slot, so a repeated call adds no duplicate. With slots {A,
// free, C} a new view takes slot 1; with no free slot it is appended as the last one.
void QRWPrefab::InsertInList() {
    if (RenderSlot() >= 0) return;
    auto free = std::find(renders.begin(), renders.end(), nullptr);
    if (free != renders.end()) *free = this;
    else renders.push_back(this);
}

// The entry is blanked, not erased: erasing would shift the later views to lower slots while their
// cameras stay at the old positions, and a new view could then be placed on top of one of them.
void QRWPrefab::RemoveFromList() { std::replace(renders.begin(), renders.end(), this, static_cast<QRWPrefab*>(nullptr)); }

// ---- Rendering ----------------------------------------------------------------------------

void QRWPrefab::ReturnRenderTexture() {
    // The handle is emptied before the release, so a second call finds no texture and cannot give
    // the same one back twice. textureRt is dropped only if it names this texture, because the
    // pool may hand it to another user from now on.
    Engine::RenderTexture* target = rt.Get();
    rt = nullptr;
    if (textureRt.Get() == target) textureRt = nullptr;
    if (target) Engine::RenderTexture::ReleaseTemporary(target);
}

void QRWPrefab::DestroyRoot() {
    // The shown copy is a child of the camera object and goes away with it, which is why the
    // camera and copy handles are dropped here too.
    DestroyAtOnce(root.Get());
    root = nullptr;
    cam = nullptr;
    displayObject = nullptr;
}

bool QRWPrefab::StartRendering(const Engine::GameObject* objectToRender, const std::string& layerName) {
    Engine::GameObject* holder = prefabRenders.Get();
    if (!holder) {
        holder = Engine::GameObject::Create(RootName);
        holder->transform()->SetLocalPosition({0, 0, 0});
        Engine::Object::DontDestroyOnLoad(holder);
        prefabRenders = Engine::MakeHandle(holder);
    }

    // The previous setup: its render texture goes back to the pool, its camera object away.
    ReturnRenderTexture();
    // A rebuild also drops a picture set through SetTexture; the widget gets the new render
    // texture instead.
    textureRt = nullptr;
    texture2D = nullptr;
    isRendering = false;
    DestroyRoot();

    // An object handed in wins over the template id. The lookup comes after the teardown, so a
    // failed start leaves no old camera object behind.
    const Engine::GameObject* source = objectToRender ? objectToRender : FindTemplate(prefab);
    if (!source) {
        // The placeholder has no camera and no children, so cam stays null and ShownObject returns
        // nullptr; the live setters then only store their values. The next start or Destroy
        // removes it through DestroyRoot.
        root = Engine::MakeHandle(Engine::GameObject::Create(NotFoundName));
        return false;
    }

    const Geometry::Rect screen = GetScreenRect();
    // Rounded to the nearest pixel, not cut off: a width of 99.6 gives a texture 100 pixels wide.
    const int width = static_cast<int>(std::lround(screen.width()));
    const int height = static_cast<int>(std::lround(screen.height()));
    Engine::RenderTexture* target =
        Engine::RenderTexture::GetTemporary(width, height, 24, Engine::RenderTextureFormat::ARGB32);
    rt = Engine::MakeHandle(target);

    Engine::GameObject* camObject = Engine::GameObject::Create("Render: " + prefab);
    camObject->transform()->SetLocalScale({1, 1, 1});
    auto* camera = camObject->AddComponent<Engine::Camera>();
    camObject->AddComponent<QRWPrefabCamera>();
    camera->SetTargetTexture(target);
    // Only what lies between 0.2 and 10 units in front of the camera is drawn, so the object's
    // offset has to put it in that range. A larger far plane must stay in step with SlotSpacing.
    camera->SetNearClipPlane(0.2f);
    camera->SetFarClipPlane(10);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor(backgroundColor);
    camera->SetOrthographic(cameraMode == QRWCameraMode::Ortographic);
    // The same number is stored as field of view and as orthographic size; the projection chosen
    // above decides which of the two counts.
    camera->SetFieldOfView(fov);
    camera->SetOrthographicSize(fov);
    root = Engine::MakeHandle(camObject);
    cam = Engine::MakeHandle(camera);

    camObject->transform()->SetParent(holder->transform());
    // Rotation and local position are set after the parenting, so they hold relative to the shared
    // root. Slot 0 sits at y = 0, slot 2 at y = 40.
    camObject->transform()->SetRotation(Engine::Quaternion::identity());
    camObject->transform()->SetLocalPosition({0, static_cast<float>(RenderSlot()) * SlotSpacing, 0});

    Engine::GameObject* shown = Engine::Object::Instantiate(source, camObject->transform());
    Engine::Transform* t = shown->transform();
    t->SetLocalPosition(position);
    t->SetLocalEulerAngles(rotation);
    // Multiplies the template's own scale: a template scaled 2 with a view scale of 1.5 is shown
    // at 3.
    t->SetLocalScale(t->localScale() * scale);
    displayObject = Engine::MakeHandle(shown);

    // The copy shows only through the view's camera.
    for (Engine::Camera* own : shown->GetComponentsInChildren<Engine::Camera>(true)) DestroyAtOnce(own->gameObject());

    // rt is the texture the view owns and must return; textureRt is merely what the widget shows,
    // and SetTexture can change it without touching rt.
    textureRt = rt;
    ResetTexture();

    if (!layerName.empty()) {
        const int layer = Engine::LayerMask::NameToLayer(layerName);
        // The mask has one bit per layer, so layer 8 gives 256. The shift is unsigned because
        // layer 31 would not fit a signed one. An unknown layer name gives mask 0, and the camera
        // sees no object; an empty name leaves the mask as it is.
        camera->SetCullingMask(layer >= 0 ? static_cast<std::int32_t>(1u << layer) : 0);
        if (layer >= 0) Apply(layer);
    }

    if (isStatic) {
        // A disabled camera draws no frames by itself, so the single picture is requested
        // explicitly. This has to come after the mask and the layers are set, or the picture would
        // lack the object.
        camera->SetEnabled(false);
        camera->Render();
    }
    isRendering = true;
    return true;
}

void QRWPrefab::Apply(int layer) {
    Engine::GameObject* shown = displayObject.Get();
    // Inactive children are included, so parts switched on later are on the right layer too.
    // Objects without a renderer keep their layer.
    if (!shown) return;
    for (Engine::Renderer* renderer : shown->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->gameObject()->SetLayer(layer);
}

void QRWPrefab::ResetTexture() {
    Engine::RenderTexture* target = textureRt.Get();
    Engine::Texture2D* picture = texture2D.Get();
    if (!target && !picture) return;
    if (Widgets::Texture* widget = textureComponent.Get()) {
        // The render texture takes precedence if both handles are set.
        if (target) widget->SetMainRenderTexture(target);
        else widget->SetMainTexture(picture);
        widget->SetUvRect({0, 0, 1, 1});
    }
    ResetDimensions();
}

void QRWPrefab::SetTexture(const Engine::Texture2D* value) {
    // The render texture stays owned and its camera keeps running; only what the widget shows
    // changes. With null both handles are empty, so ResetTexture returns before it reaches the
    // widget.
    textureRt = nullptr;
    texture2D = Engine::Handle<Engine::Texture2D>(value);
    ResetTexture();
}

Engine::GameObject* QRWPrefab::ShownObject() const {
    Engine::GameObject* camObject = root.Get();
    // Looks the copy up through the camera object and not through isRendering, so position,
    // rotation and scale still reach a copy kept by KeepObject while the view is disabled.
    if (!camObject || camObject->transform()->childCount() == 0) return nullptr;
    return camObject->transform()->GetChild(0)->gameObject();
}

Engine::GameObject* QRWPrefab::GetDisplayedObject() const { return isRendering ? displayObject.Get() : nullptr; }

// ---- Enabling and destroying --------------------------------------------------------------

void QRWPrefab::SetActive(bool state) {
    if (!initialized || isDestroyed) return;
    if (state) {
        if (!KeepObject) StartRendering(nullptr, DefaultLayer);
        return;
    }
    // The component calls this on disable and again on destroy; the second call stops here.
    if (!isRendering) return;
    if (!KeepObject) DestroyRoot();
    textureRt = nullptr;
    texture2D = nullptr;
    isRendering = false;
    if (!KeepObject) ReturnRenderTexture();
}

void QRWPrefab::Destroy() {
    // Handles are emptied before the container is destroyed, so a late SetActive(false) finds
    // nothing to destroy or release again.
    if (root.Get()) DestroyRoot();
    textureRt = nullptr;
    texture2D = nullptr;
    // Given back to the pool once: a view whose scene object was disabled first has done it.
    ReturnRenderTexture();
    RemoveFromList();
    QRWContainer::Destroy();
}

// ---- Live properties ----------------------------------------------------------------------

void QRWPrefab::SetPrefab(const std::string& value) {
    prefab = value;
    // There is no comparison with the old id, so setting the same one rebuilds as well. An object
    // or layer passed to an earlier StartRendering is not kept.
    StartRendering(nullptr, DefaultLayer);
}

void QRWPrefab::SetObjectPosition(const Engine::Vector3& value) {
    position = value;
    // In a static view the camera is disabled, so the move shows only once something renders
    // again.
    if (Engine::GameObject* shown = ShownObject()) shown->transform()->SetLocalPosition(value);
}

void QRWPrefab::SetObjectRotation(const Engine::Vector3& value) {
    rotation = value;
    if (Engine::GameObject* shown = ShownObject()) shown->transform()->SetLocalEulerAngles(value);
}

void QRWPrefab::SetScale(float value) {
    scale = value;
    if (Engine::GameObject* shown = ShownObject()) shown->transform()->SetLocalScale(Engine::Vector3::one() * value);
}

void QRWPrefab::SetCameraMode(QRWCameraMode value) {
    cameraMode = value;
    if (Engine::Camera* camera = cam.Get()) camera->SetOrthographic(value == QRWCameraMode::Ortographic);
}

void QRWPrefab::SetFOV(float value) {
    fov = value;
    Engine::Camera* camera = cam.Get();
    if (!camera) return;
    // Only the value that the current projection uses is changed on the live camera.
    if (camera->orthographic()) camera->SetOrthographicSize(value);
    else camera->SetFieldOfView(value);
}

void QRWPrefab::SetIsStatic(bool value) {
    isStatic = value;
    if (Engine::Camera* camera = cam.Get()) camera->SetEnabled(!value);
}

void QRWPrefab::SetBackgroundColor(const Engine::Color& value) {
    backgroundColor = value;
    if (Engine::Camera* camera = cam.Get()) camera->SetBackgroundColor(value);
}

}  // namespace Framework::QuorWin

CELLBLOCK_INSTANTIATE_TYPE(::Framework::QuorWin::QRWPrefab)
