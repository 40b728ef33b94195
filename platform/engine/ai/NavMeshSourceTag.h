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
    // Kinds of sources, as flags.
    enum class SourceKinds : int { None = 0, BoxCollider = 1, Mesh = 2, Terrain = 4, All = 7 };

    int area = 0;
    // The kinds of the object's sources that the editor marks; the builds do not read it
    // (they take the object's box).
    SourceKinds sourcesToFlag = SourceKinds::All;

    // Replaces the list's contents with the sources of the scene.
    static void Collect(std::vector<NavMeshBuildSource>& sources);

    std::unique_ptr<Component> Clone() const override {
        auto copy = std::make_unique<NavMeshSourceTag>();
        copy->area = area;
        copy->sourcesToFlag = sourcesToFlag;
        return copy;
    }
};

}  // namespace Engine::AI
