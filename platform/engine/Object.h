#pragma once
// The root of everything the runtime owns: scene objects (GameObject) and their components.
// The runtime creates and frees them; code gets raw pointers for the duration of a call and
// Handle<T> for anything held across frames.

#include <cstdint>
#include <string>

#include "platform/engine/Handle.h"
#include "platform/engine/HideFlags.h"

namespace Engine {

class GameObject;
class Transform;
struct Quaternion;
struct Vector3;

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // A component's name is its scene object's name.
    virtual const std::string& name() const = 0;
    virtual void SetName(std::string name) = 0;

    // Unique for the whole run (also across Runtime::Reset); never reused.
    std::int64_t GetInstanceID() const { return _instanceId; }
    SlotId Id() const { return _id; }
    // The identity hash: one value per object for the whole run (made from the instance id).
    std::int32_t GetHashCode() const {
        return static_cast<std::int32_t>(_instanceId) ^ static_cast<std::int32_t>(_instanceId >> 32);
    }

    HideFlags hideFlags() const { return _hideFlags; }
    void SetHideFlags(HideFlags flags) { _hideFlags = flags; }

    // True from Destroy until the end of the frame, when the object is actually freed; also
    // for the components and children of a scene object whose destroy is scheduled.
    virtual bool IsDestroyScheduled() const { return _destroyScheduled; }

    // Schedules the object (a GameObject with its components and children, or one
    // component) to be destroyed at the end of the current frame, or of the next frame when
    // called between frames. Until then the object stays alive but gets no more hooks and is
    // not found by FindObjectOfType. nullptr and repeated calls do nothing.
    static void Destroy(Object* object);
    // Marks a scene object (or the object of a component) to survive scene changes.
    static void DontDestroyOnLoad(Object* object);

    // A copy of the object and everything below it: names (the copied root gets "(Clone)"
    // after its name), active flags, layers, hide flags, local placements, and the
    // components that declare a copy (Component::Clone), in order. Copies of a template are
    // scene objects. Awake runs for the copied behaviours once the whole copy is built.
    // nullptr for nullptr.
    // - Without a parent the copy is a root placed as the original is in the world.
    // - With a parent it is appended to the parent's children with the original's local
    //   placement.
    // - With a position and rotation it is placed there in the world (under the parent,
    //   when one is given).
    static GameObject* Instantiate(const GameObject* original);
    static GameObject* Instantiate(const GameObject* original, Transform* parent);
    static GameObject* Instantiate(const GameObject* original, Transform* parent, const Vector3& position,
                                   const Quaternion& rotation);

protected:
    Object();

private:
    friend class Runtime;
    // Builds the copies of Instantiate (Instantiate.cpp).
    struct CopyBuilder;
    SlotId _id;
    std::int64_t _instanceId;
    bool _destroyScheduled = false;
    HideFlags _hideFlags = HideFlags::None;
};

}  // namespace Engine
