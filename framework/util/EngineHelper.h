#pragma once
// Functions over the engine's scene objects: play mode and diagnostics, instantiation and
// destruction, component copies, searches through the hierarchy, and transform resets and
// copies. Main thread only; no state.
//
// Absent inputs give none, an empty list or no change. Raw pointers are valid for the
// duration of a call only: "destroyed" below means that the object's destroy is scheduled
// (it is freed at the end of the frame); keep a Handle to test an object across frames.
//
// The geometric half (pivots, bounds, colliders fitted to a mesh, layer masks, picking and
// projections) is implemented in EngineHelperBounds.cpp, EngineHelperMasks.cpp and
// EngineHelperPicking.cpp.
//
// In the hierarchy searches the subtree of a transform is the transform itself and its
// active descendants (a walk that does not enter inactive objects), depth first, an object
// before its children; names are compared after invariant lower-casing where the function
// says "containing", and containment is an exact substring search.

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/util/Any.h"
#include "core/util/TypeInfo.h"
#include "core/util/TypeRegistry.h"
#include "framework/util/RaycastHitComparer.h"
#include "platform/engine/Bounds.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Plane.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Vector3.h"

namespace Framework {

class EngineHelper {
public:
    // Editing a template asset in the editor; in a build it holds and does nothing.
    class EditPrefabAssetScope {
    public:
        explicit EditPrefabAssetScope(std::string_view assetPath) { (void)assetPath; }
        EditPrefabAssetScope(const EditPrefabAssetScope&) = delete;
        EditPrefabAssetScope& operator=(const EditPrefabAssetScope&) = delete;
    };

    // ---- Play mode, diagnostics and memory ----

    // True when the engine is playing (in the editor) or running as a build.
    static bool IsPlayingInEditorOrInBuild();
    // Schedules for the next frame a fault that stops the application (it aborts), to test
    // crash reporting. Needs the update loop.
    static void ForceCrash();
    // Asks the engine to unload unused assets (memory is freed as objects go; there is no
    // collector to run).
    static void GC();
    // Editor markers; nothing in a build.
    static void MakeDirty(Engine::GameObject* gameObject) { (void)gameObject; }
    static void MakeDirty(Engine::Component* component) { (void)component; }

    // ---- Instantiation and destruction ----

    // A copy of the template at that world position and rotation under that parent, named
    // exactly as the template (no suffix); none for an absent template.
    static Engine::GameObject* InstantiatePrefabClone(const Engine::GameObject* prefab, Engine::Transform* parent,
                                                      const Engine::Vector3& position = {},
                                                      const Engine::Quaternion& rotation = {});
    // The same, and the copy is appended to the list (left alone for an absent template).
    static Engine::GameObject* InstantiatePrefabClone(const Engine::GameObject* prefab, Engine::Transform* parent,
                                                      std::vector<Engine::GameObject*>& list,
                                                      const Engine::Vector3& position = {},
                                                      const Engine::Quaternion& rotation = {});
    // Destroys the object unless it is absent or already destroyed.
    static void DestroySafely(Engine::Object* object);
    // Destroys the children, from the last to the first, stopping once the transform itself
    // is destroyed.
    static void DestroyChildren(Engine::Transform* transform);
    static void DestroyChildren(Engine::GameObject* gameObject);
    static void Clear(Engine::Transform* transform) { DestroyChildren(transform); }
    // Absent or destroyed.
    static bool IsNull(const Engine::Object* object);
    template <class T>
    static bool IsNull(const Engine::Handle<T>& handle) {
        return IsNull(handle.Get());
    }

    // ---- Components ----

