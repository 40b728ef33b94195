#pragma once
// FrameFilters: walks over several entity kinds at once, for the package's systems. Each
// walks the used lists of its kinds in the order listed, yielding live entities (not
// pending; not culled when asked) and filling the component pointers of each one; _type is
// the kind being walked, -1 once finished.
//   DynamicBody2D  Actor, DynamicDestructible, Door, Exit, Hide, Pickup, RoomTrigger
//   NavMeshAgent   Actor
//   ViewTemplate   Actor, DynamicDestructible, Pickup, Projectile, Weapon
//   DynamicBody3D  nothing (no kind has a 3D body)

#include <cstdint>

#include "platform/sim/DynamicBody.h"
#include "platform/sim/NavMeshAgent.h"
#include "platform/sim/Transform2D.h"
#include "platform/sim/ViewTemplate.h"
#include "sim/state/Entity.h"

namespace Match {

class Frame;
struct _entities_;

struct DynamicBody2DIterator {
    _entities_* _entities = nullptr;
    int32_t _index = -1;
    int32_t _type = -1;
    EntityFlags _filter = EntityFlags::Active | EntityFlags::DestroyPending;
    Entity* Current = nullptr;
    Lockstep::Transform2D* Transform2D = nullptr;
    Lockstep::DynamicBody* DynamicBody = nullptr;
    // No kind has a vertical transform.
    void* Transform2DVertical = nullptr;

    bool Next();
};

struct NavMeshAgentIterator {
    _entities_* _entities = nullptr;
    int32_t _index = -1;
    int32_t _type = -1;
    EntityFlags _filter = EntityFlags::Active | EntityFlags::DestroyPending;
    Entity* Current = nullptr;
    Lockstep::NavMeshAgent* NavMeshAgent = nullptr;
    Lockstep::Transform2D* Transform2D = nullptr;
    Lockstep::DynamicBody* DynamicBody = nullptr;
    void* Transform3D = nullptr;
    void* DynamicBody3D = nullptr;

    bool Next();
};

struct ViewTemplateIterator {
    _entities_* _entities = nullptr;
    int32_t _index = -1;
    int32_t _type = -1;
    EntityFlags _filter = EntityFlags::Active | EntityFlags::DestroyPending;
    Entity* Current = nullptr;
    Lockstep::ViewTemplate* ViewTemplate = nullptr;

    bool Next();
};

struct DynamicBody3DIterator {
    _entities_* _entities = nullptr;
    int32_t _index = -1;
    int32_t _type = -1;
    EntityFlags _filter = EntityFlags::Active | EntityFlags::DestroyPending;
    Entity* Current = nullptr;

    bool Next() { return false; }
};

class FrameFilters {
public:
    explicit FrameFilters(Frame* frame) : _f(frame) {}

    Match::DynamicBody2DIterator DynamicBody2D(bool excludeCulled) const;
    Match::NavMeshAgentIterator NavMeshAgent(bool excludeCulled) const;
    Match::ViewTemplateIterator ViewTemplate(bool excludeCulled) const;
    Match::DynamicBody3DIterator DynamicBody3D(bool excludeCulled) const;

private:
    Frame* _f;
};

}  // namespace Match
