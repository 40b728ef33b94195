#pragma once
// Marks its object as a source of the navigation-mesh builds, with a navigation area.
// Collect lists the tagged objects of the scene (enabled tags on objects active in the
// hierarchy, in creation order) that carry a box collider: a box of the collider's size
// (× the object's scale) at its centre, turned as the object. The stand-in engine has no
// mesh filters or terrains, so only boxes are sources.

#include <memory>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/ai/NavMeshBuilder.h"

namespace Engine::AI {

class NavMeshSourceTag final : public Behaviour {
public:
    int area = 0;

    // Replaces the list's contents with the sources of the scene.
    static void Collect(std::vector<NavMeshBuildSource>& sources);

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<NavMeshSourceTag>();
        copy->area = area;
        return copy;
    }
};

}  // namespace Engine::AI