    // Copies every writable property and then every field that the component's run-time
    // type declares (public or not, instance members, as described to the type registry)
    // from `other` to `component`. A property that fails to copy is skipped; a failing field
    // copy reaches the caller. None when the two have different run-time types (or either
    // is absent); otherwise the component.
    template <class T>
    static T* GetCopyOf(T* component, const T* other) {
        if (component == nullptr || other == nullptr || typeid(*component) != typeid(*other)) return nullptr;
        const TypeInfo* type = TypeRegistry::Instance().Find(typeid(*component));
        if (type == nullptr && typeid(*component) == typeid(T)) type = TypeOf<T>();
        if (type != nullptr) CopyDeclaredMembers(*type, Any::Ref(component), Any::Ref(const_cast<T*>(other)));
        return component;
    }
    // A new T on the object, made a copy of the model.
    template <class T>
    static T* AddComponent(Engine::GameObject* gameObject, const T* model) {
        if (gameObject == nullptr) return nullptr;
        return GetCopyOf(gameObject->AddComponent<T>(), model);
    }
    // The object's existing T unchanged; else as AddComponent.
    template <class T>
    static T* GetOrAddComponent(Engine::GameObject* gameObject, const T* model) {
        if (gameObject == nullptr) return nullptr;
        if (T* present = gameObject->GetComponent<T>()) return present;
        return AddComponent(gameObject, model);
    }
    // Every T on an active object of the scene's hierarchies, root by root; empty for an
    // invalid scene.
    template <class T>
    static std::vector<T*> GetAllComponents(const Engine::Scene& scene) {
        std::vector<T*> all;
        for (Engine::GameObject* root : scene.GetRootGameObjects()) {
            std::vector<T*> found = root->GetComponentsInChildren<T>(false);
            all.insert(all.end(), found.begin(), found.end());
        }
        return all;
    }

    // ---- Hierarchy search ----

    // The names from the root down to the object joined with "/".
    static std::string GetFullPath(const Engine::GameObject* gameObject);
    // The first (or every) live object, active or not, without hide flags, of that name, in
    // creation order.
    static Engine::GameObject* FindGameObject(std::string_view name);
    static std::vector<Engine::GameObject*> FindGameObjects(std::string_view name);
    // Direct children: the first whose name contains the name, those whose name equals it,
    // those whose name contains it.
    static Engine::Transform* FindChildContaining(const Engine::Transform* transform, std::string_view name);
    static std::vector<Engine::Transform*> FindChildren(const Engine::Transform* transform, std::string_view name);
    static std::vector<Engine::Transform*> FindChildrenContaining(const Engine::Transform* transform,
                                                                  std::string_view name);
    // Transform::Find on the transform (a child name or a "/"-path); when that fails, each
    // child in order is searched the same way, depth first.
    static Engine::Transform* FindChildRecursively(const Engine::Transform* transform, std::string_view name);
    // Breadth first from the transform itself, inactive objects included: the first whose
    // name is one of the names.
    static Engine::Transform* FindChildRecursively(const Engine::Transform* transform,
                                                   const std::vector<std::string>& names);
    // The transforms of the subtree whose name equals the name / contains it.
    static std::vector<Engine::Transform*> FindChildrenRecursively(const Engine::Transform* transform,
                                                                   std::string_view name);
    static std::vector<Engine::Transform*> FindChildrenRecursivelyContaining(const Engine::Transform* transform,
                                                                             std::string_view name);
    // Lower-cases the caller's names in place, then takes the transforms of the subtree whose
    // name contains any of them.
    static std::vector<Engine::Transform*> FindChildrenRecursivelyContaining(const Engine::Transform* transform,
                                                                             std::vector<std::string>& names);
    // For each root of the scene in order: the root itself when its name equals the path,
    // else what FindChildRecursively finds under it.
    static Engine::Transform* FindChildRecursively(const Engine::Scene& scene, std::string_view path);
    // FindChildrenRecursively over the scene's roots, concatenated.
    static std::vector<Engine::Transform*> FindChildrenRecursively(const Engine::Scene& scene, std::string_view path);
    // One of the loaded scenes has that name.
    static bool IsSceneLoaded(std::string_view name);

    // ---- Transforms ----

