#pragma once
// Functions over the engine's scene objects: play mode and diagnostics, instantiation and
// destruction, component copies, searches through the hierarchy, and transform resets and
// copies. Main thread only; no state.
//
// Absent inputs give none, an empty list or no change. Raw pointers are valid for the
// duration of a call only: "destroyed" below means that the object's destroy is scheduled
// (it is freed at the end of the frame); keep a Handle to test an object across frames.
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
#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Ray.h"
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

    // ---- Camera projections ----

    // The ray from the camera through a screen point (pixels from the bottom left; z is not
    // used), from the camera's pixel size and its camera-to-world and inverse projection
    // matrices: from the near plane towards the far plane. A zero ray for no camera.
    static Engine::Ray CustomScreenPointToRay(const Engine::Camera* camera, const Engine::Vector3& screenPosition);

private:
    static void CopyDeclaredMembers(const TypeInfo& type, const Any& target, const Any& source);
};

}  // namespace Framework
