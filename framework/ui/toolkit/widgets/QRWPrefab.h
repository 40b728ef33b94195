#pragma once
// An object view: a container that shows a 3D object inside a window. It makes a copy of an
// object template (by asset id, or a scene object handed in by code) in front of a camera of
// its own, renders that camera into a temporary render texture of the element's on-screen
// pixel size and shows the texture through the kit's texture widget on its scene object
// (made from "QuorWin_Prefab" unless the layout names another template).
//
// Every view's camera object sits under one root, "UI QRWPrefab Root" at the origin, which
// survives scene changes. A view's place there is its render slot (the first free slot of
// Renders when it is made; a destroyed view frees its slot): 20 units apart on y, beyond
// each other's far clip of 10, so no view sees another's object. The copy's renderers are
// moved onto the layer the camera sees ("Rendering3D").
//
// A static view (the default) renders once; a live view's camera renders every frame. While
// a view's camera renders, the ambient light is switched to black and restored afterwards
// (QRWPrefabCamera). Disabling the element's scene object tears the render setup down and
// enabling it rebuilds it (QRWPrefabComponent), unless KeepObject is set.
//
// Render textures come from the engine's pool and go back to it once per acquisition.
//
// Main thread only.

#include <memory>
#include <string>
#include <vector>

#include "framework/ui/toolkit/elements/QRWContainer.h"
#include "framework/ui/toolkit/model/QRWLayoutEnums.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Color.h"
#include "platform/engine/Handle.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Vector3.h"
#include "platform/widgets/Texture.h"

namespace Framework::QuorWin {

class QRWPrefab : public QRWContainer {
public:
    static constexpr const char* RootName = "UI QRWPrefab Root";
    static constexpr const char* NotFoundName = "Prefab not found";
    static constexpr const char* DefaultLayer = "Rendering3D";
    // The distance between two render slots, on y.
    static constexpr float SlotSpacing = 20;
    // The smallest field of view taken from a record or another view.
    static constexpr float MinFov = 0.01f;

    QRWPrefab() = default;
    ~QRWPrefab() override;

    static void Reflect(TypeBuilder<QRWPrefab>& t);

    // Every view by its render slot; nullptr for a free slot.
    static const std::vector<QRWPrefab*>& Renders() { return renders; }
    // The root of every view's camera object, made on first use; nullptr before.
    static Engine::GameObject* QRWPrefabRenders() { return prefabRenders.Get(); }
    // The view's slot, or -1 when it has none.
    int RenderSlot() const;

    // ---- Properties -----------------------------------------------------------------------
    const std::string& Prefab() const { return prefab; }
    // Stores the id and rebuilds the view.
    void SetPrefab(const std::string& value);
    const Engine::Vector3& ObjectPosition() const { return position; }
    void SetObjectPosition(const Engine::Vector3& value);
    const Engine::Vector3& ObjectRotation() const { return rotation; }
    void SetObjectRotation(const Engine::Vector3& value);
    float Scale() const { return scale; }
    void SetScale(float value);
    QRWCameraMode CameraMode() const { return cameraMode; }
    void SetCameraMode(QRWCameraMode value);
    float FOV() const { return fov; }
    // No lower bound here.
    void SetFOV(float value);
    bool IsStatic() const { return isStatic; }
    // Disables the camera when true, enables it when false; no new render is made.
    void SetIsStatic(bool value);
    const Engine::Color& BackgroundColor() const { return backgroundColor; }
    void SetBackgroundColor(const Engine::Color& value);
    // Shows another texture (through ResetTexture).
    void SetTexture(const Engine::Texture2D* value);

    // Keep the render objects and the render texture while the scene object is disabled.
    bool KeepObject = false;

    // The camera object ("Render: " + template id), the empty "Prefab not found" after a
    // failed start, or nullptr.
    Engine::GameObject* RootObject() const { return root.Get(); }
    Engine::Camera* Camera() const { return cam.Get(); }
    Engine::RenderTexture* RenderTexture() const { return rt.Get(); }
    Widgets::Texture* TextureComponent() const { return textureComponent.Get(); }
    bool IsRendering() const { return isRendering; }
    // The shown object while rendering; nullptr otherwise.
    Engine::GameObject* GetDisplayedObject() const;
    Engine::GameObject* SetDisplayedObject() const { return GetDisplayedObject(); }

    // ---- Operations -----------------------------------------------------------------------
    // Builds the view of the object (nullptr: of the template Prefab names) with its camera
    // seeing layerName only (empty: every layer); false when there is nothing to show.
    bool StartRendering(const Engine::GameObject* objectToRender, const std::string& layerName);
    void SetSceneObject(const Engine::GameObject* objectToRender, const std::string& layerName) {
        StartRendering(objectToRender, layerName);
    }
    // true rebuilds the view, false tears the render setup down (both unless KeepObject);
    // nothing before construction has finished or after Destroy.
    void SetActive(bool state);
    // Moves every object under the shown object that has a renderer onto that layer.
    void Apply(int layer);
    // The texture widget shows the texture with the whole UV rectangle, and the element's
    // dimensions are reset; nothing without texture.
    void ResetTexture();
    void InsertInList();
    void RemoveFromList();

    void Destroy() override;
    void OnParentSet(QRWContainer* parent) override { (void)parent; }

protected:
    void InitializeOwn(const std::shared_ptr<QRWElementModel>& model, QRWElement* source) override;

private:
    // Copies another view's settings.
    void InitializeFromPrefab(const QRWPrefab& other);
    // The render texture back to the pool, once.
    void ReturnRenderTexture();
    // Takes the camera object out of the scene at once and forgets it.
    void DestroyRoot();
    Engine::GameObject* ShownObject() const;

    static inline std::vector<QRWPrefab*> renders;
    static inline Engine::Handle<Engine::GameObject> prefabRenders;

    std::string prefab;
    Engine::Vector3 position{0, 0, 0};
    Engine::Vector3 rotation{0, 0, 0};
    float scale = 1;
    QRWCameraMode cameraMode = QRWCameraMode::Perspective;
    float fov = 60;
    bool isStatic = true;
    Engine::Color backgroundColor{0, 0, 0, 0};
    // What the widget shows: the render texture while rendering, or a texture given by code.
    Engine::Handle<Engine::RenderTexture> textureRt;
    Engine::Handle<Engine::Texture2D> texture2D;
    Engine::Handle<Engine::RenderTexture> rt;
    Engine::Handle<Widgets::Texture> textureComponent;
    Engine::Handle<Engine::GameObject> root;
    Engine::Handle<Engine::Camera> cam;
    Engine::Handle<Engine::GameObject> displayObject;
    bool initialized = false;
    bool isRendering = false;
};

}  // namespace Framework::QuorWin

CELLBLOCK_EXTERN_TYPE(::Framework::QuorWin::QRWPrefab)