    // Local position zero, then rotation identity and scale one as asked.
    static void Reset(Engine::Transform* transform) { Reset(transform, true, true); }
    static void Reset(Engine::Transform* transform, bool resetScale) { Reset(transform, true, resetScale); }
    static void Reset(Engine::Transform* transform, bool resetRot, bool resetScale);
    // Every direct child is reset to the parent's origin while the grandchildren keep their
    // world placement.
    static void ResetToChildren(Engine::Transform* parent);
    // Local (Space::Self) or world position and rotation from the source, then the local
    // scale when applyScale.
    static void CopyCoordinates(Engine::Transform* target, const Engine::Transform* source, Engine::Space space,
                                bool applyScale);
    // Optionally re-parents the target to the source's parent (keeping its world placement),
    // then gives it the source's world position, rotation and Euler angles.
    static void Copy(const Engine::Transform* source, Engine::Transform* target, bool applyParent);
    // Moves the transform so that its point now at childWorldPos comes to worldPos.
    static void SetPositionFromChildPos(Engine::Transform* transform, const Engine::Vector3& childWorldPos,
                                        const Engine::Vector3& worldPos);
    // The transform nearest to the position (the earlier one on equal distances); none for
    // an empty collection.
    static Engine::Transform* FindClosest(std::span<Engine::Transform* const> transforms,
                                          const Engine::Vector3& position);
    // Limits the turn about X of a rotation to min..max degrees: x, y and z are divided by w
    // and w becomes 1; the angle is 2 atan(x), and x becomes the tangent of half the clamped
    // angle.
    static Engine::Quaternion ClampRotationAroundXAxis(Engine::Quaternion q, float min, float max);
    // The layer of the object and of everything below it, active or not.
    static void SetLayerRecursively(Engine::GameObject* gameObject, int layer);

    // ---- Pivots ----
    // Each moves the parent while its direct children keep their world placement (they are
    // detached, the parent moves, they are attached again in their order); nothing for an
    // absent transform or one without children.

    // To the average of the children's world positions.
    static void CenterOnChildren(Engine::Transform* parent);
    // To the object's world position (nothing for an absent object).
    static void CenterOnObject(Engine::Transform* parent, const Engine::Transform* object);
    // To the centre of CalculateBoundsRecursively(parent, includeInactive).
    static void CenterOnVisibleChildrenBounds(Engine::Transform* parent, bool includeInactive);
    // The content moves instead, vertically, so that the centre height of
    // CalculateBoundsRecursively(parent) comes to the parent's height; the parent stays.
    static void CenterOnBound(Engine::Transform* parent);
    // The same for the bottom of that box.
    static void CenterOnLowermostBound(Engine::Transform* parent);

    // ---- Bounds of rendered content ----
    // A renderer counts when it is enabled, is neither a particle-effect nor a trail renderer,
    // and its object carries neither a text mesh nor a trail renderer. The renderers are
    // those of the transform's subtree (active objects only, unless includeInactive); each
    // counted one's world box is merged into the start box. An absent transform gives the
    // start box (a zero box when there is none).

    static bool TestValidRendererTypesForBoundCalculation(const Engine::Renderer* renderer);
    // Starting from a box of size zero at the transform's position.
    static Engine::Bounds CalculateBoundsRecursively(const Engine::Transform* transform);
    static Engine::Bounds CalculateBoundsRecursively(const Engine::Transform* transform, bool includeInactive);
    // Only renderers whose object's layer is in the mask.
    static Engine::Bounds CalculateBoundsRecursively(const Engine::Transform* transform, int layerMask);
    // Sets `box` and returns it: from a box of size zero at the transform's position when
    // fromPosition, else at the origin (what `box` held is not read).
    static Engine::Bounds CalculateRecursively(Engine::Bounds& box, const Engine::Transform* transform,
                                               bool fromPosition);
    // The same with the layer mask; when not fromPosition each renderer box is first moved
    // by minus the transform's position, so that the result is relative to the transform.
    static Engine::Bounds CalculateRecursively(Engine::Bounds& box, const Engine::Transform* transform, int layerMask,
                                               bool fromPosition);
    // Grows `box` by every counted renderer and returns it.
    static Engine::Bounds CalculateBoundsRecursivelyAdditive(Engine::Bounds& box, const Engine::Transform* transform);
    // The world box in the transform's local space: the centre carried back as a point, the
    // size as twice the world extents turned by the transform's rotation and carried back as
    // a direction (rotation only). Unchanged for an absent transform.
    static Engine::Bounds TransformBounds(const Engine::Bounds& bounds, const Engine::Transform* transform);
    // x, y and z drawn in that order from the engine's generator between min and max.
    static Engine::Vector3 RandomPointInsideBound(const Engine::Bounds& bounds);
    // Fits the object's collider to its mesh renderer's world box B (nothing without a mesh
    // renderer): local size = B's size / the local scale, offset = B's centre - the object's
    // position. A 3D box collider takes both; a 3D sphere collider the offset and half the
    // largest local size; any other 3D collider is left alone. Without a 3D collider, a 2D
    // box collider takes the x-y offset and size, a 2D circle collider the offset and half
    // the larger of x and y.
    static void FitColliderWithMesh(Engine::GameObject* gameObject);

