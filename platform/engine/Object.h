#pragma once
// The root of everything the runtime owns: scene objects (GameObject) and their components.
// The runtime creates and frees them; code gets raw pointers for the duration of a call and
// Handle<T> for anything held across frames.

#include <cstdint>
#include <string>

#include "platform/engine/Handle.h"

namespace Engine {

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

protected:
    Object();

private:
    friend class Runtime;
    SlotId _id;
    std::int64_t _instanceId;
    bool _destroyScheduled = false;
};

}  // namespace Engine
