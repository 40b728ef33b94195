#pragma once
// The changes of structure the runtime records as it makes them, so that the 3D physics keeps
// its collider lists in step instead of making them again (physics/PhysicsScene.h): the
// components attached and freed, and the objects at and below which a collider's rigid body,
// controller, destroy mark or place may have changed. Each moves SceneVersions::structure on
// as StructureChanged does, but leaves the moved list standing (a freed object's transform is
// taken out of it), so that only what lies under the moved transforms is placed again.
//
// `covered` counts the changes recorded since the physics last took them; a change of
// structure that is not recorded (StructureChanged: a reset) leaves the count behind the
// structure's, and so does a record grown past MostChangesListed (`overflow`): the physics
// then makes its lists again. Components and objects are named by id, so one freed meanwhile
// resolves to nothing; a freed component by its address only, compared and never read
// through. Main thread only.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Handle.h"
#include "platform/engine/internal/SceneVersions.h"

namespace Engine {
class Component;
}

namespace Engine::Internal {

struct SceneChanges {
    std::vector<SlotId> attached;         // in attach order
    std::vector<const Component*> freed;  // in free order
    std::vector<SlotId> rehung;           // objects, each possibly more than once
    std::uint64_t covered = 0;
    bool overflow = false;
};

// The most changes of each kind recorded before the physics makes its lists again instead.
constexpr std::size_t MostChangesListed = 4096;

inline SceneChanges& SceneChangesNow() {
    static SceneChanges changes;
    return changes;
}

namespace SceneChangeRecord {

inline SceneChanges& Covered() {
    SceneVersions& versions = SceneVersionsNow();
    ++versions.structure;
    ++versions.geometry;
    SceneChanges& changes = SceneChangesNow();
    ++changes.covered;
    return changes;
}

template <class T>
void Add(SceneChanges& changes, std::vector<T>& list, T item) {
    if (changes.overflow) return;
    if (list.size() >= MostChangesListed) {
        changes.overflow = true;
        return;
    }
    if (list.capacity() == 0) list.reserve(MostChangesListed);
    list.push_back(item);
}

}  // namespace SceneChangeRecord

// A component was attached (its id in the runtime's table).
inline void ComponentAttached(SlotId component) {
    SceneChanges& changes = SceneChangeRecord::Covered();
    SceneChangeRecord::Add(changes, changes.attached, component);
}

// A component is being freed from its object; the object's rigid body or controller may
// go with it.
inline void ComponentFreed(const Component* component, SlotId object) {
    SceneChanges& changes = SceneChangeRecord::Covered();
    SceneChangeRecord::Add(changes, changes.freed, component);
    SceneChangeRecord::Add(changes, changes.rehung, object);
}

// The object changed parent, or it or one of its components was scheduled for destroy.
inline void HierarchyChanged(SlotId object) {
    SceneChanges& changes = SceneChangeRecord::Covered();
    SceneChangeRecord::Add(changes, changes.rehung, object);
}

// The object of that transform is being freed, its components gone before it.
inline void TransformFreed(const Transform* transform) {
    SceneChangeRecord::Covered();
    std::erase(SceneVersionsNow().moved, transform);
}

// The physics has taken the changes into its lists, or made them again.
inline void ChangesTaken() {
    SceneChanges& changes = SceneChangesNow();
    changes.attached.clear();
    changes.freed.clear();
    changes.rehung.clear();
    changes.covered = 0;
    changes.overflow = false;
}

}  // namespace Engine::Internal