    // ---- Layer and navigation-area masks ----
    // A layer's bit is bit (layer mod 32), as the shift of a 32-bit one counts it.

    static bool Includes(int mask, int layer);
    static int FromLayersToMask(int layer1, int layer2);
    static int FromLayersToMask(int layer1, int layer2, int layer3);
    static int FromLayersToMask(int layer1, int layer2, int layer3, int layer4);
    // The complement of the union of bit (v mod 32) of each mask's value v.
    static int CombineMultipleLayerMasks(std::span<const int> masks);
    static int CombineAreaMasks(int mask1, int mask2) { return mask1 | mask2; }
    // Every layer (-1) for no names; else the bits of the named layers. A name that is no
    // layer is logged and adds nothing.
    static int GetLayersMask(std::span<const std::string> layerNames);
    // 0 for no names (not -1); else every layer but the named ones. A name that is no layer
    // is logged and clears nothing.
    static int GetLayersExclusionMask(std::span<const std::string> layerNames);

    // ---- Picking and projections ----

    // The shared hit comparer, made on first use.
    static const Framework::RaycastHitComparer& RaycastHitComparer();
    // The first object under the screen position on the named layers (GetLayersMask): the 3D
    // ray cast of unlimited length along the camera's ray through the position (as a
    // viewport point), else the nearest 2D collider crossed by the camera's screen-point
    // ray. An absent camera means the main camera; none without any camera or hit.
    static Engine::Transform* PickObjectFromScreen(const Engine::Vector3& screenPosition, const Engine::Camera* camera,
                                                   std::span<const std::string> layerNames);
    static Engine::Transform* PickObjectFromScreen(const Engine::Vector3& screenPosition,
                                                   std::span<const std::string> layerNames);
    // Every 3D hit's transform (in the engine's order), then every 2D hit's.
    static std::vector<Engine::Transform*> PickObjectsFromScreen(const Engine::Vector3& screenPosition,
                                                                 const Engine::Camera* camera,
                                                                 std::span<const std::string> layerNames);
    static std::vector<Engine::Transform*> PickObjectsFromScreen(const Engine::Vector3& screenPosition,
                                                                 std::span<const std::string> layerNames);
    // Where the main camera's ray through the screen position meets the plane; every
    // component negative infinity when it does not (parallel, behind, or no main camera).
    static Engine::Vector3 RaycastToPlane(const Engine::Plane& plane, const Engine::Vector3& screenPosition);
    // RaycastHitComparer().Compare.
    static int RaycastHitDistCompare(const Engine::RaycastHit& a, const Engine::RaycastHit& b);
    // MathHelper::IsVisibleByCamera at the transform's world position; false for an absent
    // transform.
    static bool IsVisibleByCamera(const Engine::Transform* transform, const Engine::Camera* camera);

    // The projections below work from the camera's pixel size and M = its camera-to-world
    // matrix times its inverse projection matrix; a screen point (pixels from the bottom
    // left; z is not used) is (nx, ny) = ((x / pixel width - 0.5) x 2, (y / pixel height -
    // 0.5) x 2).

    // From M (nx, ny, -1) towards M (nx, ny, 1), normalised: from the near plane towards the
    // far plane. A zero ray for no camera.
    static Engine::Ray CustomScreenPointToRay(const Engine::Camera* camera, const Engine::Vector3& screenPosition);
    // M (nx, ny, -1): the point on the near plane. Zero for no camera.
    static Engine::Vector3 CustomScreenToWorldPoint(const Engine::Camera* camera, const Engine::Vector3& screenPosition);
    // p = the inverse of M applied to the position: ((p.x + 1) x 0.5 x pixel width,
    // (p.y + 1) x 0.5 x pixel height, 0). Zero for no camera.
    static Engine::Vector3 CustomWorldToScreenPoint(const Engine::Camera* camera, const Engine::Vector3& worldPosition);

private:
    static void CopyDeclaredMembers(const TypeInfo& type, const Any& target, const Any& source);
};

}  // namespace Framework
